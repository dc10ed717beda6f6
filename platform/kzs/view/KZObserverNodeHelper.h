#pragma once

#include <string>

namespace engine {
class Dictionary;
class Node;
class Ref;
}  // namespace engine

namespace KZS {
struct NotificationData;
}

class CCBDynamicProperties;

// The observer support of a layout node (a node that is also a CCBDynamicProperties):
// every property named "on" + a notification name subscribes the node to that name, and
// the property's comma-separated action list runs when it is posted. Items, by ending:
// "name.notification" posts name from the view controller; "name.selfNotification" hands
// name only to the descendants of the node that observe it; "file.mp3" plays a sound,
// "file.mp3.loop" plays it looping; "file.plist" starts particles while the node is
// visible; "key.text" shows the payload's value under key on a label node; anything else
// runs the timeline of that name around the node. A node with the bool "addressedOnly"
// hears only the posts whose payload "toolId" is its own "toolId".
//
// Subscriptions use the node itself (its engine::Node address) as the observer, so
// NotificationCenter::removeObserver(node) ends them; the node does that when it leaves.
// Every payload handed to onNotification carries "notificationId".
class KZObserverNodeHelper {
public:
    KZObserverNodeHelper();
    virtual ~KZObserverNodeHelper();

    virtual void onNotification(const KZS::NotificationData& data);
    virtual void RunNotifyAction(const std::string& text);
    virtual void RunSelfNotifyAction(const std::string& text, engine::Node* node);
    virtual void RunSoundAction(const std::string& text, bool loop);
    virtual void RunParticlesAction(const std::string& text);
    // Runs the timeline text for the notification name.
    virtual void RunAnimationAction(const std::string& name, const std::string& text, engine::Node* node);
    // Posts name with a copy of the dictionary (or a new one) holding "notificationId".
    virtual void postNotification(const std::string& name, engine::Ref* object,
                                  engine::Dictionary* dictionary);

    // Subscribes the node to the notifications its "on" properties name.
    void onEnterTransitionDidFinish();
    // Whether the node and all its ancestors are visible.
    bool checkIfVisible(engine::Node* node);
    // Runs the timeline through the node's view controller, in the document around node;
    // the payload's "notificationId" becomes the timeline's notification.
    void runAnimation(const std::string& name, engine::Dictionary* dictionary, engine::Node* node);

    // The payload with "notificationId" set to name: the same dictionary when it already
    // holds one, else an autoreleased copy (or a new one for none).
    static engine::Dictionary* payloadNamed(const std::string& name, engine::Dictionary* dictionary);

protected:
    engine::Node* getObserverNode();
    CCBDynamicProperties* getObserverProperties();

private:
    bool isAddressedToMe(const KZS::NotificationData& data);
    void runAction(const std::string& item, const engine::Dictionary* payload);
    void showText(const engine::Dictionary* payload, const std::string& key);

    // The node the subscriptions were made for; they end with the helper at the latest.
    const void* m_observerKey = nullptr;
};
