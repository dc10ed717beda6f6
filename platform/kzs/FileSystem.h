#pragma once

#include <string>

namespace KZS {

// The writable documents folder of the player's data. Settable so tests and the host
// can point it at a folder of their own; created on first use.
class FileSystem {
public:
    static std::string getDocumentsDir();
    static void setDocumentsDir(const std::string& path);
    // A path inside the documents folder for a plain file name; empty when the name would
    // leave the folder (a separator or "..").
    static std::string documentsPath(const std::string& fileName);
};

}  // namespace KZS
