#pragma once

#include <functional>
#include <string>

// Where the Java side's local-notification callbacks go, on the engine thread: the tapped
// notification (id, text, extra, application state) and the work before the application
// exits. The local-notification handler installs both; until then the callbacks only trace.
class LocalNotificationCallbacks {
public:
    using Tapped = std::function<void(const std::string& id, const std::string& text,
                                      const std::string& extra, int state)>;
    using BeforeAppExit = std::function<void()>;

    static void install(Tapped tapped, BeforeAppExit beforeAppExit);

    // Safe from any thread: the installed callback runs at the next director step.
    static void deliverTapped(const std::string& id, const std::string& text, const std::string& extra,
                              int state);
    static void deliverBeforeAppExit();
};
