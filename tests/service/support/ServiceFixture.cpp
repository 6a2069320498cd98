#include "service/support/ServiceFixture.h"

#include "app/LauncherNotices.h"
#include "logging/Log.h"
#include "service/ServiceBase.h"

namespace service_testing {

ServiceFixture::ServiceFixture(std::unique_ptr<rt::Runtime> runtime)
    : runtime_(std::move(runtime)), native_(*runtime_) {
    freshProcessState();
    bridge_ = std::make_shared<ane::sdk::SDKExtension>(*runtime_);
    logging::Log::sdkBridge = bridge_;
    native_.clearCalls();
}

ServiceFixture::~ServiceFixture() { freshProcessState(); }

const std::vector<std::string>& ServiceFixture::notices() const { return host::app::LauncherNotices::told(); }

void ServiceFixture::freshProcessState() {
    host::app::LauncherNotices::clear();
    service::ServiceBase::serverIP.clear();
}

}  // namespace service_testing
