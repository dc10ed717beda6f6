#include "kzs/services/AppLauncher.h"

namespace KZS {

namespace {
std::string& version() {
    static std::string text = "1.0";
    return text;
}
int s_storeAppOpenings = 0;
}  // namespace

std::string AppLauncher::getAppVersion() { return version(); }
void AppLauncher::setAppVersion(const std::string& text) { version() = text; }
void AppLauncher::openStoreApp() { ++s_storeAppOpenings; }
int AppLauncher::getStoreAppOpenings() { return s_storeAppOpenings; }
void AppLauncher::resetStoreAppOpenings() { s_storeAppOpenings = 0; }

}  // namespace KZS
