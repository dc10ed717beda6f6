#include "kzs/services/AppLauncher.h"

namespace KZS {

namespace {
std::string& version() {
    static std::string text = "1.0";
    return text;
}
}  // namespace

std::string AppLauncher::getAppVersion() { return version(); }
void AppLauncher::setAppVersion(const std::string& text) { version() = text; }

}  // namespace KZS
