#pragma once

#include <string>

namespace qxUtils {

// Reading entries out of zip archives.
class ZipUtilities {
public:
    // The named entry (case-sensitive) in a new buffer the caller frees with delete[], size
    // set to its length; null and size 0 on any failure.
    static unsigned char* getFileDataFromZip(const std::string& zipPath, const std::string& name,
                                             unsigned long* size);
    // Writes the named entry to outPath (created or truncated); false when it cannot be read or written.
    static bool unzipFileToPath(const std::string& zipPath, const std::string& name,
                                const std::string& outPath);
    // Extracts every entry under dir, skipping "__MACOSX/" entries. Stops, answering false, at
    // the first entry that cannot be read or written or whose name would leave dir.
    static bool unzipAllFilesToPath(const std::string& zipPath, const std::string& dir);
};

}  // namespace qxUtils
