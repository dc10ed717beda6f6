#pragma once

#include <string>

namespace KZS {

// What the framework knows of the installed application.
class AppLauncher {
public:
    // The application's version name; "1.0" until the host or a test sets another.
    static std::string getAppVersion();
    static void setAppVersion(const std::string& version);
    // Opens the game's page in the platform's store; here it only counts the requests.
    static void openStoreApp();
    static int openStoreAppCount();
    static void resetOpenStoreAppCount();
};

}  // namespace KZS
