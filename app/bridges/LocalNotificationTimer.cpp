/*
 * Carries one notification tap from the scheduling call to a post on the notification centre, by
 * way of a one-shot engine timer. The heap object keeps its own copy of the tap's strings, and no
 * pointer to it goes back to the caller. When the timer fires, the object packs the strings into a
 * dictionary, posts it and gives itself up.
 */
#include "app/bridges/LocalNotificationTimer.h"

#include "app/GlobalConstants.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzs/ILocalNotificationHandler.h"
#include "kzs/NotificationCenter.h"

namespace gc = GlobalConstants;

namespace {
engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }
}  // namespace

LocalNotificationTimer::LocalNotificationTimer(const std::string& id, const std::string& extra, int state)
    : m_id(id), m_extra(extra), m_state(state) {}

void LocalNotificationTimer::scheduleOnEngineThread(const std::string& id, const std::string& extra,
                                                    int state) {
    // Held by its pending timer until it fires.
    auto* timer = new LocalNotificationTimer(id, extra, state);
    // Interval 0 with repeat count 0 fires once, after the 0.001 s delay.
    scheduler()->schedule(&LocalNotificationTimer::handleNotification, timer, 0, 0, 0.001f, false);
}

void LocalNotificationTimer::handleNotification(float) {
    engine::Dictionary* payload = engine::Dictionary::create();
    // setString takes the value first and the key second.
    payload->setString(gc::Notifications::LocalNotification, "notificationId");
    payload->setString(m_id, "uid");
    payload->setString(m_extra, "extraParams");
    payload->setString(
        m_state == ILocalNotificationHandler::ApplicationStateBackground ? "background" : "active", "state");
    KZS::NotificationData data;
    data.dictionary = payload;
    KZS::NotificationCenter::sharedNotificationCenter()->post(gc::Notifications::LocalNotification, data,
                                                              nullptr);
    scheduler()->unscheduleAllForTarget(this);
    // This drops the reference that came from new, so it must stay last: the object may be gone
    // afterwards.
    release();
}
