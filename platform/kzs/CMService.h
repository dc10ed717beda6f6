#pragma once

#include <string>

namespace KZS {

// Resource look-up in the read-only asset folder of the application package.
class CMService {
public:
    // The full path of a resource name ("gameData/GameData.plist"), or "" when it does not
    // exist or the name would leave the asset folder (absolute, or with a ".." part).
    static std::string lookForFile(const std::string& name);
    static std::string getResourcePath();  // the asset folder, ending in '/'
    static void setResourcePath(const std::string& path);
    // Creates the directory at path (with its missing parents when recursive); true when it
    // exists afterwards.
    static bool createDir(const std::string& path, bool recursive);
};

}  // namespace KZS
