#include "kzs/FileSystem.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/base/FileUtils.h"
#include "kzs/diagnostics/Log.h"

namespace KZS {

namespace {
// One documents folder for the framework and the engine: the engine's file utilities hold it.
engine::FileUtils& files() { return *engine::FileUtils::getInstance(); }
}  // namespace

std::string FileSystem::defaultDocumentsDir() { return engine::FileUtils::defaultWritablePath(); }

std::string FileSystem::getDocumentsDir() {
    const std::string& dir = files().getWritablePath();
    std::error_code ignored;
    if (!std::filesystem::exists(dir, ignored)) {
        // Parents are made as the system makes them; the folder itself is the owner's only.
        std::filesystem::create_directories(std::filesystem::path(dir).parent_path(), ignored);
        if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
            qxLog(kLogError, "KZS", "Could not create the documents folder %s: %s", dir.c_str(),
                  std::strerror(errno));
    }
    return dir;
}

void FileSystem::setDocumentsDir(const std::string& path) { files().setWritablePath(path); }

std::string FileSystem::documentsPath(const std::string& fileName) {
    if (fileName.empty() || fileName == "." || fileName == ".." || fileName.find('/') != std::string::npos)
        return std::string();
    return getDocumentsDir() + "/" + fileName;
}

}  // namespace KZS
