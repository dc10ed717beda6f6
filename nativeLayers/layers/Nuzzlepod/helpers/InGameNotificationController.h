#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/InGameNotificationInfo.h"

namespace KZS {
struct NotificationData;
}

// Keeps the requested in-game messages in cloud user data (they survive restarts) and,
// every 10 s, sends each one whose time has come to the banner. The list "inGameNotifications"
// holds each pending id followed by "^"; the key of an id holds text^location^duration^expiry,
// a '^' or '%' inside the text or location written as "%5E" or "%25".
class InGameNotificationController : public engine::Ref {
public:
    static constexpr float CHECK_INTERVAL = 10.0f;
    static const char* const kIdList;

    InGameNotificationController();
    ~InGameNotificationController() override;

    void prepareInGameNotification(const KZS::NotificationData& data);
    void getAllSavedInGameNotifications();
    void checkTimeForInGameNotification(float dt);
    void removeTriggeredNotification(const std::string& id);
    void addEntryToMap(const std::string& id, const std::string& text, const std::string& location,
                       const std::string& duration, const std::string& expirationTime);
    // Appends the fields of text between separators; a trailing separator adds no empty field.
    static void splitString(const std::string& text, char separator, std::vector<std::string>& out);

    const std::map<std::string, InGameNotificationInfo>& pending() const { return m_pending; }

private:
    static std::vector<std::string> storedIds();
    static void storeIds(const std::vector<std::string>& ids);

    std::map<std::string, InGameNotificationInfo> m_pending;
};
