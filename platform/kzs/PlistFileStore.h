#pragma once

#include <functional>
#include <string>

namespace qxzorb {
class QXDictionary;
}

namespace KZS {

// One property-list file read whole and replaced whole, so that a save interrupted at any
// moment leaves the last completed save in place. A save writes "<file>.tmp" beside the
// file, flushes it to disk and renames it over the file. A file that reads but is no
// property list is kept aside as "<file>.corrupt-<n>" and the store starts empty. A file
// that cannot be read at all (permissions, too many open files, an I/O error) is left in
// place and never overwritten: saves fail until a later load reads it.
class PlistFileStore {
public:
    // The points of a save at which a test can stop it, as if the process died there.
    enum class SaveStep { TemporaryCreated, HalfWritten, Written, Flushed };
    // Answers false to stop the save at that step; the temporary file is left as it is.
    using Interruption = std::function<bool(SaveStep)>;

    explicit PlistFileStore(std::string path = std::string());

    void setPath(const std::string& path);
    const std::string& path() const;

    // Hands `take` the stored dictionary, an empty one when there is no readable file.
    void load(const std::function<void(const qxzorb::QXDictionary&)>& take);
    // False, with the error logged, when the file could not be replaced, when the last load
    // could not read it, or when the values cannot be written as a readable document. While
    // saves are held (HeldSaves) the file is replaced later, and a failure then is logged.
    bool save(const qxzorb::QXDictionary& root);

    // Applies to every store of the process; an empty function removes it.
    static void setInterruptionForTesting(Interruption interruption);

private:
    void keepCorruptFileAside() const;
    static bool replace(const std::string& path, const std::string& text);
    static bool writeTemporary(const std::string& temporary, const std::string& text);

    std::string m_path;
    bool m_unread = false;  // the file is there but the last load could not read it
};

}  // namespace KZS
