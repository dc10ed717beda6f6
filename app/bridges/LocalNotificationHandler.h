#pragma once

#include <string>

#include "kzs/ILocalNotificationHandler.h"

// Counts taps on the game's local notifications in analytics and, for a tap that launches
// the application, remembers the scene it asks for; for a tap while the application runs
// it posts "localNotification" on the framework's centre a moment later. Taps arrive on the
// Java side's thread: what they do runs on the engine thread, from the start of the next step.
class LocalNotificationHandler : public ILocalNotificationHandler {
public:
    // Made on first use, from any thread: by the launch before the first scene, or by a Java
    // callback that comes first.
    static LocalNotificationHandler* sharedHandler();

    // Safe from any thread.
    void handle(const std::string& id, const std::string& text, const std::string& extra,
                ApplicationState state) override;
    // For the engine thread.
    std::string getAndClearNotificationSceneName() override;

private:
    LocalNotificationHandler() = default;
    void handleOnEngineThread(const std::string& id, const std::string& text, const std::string& extra,
                              ApplicationState state);

    static LocalNotificationHandler* s_pSharedHandler;
    std::string m_notificationSceneName;
};
