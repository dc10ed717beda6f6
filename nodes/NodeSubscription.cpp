/*
 * Replaces a node's subscription to one name by removing the old observer before adding the new
 * handler.
 */
#include "nodes/NodeSubscription.h"

void subscribeOnce(engine::Node* node, const std::string& name,
                   const KZS::NotificationCenter::Handler& handler) {
    KZS::NotificationCenter* center = KZS::NotificationCenter::sharedNotificationCenter();
    center->removeObserver(node, name);
    center->addObserver(name, node, handler);
}
