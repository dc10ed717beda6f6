#pragma once

#include <string>

#include "kzs/NotificationData.h"

// Where the player is ("setAppLocationContext") and which popup is open
// ("setAppPopupContext"), each from the payload's "context". The application delegate owns
// one; while it is registered it is the application's context (current()), which the UI
// interaction analytics read.
class AppContextObserver {
public:
    AppContextObserver() = default;
    virtual ~AppContextObserver();
    AppContextObserver(const AppContextObserver&) = delete;
    AppContextObserver& operator=(const AppContextObserver&) = delete;

    // Registering again replaces the earlier registration: each context post is handled once.
    void registerObserver();
    void unregisterObserver();

    // Stores the location and writes user data "sceneStartTime" (seconds since the epoch)
    // and "sceneName", saved at once.
    void setLocationContext(const KZS::NotificationData& data);
    void setPopupContext(const KZS::NotificationData& data);
    std::string getLocationContext() const;
    std::string getPopupContext() const;

    // The registered observer, null when none.
    static const AppContextObserver* current();

private:
    // The payload's "context", false (traced) when there is none.
    static bool contextOf(const KZS::NotificationData& data, const char* handler, std::string& context);

    std::string m_locationContext;
    std::string m_popupContext;
};
