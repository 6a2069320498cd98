#pragma once

#include "rt/native/NativeBackend.h"
#include "rt/native/NativeContext.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace rt::loop {
class Loop;
}

namespace rt::native {

// The native extensions available to this process, by extension id.
class NativeExtensions {
public:
    // Makes the native side of a context of the given type; may raise NativeError to refuse.
    using Provider = std::function<std::unique_ptr<NativeBackend>(std::string_view contextType)>;

    explicit NativeExtensions(loop::Loop& loop) : loop_(loop) {}

    void registerProvider(std::string extensionId, Provider provider);
    void unregisterProvider(std::string_view extensionId);
    bool hasProvider(std::string_view extensionId) const { return providers_.contains(extensionId); }

    // Null when no provider has that id or the provider makes nothing; a refusal is raised.
    std::shared_ptr<NativeContext> createContext(std::string_view extensionId, std::string_view contextType);

private:
    loop::Loop& loop_;
    std::map<std::string, Provider, std::less<>> providers_;
};

}  // namespace rt::native
