#pragma once

#include <sstream>
#include <string>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/geometry/AffineTransform.h"
#include "engine/geometry/Rect.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/Alert.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZTouchableToolInterface.h"
#include "kzs/view/KZViewController.h"
#include "nodes/KZObserverNodeT.h"
#include "nodes/NodeKitNames.h"

// A layout node the view controller hands touches to, named by its tool id ("toolId",
// else "id"). It registers with the controller of its layout while on stage (unless
// "isTouchEnabled" is false) and announces each event e as id + "." + e, "tool." + e and
// "self." + e (the last once more for every "isToolListener" descendant), every payload
// holding "notificationId", "toolObj" and "toolId". The derived behaviours (press, rub,
// drag) give the moves, ends and cancellations of a touch.
template <typename B>
class KZTouchableNodeT : public KZObserverNodeT<B>, public KZTouchableToolInterface {
public:
    void onEnterTransitionDidFinish() override {
        m_touchRegistered = !this->hasProperty(NodeKitNames::IsTouchEnabled) ||
                            this->getBoolProperty(NodeKitNames::IsTouchEnabled);
        KZObserverNodeT<B>::onEnterTransitionDidFinish();
        if (KZViewController* controller = getController()) {
            controller->notifyNodeEnterTransitionDidFinish(this);
            if (m_touchRegistered) controller->registerTouchableNode(this);
        }
    }

    void onExit() override {
        KZObserverNodeT<B>::onExit();
        if (KZViewController* controller = getController()) {
            controller->notifyNodeExit(this);
            if (m_touchRegistered) controller->unregisterTouchableNode(this);
        }
    }

    // One notification: a copy of dictionary (or a new payload) with the three keys.
    void postNotification(const std::string& name, engine::Ref* object,
                          engine::Dictionary* dictionary) override {
        KZS::NotificationData data;
        data.dictionary = dictionary ? dictionary->copy() : engine::Dictionary::create();
        data.dictionary->setString(name, NodeKitNames::NotificationId);
        data.dictionary->setObject(this, NodeKitNames::ToolObj);
        data.dictionary->setString(getToolId(), NodeKitNames::ToolId);
        KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, object);
    }

    // The fan-out of one event; the ".specific" pair follows when there is an object.
    virtual void postNotifications(const std::string& event, engine::Ref* object,
                                   engine::Dictionary* dictionary) {
        postNotification(getToolId() + "." + event, nullptr, dictionary);
        postNotification(NodeKitNames::ToolPrefix + event, nullptr, dictionary);
        postNotification(NodeKitNames::SelfPrefix + event, this, dictionary);
        if (engine::Array* listeners = KZLayer::getChildrenWithProperty(this, NodeKitNames::IsToolListener)) {
            for (engine::Ref* listener : listeners->objects()) {
                if (!listener) break;
                postNotification(NodeKitNames::SelfPrefix + event, listener, dictionary);
            }
        }
        if (object) postSpecificNotification(event, object, dictionary);
    }

    virtual void postSpecificNotification(const std::string& event, engine::Ref* object,
                                          engine::Dictionary* dictionary) {
        postNotification(getToolId() + "." + event + NodeKitNames::SpecificSuffix, object, dictionary);
        postNotification(event + NodeKitNames::SpecificSuffix, object, dictionary);
    }

    bool isCategory() override {
        return this->hasProperty(NodeKitNames::IsCategory) && this->getBoolProperty(NodeKitNames::IsCategory);
    }

    // The text of a string property, "" when it is absent.
    virtual std::string getPropertyWithoutAlert(const std::string& name) {
        return this->hasProperty(name) ? this->getStringProperty(name) : std::string();
    }

    std::string getToolId() override {
        if (this->hasProperty(NodeKitNames::ToolId)) return this->getStringProperty(NodeKitNames::ToolId);
        if (this->hasProperty(NodeKitNames::Id)) return this->getStringProperty(NodeKitNames::Id);
        std::ostringstream text;
        text << '"' << NodeKitNames::ToolId << "\" or \"" << NodeKitNames::Id << "\" on node with position "
             << this->getPositionX() << "," << this->getPositionY();
        KZS::qx_alert_user(NodeKitNames::MissingPropertyTitle, text.str());
        return std::string();
    }

    virtual std::string getBeganNotification() {
        return getPropertyWithoutAlert(NodeKitNames::TouchBeganNotification);
    }
    virtual std::string getEndedNotification() {
        return getPropertyWithoutAlert(NodeKitNames::TouchEndedNotification);
    }
    virtual std::string getListenNotification() {
        return getPropertyWithoutAlert(NodeKitNames::ListenNotification);
    }

    // Whether the controller lets the node take the touch.
    bool touchBegan(engine::Touch*, engine::Event*) override {
        KZViewController* controller = getController();
        return controller && controller->notifyToolTouched(this, getToolId(), isCategory());
    }

    // The node's collision rectangle in world space: a square of side 2 x "collisionRadius"
    // percent of the window width around the collision anchor, else the box of the child
    // tagged -1000, else the node's own box.
    static engine::Rect getCollisionRect(engine::Node* node) {
        if (!node) return engine::Rect();
        const engine::Size size = node->getContentSize();
        auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
        if (properties && properties->hasProperty(NodeKitNames::CollisionRadius)) {
            const float radius = properties->getFloatProperty(NodeKitNames::CollisionRadius) *
                                 engine::Director::getInstance()->getWinSize().width / 100;
            const float anchorX = anchorOf(properties, NodeKitNames::CollisionAnchorX);
            const float anchorY = anchorOf(properties, NodeKitNames::CollisionAnchorY);
            const engine::Rect square(anchorX * size.width - radius, anchorY * size.height - radius,
                                      2 * radius, 2 * radius);
            return engine::RectApplyAffineTransform(square, node->getNodeToWorldTransform());
        }
        if (engine::Node* box = node->getChildByTag(kCollisionBoxTag)) {
            const engine::Size boxSize = box->getContentSize();
            return engine::RectApplyAffineTransform(engine::Rect(0, 0, boxSize.width, boxSize.height),
                                                    box->getNodeToWorldTransform());
        }
        return engine::RectApplyAffineTransform(engine::Rect(0, 0, size.width, size.height),
                                                node->getNodeToWorldTransform());
    }

    // Whether the collision rectangles meet; never when the second one is empty.
    bool checkCollision(engine::Node* a, engine::Node* b) const {
        if (!a || !b) return false;
        const engine::Rect first = getCollisionRect(a);
        const engine::Rect second = getCollisionRect(b);
        if (second.size.width == 0 || second.size.height == 0) return false;
        return first.intersectsRect(second);
    }

protected:
    static constexpr int kCollisionBoxTag = -1000;

    // The view controller of the node's layout, or null.
    KZViewController* getController() {
        KZLayer* root = KZLayer::getRootView(this);
        return root ? root->getViewController() : nullptr;
    }

private:
    static float anchorOf(const CCBDynamicProperties* properties, const char* name) {
        return properties->hasProperty(name) ? properties->getFloatProperty(name) : 0.5f;
    }

    bool m_touchRegistered = false;
};
