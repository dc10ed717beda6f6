#pragma once

#include <string>

// The game's handler of taps on its local notifications, called by the framework's
// notification callback with the notification's id, text and extra string.
class ILocalNotificationHandler {
public:
    enum ApplicationState {
        ApplicationStateUnknown = 0,
        ApplicationStateLaunching = 1,   // the tap launches the application
        ApplicationStateBackground = 2,  // the application was in the background
        ApplicationStateActive = 3,      // the application was active
    };

    virtual void handle(const std::string& id, const std::string& text, const std::string& extra,
                        ApplicationState state) = 0;
    // The scene a launching tap asked for, given once; "" afterwards or when none.
    virtual std::string getAndClearNotificationSceneName() = 0;
    virtual ~ILocalNotificationHandler() = default;
};
