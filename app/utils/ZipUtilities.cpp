#include "app/utils/ZipUtilities.h"

#include <unzip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "kzs/CMService.h"
#include "kzs/diagnostics/Log.h"

namespace qxUtils {

namespace {

using Bytes = std::vector<unsigned char>;

// An open archive, closed when it goes.
class Archive {
public:
    explicit Archive(const std::string& path) : m_zip(path.empty() ? nullptr : unzOpen(path.c_str())) {}
    ~Archive() {
        if (m_zip) unzClose(m_zip);
    }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    bool isOpen() const { return m_zip != nullptr; }
    bool locate(const std::string& name) { return unzLocateFile(m_zip, name.c_str(), 1) == UNZ_OK; }
    bool next() { return unzGoToNextFile(m_zip) == UNZ_OK; }

    bool entryCount(unsigned long& count) {
        unz_global_info info;
        if (unzGetGlobalInfo(m_zip, &info) != UNZ_OK) return false;
        count = info.number_entry;
        return true;
    }

    // The whole name, however long: its length is asked first.
    bool currentName(std::string& name) {
        unz_file_info info;
        if (unzGetCurrentFileInfo(m_zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
        std::vector<char> text(info.size_filename + 1, '\0');
        if (unzGetCurrentFileInfo(m_zip, &info, text.data(), static_cast<uLong>(text.size()), nullptr, 0,
                                  nullptr, 0) != UNZ_OK)
            return false;
        name.assign(text.data(), info.size_filename);
        return true;
    }

    // Read in pieces: the size the headers claim is only checked against what the entry holds,
    // so a damaged or hostile archive cannot make us allocate what it claims.
    bool readCurrent(Bytes& bytes) {
        unz_file_info info;
        if (unzGetCurrentFileInfo(m_zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
        if (unzOpenCurrentFile(m_zip) != UNZ_OK) return false;
        bytes.clear();
        unsigned char piece[64 * 1024];
        int read = 0;
        while (bytes.size() <= info.uncompressed_size &&
               (read = unzReadCurrentFile(m_zip, piece, sizeof piece)) > 0)
            bytes.insert(bytes.end(), piece, piece + read);
        const bool intact = unzCloseCurrentFile(m_zip) == UNZ_OK;
        return intact && read == 0 && bytes.size() == info.uncompressed_size;
    }

private:
    unzFile m_zip;
};

bool readEntry(const std::string& zipPath, const std::string& name, Bytes& bytes) {
    Archive archive(zipPath);
    return archive.isOpen() && archive.locate(name) && archive.readCurrent(bytes);
}

bool writeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

// Archive names are outside input: none may reach above the folder it is extracted to.
bool staysInside(const std::string& name) {
    const std::filesystem::path relative(name);
    if (name.empty() || relative.is_absolute()) return false;
    for (const auto& part : relative)
        if (part == "..") return false;
    return true;
}

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// An archive of no entries is only its end record (and a comment), which the zip library
// will not open; it is a valid archive all the same.
bool isEmptyArchive(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::size_t kEndRecord = 22;
    if (bytes.size() < kEndRecord || bytes.compare(0, 4, "PK\x05\x06") != 0) return false;
    auto number = [&bytes](std::size_t at) {
        return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
    };
    return number(10) == 0 && kEndRecord + number(20) == bytes.size();
}

bool extractCurrent(Archive& archive, const std::string& name, const std::string& dir) {
    if (!staysInside(name)) {
        qxLog(kLogError, "QX", "Zip entry %s would leave %s", name.c_str(), dir.c_str());
        return false;
    }
    const std::string path = dir + (!dir.empty() && dir.back() == '/' ? "" : "/") + name;
    if (name.back() == '/') return KZS::CMService::createDir(path, false);
    // Archives need not list the folders their entries are in.
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    if (error) {
        qxLog(kLogError, "QX", "Could not make the folder of %s: %s", path.c_str(), error.message().c_str());
        return false;
    }
    Bytes bytes;
    return archive.readCurrent(bytes) && writeFile(path, bytes);
}

}  // namespace

unsigned char* ZipUtilities::getFileDataFromZip(const std::string& zipPath, const std::string& name,
                                                unsigned long* size) {
    if (size) *size = 0;
    Bytes bytes;
    if (!readEntry(zipPath, name, bytes)) return nullptr;
    auto* buffer = new unsigned char[bytes.size()];
    std::copy(bytes.begin(), bytes.end(), buffer);
    if (size) *size = bytes.size();
    return buffer;
}

// A failed write fails too: the caller would otherwise take a missing or partial file as made.
bool ZipUtilities::unzipFileToPath(const std::string& zipPath, const std::string& name,
                                   const std::string& outPath) {
    Bytes bytes;
    return readEntry(zipPath, name, bytes) && writeFile(outPath, bytes);
}

bool ZipUtilities::unzipAllFilesToPath(const std::string& zipPath, const std::string& dir) {
    Archive archive(zipPath);
    unsigned long count = 0;
    if (!archive.isOpen()) return !zipPath.empty() && isEmptyArchive(zipPath);
    if (!archive.entryCount(count)) return false;
    unsigned long processed = 0;
    while (processed < count) {
        std::string name;
        if (!archive.currentName(name)) break;
        if (!startsWith(name, "__MACOSX/") && !extractCurrent(archive, name, dir)) break;
        ++processed;
        if (processed < count && !archive.next()) break;
    }
    return processed == count;
}

}  // namespace qxUtils
