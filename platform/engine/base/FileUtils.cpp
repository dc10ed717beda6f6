/*
 * Resolves asset names for reading and player file names for writing, each against its own root
 * folder. Both lookups turn name and root into absolute, normalised paths and compare them part by
 * part before answering. The reading methods all go through fullPathForFilename, so an unknown
 * name ends there as an empty path.
 */
#include "engine/base/FileUtils.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

namespace {
// Works on the path's text, so the file need not exist; relative paths start from the working
// directory.
fs::path normalised(const fs::path& path) {
    std::error_code ignored;
    return fs::absolute(path, ignored).lexically_normal();
}

// Compares whole parts, so /data/assets2 is not inside /data/assets although the text begins
// alike. Both paths must be normalised first, or a ".." would count as an ordinary part. The root
// counts as inside itself.
bool isInside(const fs::path& path, const fs::path& root) {
    auto rootPart = root.begin();
    auto pathPart = path.begin();
    for (; rootPart != root.end(); ++rootPart, ++pathPart) {
        if (rootPart->empty()) continue;  // the trailing separator of a folder
        if (pathPart == path.end() || *pathPart != *rootPart) return false;
    }
    return true;
}

bool isFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}
}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils* utils = new FileUtils();
    return utils;
}

FileUtils::FileUtils() {
    const char* fromEnvironment = std::getenv("ONDI_ASSETS_DIR");
    setDefaultResourceRootPath(fromEnvironment && *fromEnvironment ? fromEnvironment : "assets");
    m_writable = defaultWritablePath();
}

namespace {
// A variable set to nothing counts as unset, so the next choice is tried.
std::string fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : std::string();
}
}  // namespace

// The player's data is theirs alone: a folder of the user's own, not one every user shares.
std::string FileUtils::defaultWritablePath() {
    // This folder is used as given, while the later choices get an ondi folder added.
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

void FileUtils::setWritablePath(const std::string& path) { m_writable = path; }
const std::string& FileUtils::getWritablePath() const { return m_writable; }

std::string FileUtils::writablePathFor(const std::string& name) const {
    if (name.empty()) return std::string();
    fs::path root = normalised(m_writable);
    // Under /d/ondi, "save/../a.dat" becomes /d/ondi/a.dat, while "../a.dat" becomes /d/a.dat and
    // is refused with an empty string. Nothing is created here.
    fs::path candidate = normalised(fs::path(name).is_absolute() ? fs::path(name) : root / name);
    if (candidate == root || !isInside(candidate, root)) return std::string();
    return candidate.string();
}

void FileUtils::setDefaultResourceRootPath(const std::string& path) {
    m_root = path;
    if (!m_root.empty() && m_root.back() != '/') m_root += '/';
}

const std::string& FileUtils::getDefaultResourceRootPath() const { return m_root; }

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return std::string();
    fs::path root = normalised(m_root);
    // With the root "assets", "ui/a.png" matches the first form; "assets/ui/a.png" matches the
    // second, taken from the working directory.
    for (const fs::path& candidate : {normalised(root / name), normalised(name)})
        if (isInside(candidate, root) && isFile(candidate)) return candidate.string();
    return std::string();
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::vector<unsigned char> data = getDataFromFile(name);
    return std::string(data.begin(), data.end());
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& name) const {
    std::string path = fullPathForFilename(name);
    // A missing file and an empty one both give no bytes; isFileExist tells them apart.
    if (path.empty()) return {};
    std::ifstream file(path, std::ios::binary);
    // In blocks: a copy through a stream iterator costs a call per byte.
    std::vector<unsigned char> data;
    char block[64 * 1024];
    // The last, short read fails but still has bytes: for 100000 bytes the blocks are 65536 and
    // 34464, and the third read, with a count of 0, ends the loop.
    while (file.read(block, sizeof block) || file.gcount() > 0)
        data.insert(data.end(), block, block + file.gcount());
    return data;
}

unsigned char* FileUtils::getFileData(const std::string& name, const char*, long* size) const {
    if (size) *size = 0;
    if (fullPathForFilename(name).empty()) return nullptr;
    std::vector<unsigned char> data = getDataFromFile(name);
    // The extra byte holds a closing zero that size leaves out, so an empty file gives a valid
    // buffer with size 0, not null.
    auto* buffer = new unsigned char[data.size() + 1];
    std::copy(data.begin(), data.end(), buffer);
    buffer[data.size()] = 0;
    if (size) *size = static_cast<long>(data.size());
    return buffer;
}

}  // namespace engine
