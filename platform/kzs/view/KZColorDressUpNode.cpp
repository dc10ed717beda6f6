#include "kzs/view/KZColorDressUpNode.h"

#include "engine/base/Dictionary.h"
#include "kzs/NotificationCenter.h"

KZColorDressUpNode* KZColorDressUpNode::create() { return engine::createInitialised<KZColorDressUpNode>(); }

bool KZColorDressUpNode::init() { return engine::Node::init(); }

void KZColorDressUpNode::onPutOn() {
    KZS::NotificationData data;
    data.dictionary = engine::Dictionary::create();
    data.dictionary->setString("dressupTint", "notificationId");
    data.dictionary->setString(getStringProperty("toolId"), "toolId");
    data.dictionary->setString(category(), "categoryId");
    KZS::NotificationCenter::sharedNotificationCenter()->post("dressupTint", data,
                                                              static_cast<engine::Node*>(this));
}
