#include "app/bridges/LocalNotificationTimer.h"

#include "app/GlobalConstants.h"
#include "engine/base/Dictionary.h"
#include "kzs/ILocalNotificationHandler.h"
#include "kzs/NotificationCenter.h"

namespace gc = GlobalConstants;

LocalNotificationTimer::LocalNotificationTimer(const std::string& id, const std::string& extra, int state)
    : m_id(id), m_extra(extra), m_state(state) {}

void LocalNotificationTimer::handleNotification(float) {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setString(gc::Notifications::LocalNotification, "notificationId");
    payload->setString(m_id, "uid");
    payload->setString(m_extra, "extraParams");
    payload->setString(
        m_state == ILocalNotificationHandler::ApplicationStateBackground ? "background" : "active", "state");
    KZS::NotificationData data;
    data.dictionary = payload;
    KZS::NotificationCenter::sharedNotificationCenter()->post(gc::Notifications::LocalNotification, data,
                                                              nullptr);
}
