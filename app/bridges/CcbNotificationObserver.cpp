/*
 * Listens on the engine's centre for one fixed notification and posts it again on the framework's
 * centre under the name found in its payload. instance() must be called for the relay to be
 * registered, and again after the engine centre has lost its observers.
 */
#include "app/bridges/CcbNotificationObserver.h"

#include "engine/base/Dictionary.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/String.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/Log.h"

namespace {
const char* const kCcbNotification = "CCBNotification";
}

CcbNotificationObserver* CcbNotificationObserver::s_instance = nullptr;

// Each call makes sure the relay is registered, once: an engine reset (tests, the host's
// restart) drops the engine centre's observers.
CcbNotificationObserver* CcbNotificationObserver::instance() {
    if (!s_instance) s_instance = new CcbNotificationObserver();
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    // Removed before it is added, so that a repeated call cannot leave two registrations and relay
    // one notification twice.
    center->removeObserver(s_instance, kCcbNotification);
    center->addObserver(s_instance, &CcbNotificationObserver::onCcbNotification, kCcbNotification);
    return s_instance;
}

CcbNotificationObserver::CcbNotificationObserver() = default;

CcbNotificationObserver::~CcbNotificationObserver() {
    engine::NotificationCenter::getInstance()->removeObserver(this, kCcbNotification);
}

void CcbNotificationObserver::onCcbNotification(engine::Ref* object) {
    auto* payload = dynamic_cast<engine::Dictionary*>(object);
    // The cast of a null pointer gives null, so a null object ends in the drop below just like a
    // payload of another type.
    auto* name = payload ? dynamic_cast<engine::String*>(payload->objectForKey("notificationId")) : nullptr;
    if (!name || !*name->getCString()) {
        qxLog(kLogError, "QX", "CcbNotificationObserver::onCcbNotification - %s, dropped",
              payload ? "no notificationId in the payload" : "the payload is not a dictionary");
        return;
    }
    KZS::NotificationData data;
    data.dictionary = payload;
    KZS::NotificationCenter::sharedNotificationCenter()->post(name->getCString(), data, nullptr);
}
