#include "ane/sdk/Fallback.h"

#include <stdexcept>

namespace ane::sdk {

std::optional<std::string> Fallback::text() const {
    if (kind_ == Kind::Text) return std::string(text_);
    if (kind_ == Kind::None || kind_ == Kind::Ignore) return std::nullopt;
    throw std::logic_error("a text wrapper is wired with a non-text fallback");
}

bool Fallback::flag() const {
    if (kind_ == Kind::True) return true;
    if (kind_ == Kind::False) return false;
    throw std::logic_error("a Boolean wrapper is wired with a non-Boolean fallback");
}

}  // namespace ane::sdk
