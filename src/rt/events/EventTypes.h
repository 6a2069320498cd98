/*
 * Names the event types as compile-time string views, so dispatching and listening code share one
 * spelling; EventDispatcher matches them by exact, case-sensitive text.
 */
#pragma once

#include <string_view>

namespace rt::events {

// The runtime's own event types.
inline constexpr std::string_view CLICK = "click";
inline constexpr std::string_view MOUSE_DOWN = "mouseDown";
inline constexpr std::string_view MOUSE_UP = "mouseUp";
inline constexpr std::string_view ENTER_FRAME = "enterFrame";
inline constexpr std::string_view RENDER = "render";
inline constexpr std::string_view ADDED_TO_ROOT = "addedToRoot";
inline constexpr std::string_view REMOVED_FROM_ROOT = "removedFromRoot";
inline constexpr std::string_view STATUS = "status";

}  // namespace rt::events
