/*
 * Gets a property list from memory or from a file and hands back its root value autoreleased, with
 * every failure logged. Both ways end in parse(), which runs a PropertyListParser over the text;
 * the file way loads the whole file first and sorts failures into FileStatus.
 */
#include "qxzorb/PropertyListReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "kzs/diagnostics/Log.h"
#include "qxzorb/PropertyListParser.h"
#include "qxzorb/QXObject.h"

namespace qxzorb {

namespace {

QXObject* parse(const char* text, std::size_t length, const std::string& source) {
    PropertyListParser parser(text, length);
    QXObject* root = parser.parse();
    if (!root) {
        qxLog(kLogError, "QX", "Could not read property list %s: %s", source.c_str(), parser.error().c_str());
        return nullptr;
    }
    // The reference that the parser gave goes to the autorelease pool, so callers must not release
    // the value.
    return root->autorelease();
}

// The whole file in `text`; errno tells why not.
bool readWhole(const char* path, std::string& text) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    bool done = ::fstat(fd, &info) == 0;
    // The size only saves regrowth; the loop reads to the end whatever the file's length turns out
    // to be.
    if (done) text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    while (done) {
        const ssize_t read = ::read(fd, buffer, sizeof buffer);
        // Interrupted by a signal before anything was read: simply tried again.
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) {
            done = read == 0;
            break;
        }
        text.append(buffer, static_cast<std::size_t>(read));
    }
    // close() may change errno, and the caller needs the value from the step that failed.
    const int error = errno;
    ::close(fd);
    errno = error;
    return done;
}

}  // namespace

QXObject* PropertyListReader::readText(const char* text, std::size_t length) {
    if (!text) {
        qxLog(kLogError, "QX", "Could not read property list: no text given");
        return nullptr;
    }
    return parse(text, length, "text");
}

QXObject* PropertyListReader::readFile(const char* path) {
    FileStatus ignored;
    return readFile(path, ignored);
}

QXObject* PropertyListReader::readFile(const char* path, FileStatus& status) {
    // A null path therefore counts as Missing.
    status = FileStatus::Missing;
    if (!path) {
        qxLog(kLogError, "QX", "Could not read property list: no file path given");
        return nullptr;
    }
    std::string text;
    if (!readWhole(path, text)) {
        // errno is looked at before anything else can change it.
        status = errno == ENOENT ? FileStatus::Missing : FileStatus::Unreadable;
        qxLog(kLogError, "QX", "Could not read property list file %s: %s", path, std::strerror(errno));
        return nullptr;
    }
    QXObject* root = parse(text.data(), text.size(), std::string("file ") + path);
    status = root ? FileStatus::Read : FileStatus::Malformed;
    return root;
}

}  // namespace qxzorb
