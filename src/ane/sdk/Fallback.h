#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ane::sdk {

// What a native wrapper answers when it has no context, or when its call fails: a fixed text,
// none, a Boolean, or one of the three behaviours that answer nothing of their own (treat the
// missing context as a failing call, let the error reach the caller, swallow it).
class Fallback {
public:
    enum class Kind { Text, None, True, False, AsFailingCall, Raise, Ignore };

    constexpr explicit Fallback(Kind kind, std::string_view text = {}) : kind_(kind), text_(text) {}

    constexpr Kind kind() const { return kind_; }
    // For text wrappers: the fixed text, or none. Any other kind is a wiring fault (logic_error).
    std::optional<std::string> text() const;
    // For Boolean wrappers: the fixed Boolean. Any other kind is a wiring fault (logic_error).
    bool flag() const;

private:
    Kind kind_;
    std::string_view text_;
};

// The values a wrapper row is written with.
namespace answer {
inline constexpr Fallback none{Fallback::Kind::None};
inline constexpr Fallback yes{Fallback::Kind::True};
inline constexpr Fallback no{Fallback::Kind::False};
inline constexpr Fallback asFailingCall{Fallback::Kind::AsFailingCall};
inline constexpr Fallback raised{Fallback::Kind::Raise};
inline constexpr Fallback ignored{Fallback::Kind::Ignore};
constexpr Fallback say(std::string_view text) { return Fallback(Fallback::Kind::Text, text); }
}  // namespace answer

}  // namespace ane::sdk
