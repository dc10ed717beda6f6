#pragma once

#include <string>
#include <vector>

namespace engine {

// Reads the read-only asset folder. A name is looked up under the folder, or taken as a
// path when it already lies inside it; no name reaches a file outside the folder.
class FileUtils {
public:
    static FileUtils* getInstance();

    // From ONDI_ASSETS_DIR when set, else "assets" under the working directory.
    void setDefaultResourceRootPath(const std::string& path);
    const std::string& getDefaultResourceRootPath() const;

    // The absolute path of an asset file; "" when there is none or the name leaves the folder.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    std::string getStringFromFile(const std::string& name) const;  // "" when missing
    std::vector<unsigned char> getDataFromFile(const std::string& name) const;
    // The bytes of an asset in a new[] buffer the caller deletes, and their count; null when
    // missing. The mode is accepted for compatibility: files are always read as bytes.
    unsigned char* getFileData(const std::string& name, const char* mode, long* size) const;

    // The writable folder (the player's documents), without a trailing separator: from
    // ONDI_DOCUMENTS_DIR when set, else $XDG_DATA_HOME/ondi, else ~/.local/share/ondi.
    static std::string defaultWritablePath();
    void setWritablePath(const std::string& path);
    const std::string& getWritablePath() const;
    // Where a name is written: under the writable folder, or the name itself when it is a
    // path inside that folder; "" when it would leave the folder.
    std::string writablePathFor(const std::string& name) const;

private:
    FileUtils();
    std::string m_root;
    std::string m_writable;
};

}  // namespace engine
