#pragma once

#include "rt/events/EventDispatcher.h"
#include "rt/native/NativeBackend.h"
#include "rt/native/NativeValue.h"

#include <memory>
#include <string>
#include <vector>

namespace rt::loop {
class Loop;
}

namespace rt::native {

// An opened native extension. Calls are synchronous; status messages posted by the native side
// arrive later as StatusEvents on this object, each as its own loop task. It is itself an event
// dispatcher, for events of the layer's own, and carries a data object both sides may read and set.
class NativeContext : public events::EventDispatcher, public std::enable_shared_from_this<NativeContext> {
public:
    NativeContext(loop::Loop& loop, std::string extensionId, std::string contextType,
                  std::unique_ptr<NativeBackend> backend);
    ~NativeContext() override;

    const std::string& extensionId() const { return extensionId_; }
    const std::string& contextType() const { return contextType_; }

    // Raises NativeError when the name is empty, the context is disposed or the native side fails.
    // Text that comes back is made well-formed UTF-8.
    NativeValue call(std::string_view function, std::vector<NativeValue> args = {});

    // For the native side: queues a status message. Texts are made well-formed UTF-8.
    void postStatus(std::string code, std::string level);

    const NativeValue& sharedData() const { return sharedData_; }
    void setSharedData(NativeValue data) { sharedData_ = std::move(data); }

    void dispose();
    bool disposed() const { return !backend_; }

private:
    loop::Loop& loop_;
    std::string extensionId_;
    std::string contextType_;
    std::unique_ptr<NativeBackend> backend_;
    NativeValue sharedData_;
};

}  // namespace rt::native
