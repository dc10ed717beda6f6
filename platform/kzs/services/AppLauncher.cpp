/*
 * Keeps the version text and the request count in function-local statics, which are created on
 * first use and so are ready for callers that run during static initialisation.
 */
#include "kzs/services/AppLauncher.h"

namespace KZS {

namespace {
std::string& version() {
    static std::string text = "1.0";
    return text;
}
int& storeOpenings() {
    static int count = 0;
    return count;
}
}  // namespace

std::string AppLauncher::getAppVersion() { return version(); }
void AppLauncher::setAppVersion(const std::string& text) { version() = text; }
void AppLauncher::openStoreApp() { ++storeOpenings(); }
int AppLauncher::openStoreAppCount() { return storeOpenings(); }
void AppLauncher::resetOpenStoreAppCount() { storeOpenings() = 0; }

}  // namespace KZS
