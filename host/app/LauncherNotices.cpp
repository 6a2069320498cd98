#include "app/LauncherNotices.h"

#include "service/AppLoader.h"
#include "service/CoreRegistry.h"

namespace host::app {

namespace {

std::vector<std::string>& notices() {
    static std::vector<std::string> kept;
    return kept;
}

}  // namespace

const std::vector<std::string>& LauncherNotices::told() { return notices(); }
void LauncherNotices::clear() { notices().clear(); }

}  // namespace host::app

// The game's notices live beside their record, so whoever reads the record links them too
// (the layer's library comes after the host's on the link line).
namespace service {

void AppLoader::setDeviceActived() { host::app::notices().push_back("AppLoader.setDeviceActived()"); }
void AppLoader::setAdActived() { host::app::notices().push_back("AppLoader.setAdActived()"); }
void CoreRegistry::onPushTokenRegistered(const std::string& token) {
    host::app::notices().push_back("CoreRegistry.onPushTokenRegistered(" + token + ")");
}

}  // namespace service
