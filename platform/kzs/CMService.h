#pragma once

#include <string>

namespace KZS {

// Resource look-up in the read-only asset folder of the application package.
class CMService {
public:
    // The full path of a resource name ("gameData/GameData.plist"), or "" when it does not
    // exist or the name would leave the asset folder (absolute, or with a ".." part).
    static std::string lookForFile(const std::string& name);
    // The asset folder, ending in '/'. It is the engine's asset folder too: setting it
    // here or through engine::FileUtils moves both.
    static std::string getResourcePath();
    static void setResourcePath(const std::string& path);
    // Creates the directory at path (with its missing parents when recursive); true when it
    // exists afterwards.
    static bool createDir(const std::string& path, bool recursive);

    // Whether the application is closing (1) or not (0), as the game last told the framework.
    static void setState(int state);
    static int getState();
    // Lets the framework finish its exit work; counted, as nothing else happens here.
    static void exitAppAfterCallback();
    static unsigned int getExitAppAfterCallbackCount();
    static void resetLifeCycleRecord();
};

}  // namespace KZS
