#include "kzs/FileSystem.h"

#include <filesystem>

#include "engine/base/FileUtils.h"

namespace KZS {

namespace {
// One documents folder for the framework and the engine: the engine's file utilities hold it.
engine::FileUtils& files() { return *engine::FileUtils::getInstance(); }
}  // namespace

std::string FileSystem::getDocumentsDir() {
    std::error_code ignored;
    std::filesystem::create_directories(files().getWritablePath(), ignored);
    return files().getWritablePath();
}

void FileSystem::setDocumentsDir(const std::string& path) { files().setWritablePath(path); }

std::string FileSystem::documentsPath(const std::string& fileName) {
    if (fileName.empty() || fileName == "." || fileName == ".." ||
        fileName.find('/') != std::string::npos)
        return std::string();
    return getDocumentsDir() + "/" + fileName;
}

}  // namespace KZS
