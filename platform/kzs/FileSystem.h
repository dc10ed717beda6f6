#pragma once

#include <string>

namespace KZS {

// The writable documents folder of the player's data: ONDI_DOCUMENTS_DIR, else
// $XDG_DATA_HOME/ondi, else ~/.local/share/ondi. Settable so tests and the host can point
// it at a folder of their own; created on first use, readable by its owner only.
class FileSystem {
public:
    static std::string getDocumentsDir();
    // The folder the environment names, as read at start.
    static std::string defaultDocumentsDir();
    static void setDocumentsDir(const std::string& path);
    // A path inside the documents folder for a plain file name; empty when the name would
    // leave the folder (a separator or "..").
    static std::string documentsPath(const std::string& fileName);
};

}  // namespace KZS
