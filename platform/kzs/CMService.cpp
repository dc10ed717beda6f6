/*
 * Resolves resource names against the asset folder that the engine's file utilities hold, makes
 * directories, and records the closing state and exit callbacks for the process. Look-ups check
 * the name first, then the disk. The life-cycle calls share one record and touch nothing else.
 */
#include "kzs/CMService.h"

#include <filesystem>

#include "engine/base/FileUtils.h"

namespace KZS {

namespace {
// One asset folder for the framework and the engine: the engine's file utilities hold it.
engine::FileUtils& assets() { return *engine::FileUtils::getInstance(); }

struct LifeCycle {
    int state = 0;
    unsigned int exitCallbacks = 0;
};

LifeCycle& lifeCycle() {
    static LifeCycle kept;
    return kept;
}

bool staysInside(const std::string& name) {
    std::filesystem::path relative(name);
    if (name.empty() || relative.is_absolute()) return false;
    // Whole parts are compared: "gameData/../x" is refused, while "a..b" passes.
    for (const auto& part : relative)
        if (part == "..") return false;
    return true;
}
}  // namespace

std::string CMService::lookForFile(const std::string& name) {
    if (!staysInside(name)) return std::string();
    std::string path = getResourcePath() + name;
    std::error_code ignored;
    // A directory or a failed check also gives ""; the error_code overload keeps a disk error from
    // throwing.
    return std::filesystem::is_regular_file(path, ignored) ? path : std::string();
}

std::string CMService::getResourcePath() { return assets().getDefaultResourceRootPath(); }

void CMService::setResourcePath(const std::string& path) { assets().setDefaultResourceRootPath(path); }

bool CMService::createDir(const std::string& path, bool recursive) {
    std::error_code ignored;
    if (recursive)
        std::filesystem::create_directories(path, ignored);
    else
        std::filesystem::create_directory(path, ignored);
    // create_directory answers false for a folder that was already there, so the result comes from
    // looking afterwards.
    return std::filesystem::is_directory(path, ignored);
}

void CMService::setState(int state) { lifeCycle().state = state; }
int CMService::getState() { return lifeCycle().state; }
void CMService::exitAppAfterCallback() { ++lifeCycle().exitCallbacks; }
unsigned int CMService::getExitAppAfterCallbackCount() { return lifeCycle().exitCallbacks; }
void CMService::resetLifeCycleRecord() { lifeCycle() = LifeCycle(); }

}  // namespace KZS
