#include "kzs/CMService.h"

#include <cstdlib>
#include <filesystem>

namespace KZS {

namespace {
std::string withSlash(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

std::string& resourcePath() {
    static std::string path = [] {
        const char* fromEnvironment = std::getenv("ONDI_ASSETS_DIR");
        return withSlash(fromEnvironment && *fromEnvironment ? fromEnvironment : "assets");
    }();
    return path;
}

bool staysInside(const std::string& name) {
    std::filesystem::path relative(name);
    if (name.empty() || relative.is_absolute()) return false;
    for (const auto& part : relative)
        if (part == "..") return false;
    return true;
}
}  // namespace

std::string CMService::lookForFile(const std::string& name) {
    if (!staysInside(name)) return std::string();
    std::string path = resourcePath() + name;
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored) ? path : std::string();
}

std::string CMService::getResourcePath() { return resourcePath(); }

void CMService::setResourcePath(const std::string& path) { resourcePath() = withSlash(path); }

bool CMService::createDir(const std::string& path, bool recursive) {
    std::error_code ignored;
    if (recursive)
        std::filesystem::create_directories(path, ignored);
    else
        std::filesystem::create_directory(path, ignored);
    return std::filesystem::is_directory(path, ignored);
}

}  // namespace KZS
