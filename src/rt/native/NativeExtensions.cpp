/*
 * Keeps one provider per id and opens a context by asking that provider for a backend, then
 * introducing the two.
 */
#include "rt/native/NativeExtensions.h"

namespace rt::native {

void NativeExtensions::registerProvider(std::string extensionId, Provider provider) {
    // A second registration replaces the first; contexts already open keep their backend.
    providers_.insert_or_assign(std::move(extensionId), std::move(provider));
}

void NativeExtensions::unregisterProvider(std::string_view extensionId) {
    if (auto found = providers_.find(extensionId); found != providers_.end()) providers_.erase(found);
}

std::shared_ptr<NativeContext> NativeExtensions::createContext(std::string_view extensionId,
                                                               std::string_view contextType) {
    auto found = providers_.find(extensionId);
    if (found == providers_.end()) return nullptr;
    std::unique_ptr<NativeBackend> backend = found->second(contextType);
    if (!backend) return nullptr;
    // Moving the unique_ptr leaves the backend where it is, so this reference holds after the
    // move.
    NativeBackend& side = *backend;
    auto context = std::make_shared<NativeContext>(loop_, std::string(extensionId), std::string(contextType),
                                                   std::move(backend));
    // The shared_ptr exists by now, so a status posted from within attach() finds its context.
    side.attach(*context);
    return context;
}

}  // namespace rt::native
