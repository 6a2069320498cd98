#pragma once

#include "rt/native/NativeValue.h"

#include <span>
#include <string_view>

namespace rt::native {

class NativeContext;

// The native side of one opened context: a provider's implementation of the named functions.
class NativeBackend {
public:
    virtual ~NativeBackend() = default;
    // Called once, when the context that owns the backend exists; keep it to post status.
    virtual void attach(NativeContext&) {}
    // Answers a value, or raises NativeError (an unknown function must raise).
    virtual NativeValue call(std::string_view function, std::span<const NativeValue> args) = 0;
};

}  // namespace rt::native
