#include "kzs/FileSystem.h"

#include <cstdlib>
#include <filesystem>

namespace KZS {

namespace {
std::string& documentsDir() {
    static std::string dir = [] {
        const char* fromEnvironment = std::getenv("ONDI_DOCUMENTS_DIR");
        if (fromEnvironment && *fromEnvironment) return std::string(fromEnvironment);
        return (std::filesystem::temp_directory_path() / "ondi-documents").string();
    }();
    return dir;
}
}  // namespace

std::string FileSystem::getDocumentsDir() {
    std::error_code ignored;
    std::filesystem::create_directories(documentsDir(), ignored);
    return documentsDir();
}

void FileSystem::setDocumentsDir(const std::string& path) { documentsDir() = path; }

std::string FileSystem::documentsPath(const std::string& fileName) {
    if (fileName.empty() || fileName == "." || fileName == ".." ||
        fileName.find('/') != std::string::npos)
        return std::string();
    return getDocumentsDir() + "/" + fileName;
}

}  // namespace KZS
