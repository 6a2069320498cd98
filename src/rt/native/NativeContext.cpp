/*
 * Carries calls to a backend and status messages back from it. Calls run at once and their results
 * pass through sanitize(); messages go through the loop and are dispatched as events. Owning a
 * backend is what makes a context open, so dispose() ends both paths.
 */
#include "rt/native/NativeContext.h"

#include "rt/bytes/Utf8.h"
#include "rt/errors/NativeError.h"
#include "rt/loop/Loop.h"
#include "rt/native/StatusEvent.h"

namespace rt::native {
namespace {

// Arrays are rebuilt item by item, so bad text is mended at any depth; a buffer comes back as the
// same shared object.
NativeValue sanitize(NativeValue value) {
    if (auto text = value.asText(); text && !bytes::isValidUtf8(*text)) return NativeValue(bytes::sanitizeUtf8(*text));
    if (const auto* array = value.asArray()) {
        NativeValue::Array out;
        out.reserve(array->size());
        for (const auto& item : *array) out.push_back(sanitize(item));
        return NativeValue(std::move(out));
    }
    return value;
}

}  // namespace

NativeContext::NativeContext(loop::Loop& loop, std::string extensionId, std::string contextType,
                             std::unique_ptr<NativeBackend> backend)
    : loop_(loop),
      extensionId_(std::move(extensionId)),
      contextType_(std::move(contextType)),
      backend_(std::move(backend)) {}

NativeContext::~NativeContext() = default;

NativeValue NativeContext::call(std::string_view function, std::vector<NativeValue> args) {
    if (function.empty()) throw NativeError("a native function needs a name");
    if (!backend_) throw NativeError("the native context of \"" + extensionId_ + "\" is disposed");
    return sanitize(backend_->call(function, args));
}

void NativeContext::postStatus(std::string code, std::string level) {
    // The queued task holds the context only weakly, so it does not keep it alive. A message still
    // waiting when the context is destroyed or disposed is dropped.
    std::weak_ptr<NativeContext> self = weak_from_this();
    loop_.post([self, code = bytes::sanitizeUtf8(code), level = bytes::sanitizeUtf8(level)] {
        auto context = self.lock();
        if (!context || context->disposed()) return;
        StatusEvent event(code, level);
        context->dispatchEvent(event);
    });
}

void NativeContext::dispose() { backend_.reset(); }

}  // namespace rt::native
