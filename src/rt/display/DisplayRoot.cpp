#include "rt/display/DisplayRoot.h"

#include "rt/errors/SecurityError.h"

#include <string>

namespace rt::display {

void DisplayRoot::invalidate() {
    if (restrictions_.invalidate) throw SecurityError("SecurityError: the display root refuses invalidate");
    invalidated_ = true;
}

void DisplayRoot::checkQuery() const {
    if (restrictions_.query) throw SecurityError("SecurityError: the display root refuses to be reached");
}

void DisplayRoot::beforeAddListener(std::string_view type) {
    if (restrictions_.listen) {
        throw SecurityError("SecurityError: the display root refuses a listener for \"" + std::string(type) + "\"");
    }
}

}  // namespace rt::display
