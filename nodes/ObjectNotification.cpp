/*
 * Wraps an object and the notification's own name in a fresh payload on each call, then posts it
 * through the shared notification center.
 */
#include "nodes/ObjectNotification.h"

#include "engine/base/Dictionary.h"
#include "kzs/NotificationCenter.h"
#include "nodes/NodeKitNames.h"

void postObjectNotification(const std::string& name, engine::Ref* object) {
    KZS::NotificationData data;
    data.dictionary = engine::Dictionary::create();
    data.dictionary->setString(name, NodeKitNames::NotificationId);
    data.dictionary->setObject(object, "object");
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, nullptr);
}
