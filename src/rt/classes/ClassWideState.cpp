#include "rt/classes/ClassWideState.h"

namespace rt::classes {

ClassWideState::ClassWideState() : older_(newest_) { newest_ = this; }

ClassWideState::~ClassWideState() {
    // Runtimes need not end in the reverse order of their making: unlink this one wherever it is.
    for (ClassWideState** link = &newest_; *link; link = &(*link)->older_) {
        if (*link == this) {
            *link = older_;
            break;
        }
    }
    while (!slots_.empty()) slots_.pop_back();
}

}  // namespace rt::classes
