#pragma once

#include <string>

// Where the Java side's local-notification callbacks go: the tapped notification (id, text,
// extra, application state) to the shared local-notification handler, made by the first tap
// when the launch has not made it yet, and the work before the application exits.
class LocalNotificationCallbacks {
public:
    // Safe from any thread: what they do runs on the engine thread, from the next director step.
    static void deliverTapped(const std::string& id, const std::string& text, const std::string& extra,
                              int state);
    static void deliverBeforeAppExit();
};
