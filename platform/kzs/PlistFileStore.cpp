/*
 * Loads and saves a property list as one whole file. load() sorts the outcome into read, missing,
 * corrupt or unreadable, and the last of these sets a flag that makes save() refuse until a later
 * load or setPath() clears it. save() turns the values into text at once, then either leaves the
 * writing to HeldSaves or does it directly through replace(). That writes a temporary file,
 * flushes it, renames it over the old one and flushes the folder, in this order. A test hook
 * shared by all stores can stop the sequence between steps.
 */
#include "kzs/PlistFileStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "kzs/HeldSaves.h"
#include "kzs/diagnostics/Log.h"
#include "qxzorb/PropertyListReader.h"
#include "qxzorb/PropertyListWriter.h"
#include "qxzorb/QXDictionary.h"
#include "qxzorb/QXPoolManager.h"

namespace KZS {

namespace {

PlistFileStore::Interruption& interruption() {
    static PlistFileStore::Interruption hook;
    return hook;
}

// False when a test stops the save at this step.
bool goOn(PlistFileStore::SaveStep step) { return !interruption() || interruption()(step); }

bool writeAll(int fd, const char* data, std::size_t size) {
    // write() may accept fewer bytes than asked for, so the loop moves on by what was taken. A
    // call interrupted by a signal before writing anything is simply repeated.
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Stopped means that the test hook ended the save: nothing is logged and the temporary file stays,
// as after a crash. Failed is a real error, after which the file is removed.
enum class Outcome { Done, Stopped, Failed };

Outcome writeAndFlush(int fd, const std::string& text) {
    // Written in two parts only to give the hook a point with an incomplete file; 5 bytes go out
    // as 2 and then 3.
    const std::size_t half = text.size() / 2;
    if (!goOn(PlistFileStore::SaveStep::TemporaryCreated)) return Outcome::Stopped;
    if (!writeAll(fd, text.data(), half)) return Outcome::Failed;
    if (!goOn(PlistFileStore::SaveStep::HalfWritten)) return Outcome::Stopped;
    if (!writeAll(fd, text.data() + half, text.size() - half)) return Outcome::Failed;
    if (!goOn(PlistFileStore::SaveStep::Written)) return Outcome::Stopped;
    // The contents must reach the disk before the rename, or a power loss could leave the final
    // name on incomplete data.
    return ::fsync(fd) == 0 ? Outcome::Done : Outcome::Failed;
}

// Makes the rename itself durable.
void syncFolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare file name has an empty parent path, which stands for the current directory. Failure
    // to open or flush the folder does not fail the save, as the new file is already in place.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

PlistFileStore::PlistFileStore(std::string path) : m_path(std::move(path)) {}

void PlistFileStore::setPath(const std::string& path) {
    m_path = path;
    // The flag described the file at the former path, so it must not block saves to the new one.
    m_unread = false;
}

const std::string& PlistFileStore::path() const { return m_path; }

void PlistFileStore::load(const std::function<void(const qxzorb::QXDictionary&)>& take) {
    HeldSaves::makeFor(m_path);
    // The pool spans the read and the call to take, so take should copy what it needs and not keep
    // pointers into the dictionary.
    qxzorb::QXPoolManager::sharedPoolManager()->push();
    const qxzorb::QXDictionary* root = nullptr;
    m_unread = false;
    std::error_code error;
    // A file that does not exist leaves error clear; it is set only when the lookup itself fails,
    // for instance on a folder without search permission.
    const bool there = !m_path.empty() && std::filesystem::exists(m_path, error);
    if (error) {
        // Whether the file is there is unknown: as unread as one that fails to read.
        m_unread = true;
        qxLog(kLogError, "KZS",
              "%s could not be looked at (%s); kept in place and not saved over until it reads",
              m_path.c_str(), error.message().c_str());
    } else if (there) {
        using Status = qxzorb::PropertyListReader::FileStatus;
        Status status = Status::Read;
        qxzorb::QXObject* value = qxzorb::PropertyListReader::readFile(m_path.c_str(), status);
        // Null both when nothing could be parsed and when the top-level value is not a dictionary;
        // with a status of Read, either case counts as corrupt.
        root = dynamic_cast<const qxzorb::QXDictionary*>(value);
        if (status == Status::Unreadable) {
            m_unread = true;
            qxLog(kLogError, "KZS", "%s could not be read; kept in place and not saved over until it reads",
                  m_path.c_str());
        } else if (status == Status::Missing) {
            // Gone between the look and the read: as good as never there.
        } else if (!root) {
            keepCorruptFileAside();
        }
    }
    if (!root) root = qxzorb::QXDictionary::create();
    take(*root);
    qxzorb::QXPoolManager::sharedPoolManager()->pop();
}

void PlistFileStore::keepCorruptFileAside() const {
    std::error_code ignored;
    std::string aside;
    // Looks for the first free number, since rename() would silently replace an earlier kept file:
    // with .corrupt-1 and .corrupt-2 present, it picks .corrupt-3.
    for (int n = 1; aside.empty() || std::filesystem::exists(aside, ignored); ++n)
        aside = m_path + ".corrupt-" + std::to_string(n);
    if (std::rename(m_path.c_str(), aside.c_str()) == 0)
        qxLog(kLogError, "KZS", "%s is no property list; kept as %s, starting empty", m_path.c_str(),
              aside.c_str());
    else
        qxLog(kLogError, "KZS", "%s is no property list and could not be kept aside (%s); starting empty",
              m_path.c_str(), std::strerror(errno));
}

bool PlistFileStore::save(const qxzorb::QXDictionary& root) {
    if (m_path.empty()) {
        qxLog(kLogError, "KZS", "Property list store has no file to save to");
        return false;
    }
    if (m_unread) {
        qxLog(kLogError, "KZS", "Not saving over %s: it could not be read when loaded", m_path.c_str());
        return false;
    }
    const std::string text = qxzorb::PropertyListWriter::toText(root);
    if (text.empty()) {
        qxLog(kLogError, "KZS", "Not saving %s: the values cannot be written as a property list",
              m_path.c_str());
        return false;
    }
    // The held job has its own copies of path and text and calls a static function, so it stays
    // valid if this store changes its path or is destroyed. A true result here means only that the
    // save was taken on, not that it is on disk.
    if (HeldSaves::keep(m_path, [path = m_path, text] { replace(path, text); })) return true;
    return replace(m_path, text);
}

bool PlistFileStore::replace(const std::string& path, const std::string& text) {
    // Placed in the same folder so that the rename stays within one file system, where it swaps
    // the file in a single step and readers see either the old contents or the new.
    const std::string temporary = path + ".tmp";
    if (!writeTemporary(temporary, text)) return false;
    if (!goOn(SaveStep::Flushed)) return false;
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        qxLog(kLogError, "KZS", "Could not replace %s: %s", path.c_str(), std::strerror(errno));
        std::remove(temporary.c_str());
        return false;
    }
    syncFolderOf(path);
    return true;
}

bool PlistFileStore::writeTemporary(const std::string& temporary, const std::string& text) {
    // O_TRUNC discards whatever an interrupted earlier save left under this name.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        qxLog(kLogError, "KZS", "Could not create %s: %s", temporary.c_str(), std::strerror(errno));
        return false;
    }
    const Outcome outcome = writeAndFlush(fd, text);
    // Copied at once because close() may change errno before the message is logged.
    const int error = errno;
    ::close(fd);
    if (outcome == Outcome::Failed) {
        qxLog(kLogError, "KZS", "Could not write %s: %s", temporary.c_str(), std::strerror(error));
        std::remove(temporary.c_str());
    }
    return outcome == Outcome::Done;
}

void PlistFileStore::setInterruptionForTesting(Interruption hook) { interruption() = std::move(hook); }

}  // namespace KZS
