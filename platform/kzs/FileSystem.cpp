#include "kzs/FileSystem.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "kzs/diagnostics/Log.h"

namespace KZS {

namespace {
std::string fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : std::string();
}

}  // namespace

// The player's data is theirs alone: a folder of the user's own, not one every user shares.
std::string FileSystem::defaultDocumentsDir() {
    std::string dir = fromEnvironment("ONDI_DOCUMENTS_DIR");
    if (!dir.empty()) return dir;
    const std::string dataHome = fromEnvironment("XDG_DATA_HOME");
    if (!dataHome.empty()) return dataHome + "/ondi";
    std::string home = fromEnvironment("HOME");
    if (home.empty()) {
        const passwd* user = ::getpwuid(::getuid());
        if (user && user->pw_dir) home = user->pw_dir;
    }
    return home + "/.local/share/ondi";
}

namespace {

std::string& documentsDir() {
    static std::string dir = FileSystem::defaultDocumentsDir();
    return dir;
}
}  // namespace

std::string FileSystem::getDocumentsDir() {
    const std::string& dir = documentsDir();
    std::error_code ignored;
    if (!std::filesystem::exists(dir, ignored)) {
        // Parents are made as the system makes them; the folder itself is the owner's only.
        std::filesystem::create_directories(std::filesystem::path(dir).parent_path(), ignored);
        if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
            qxLog(6, "KZS", "Could not create the documents folder %s: %s", dir.c_str(), std::strerror(errno));
    }
    return dir;
}

void FileSystem::setDocumentsDir(const std::string& path) { documentsDir() = path; }

std::string FileSystem::documentsPath(const std::string& fileName) {
    if (fileName.empty() || fileName == "." || fileName == ".." ||
        fileName.find('/') != std::string::npos)
        return std::string();
    return getDocumentsDir() + "/" + fileName;
}

}  // namespace KZS
