/*
 * Passes type and flags to the base event and moves the text into `json`.
 */
#include "ane/umeng/JSONEvent.h"

namespace ane::umeng {

JSONEvent::JSONEvent(std::string_view type, std::string text, bool bubbles, bool cancelable)
    : rt::events::Event(type, bubbles, cancelable), json(std::move(text)) {}

}  // namespace ane::umeng
