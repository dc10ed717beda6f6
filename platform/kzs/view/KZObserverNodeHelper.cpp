/*
 * Turns a layout node's "on" properties into subscriptions and runs their action lists when a
 * notification arrives. After the enter transition each such property subscribes a callback. The
 * callback drops posts addressed elsewhere, puts the heard name into the payload as
 * "notificationId" and calls onNotification, which finds the list again by that name and hands its
 * items to runAction. The item's ending picks a sound, particles, a text, a layer, an unload, a
 * further notification or a timeline. The helper reaches its node and properties by casting
 * itself.
 */
#include "kzs/view/KZObserverNodeHelper.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/nodes/Label.h"
#include "kzs/CMService.h"
#include "kzs/NotificationCenter.h"
#include "kzs/view/AudioEngineInterface.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZGlow.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZViewController.h"

namespace {

// Cut off to get the name to subscribe to, and put back to find the action list: "onBuy" hears
// "Buy".
const std::string kObserverPrefix = "on";
const std::string kAddressedOnly = "addressedOnly";
const std::string kToolId = "toolId";

// The size test comes first because the unsigned subtraction would wrap for a text shorter than
// the suffix.
bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Call it only once endsWith has held: for a text shorter than the suffix the length would wrap
// and the text come back whole.
std::string withoutSuffix(const std::string& text, const std::string& suffix) {
    return text.substr(0, text.size() - suffix.size());
}

KZViewController* controllerOf(engine::Node* node) {
    KZLayer* root = KZLayer::getRootView(node);
    return root ? root->getViewController() : nullptr;
}

// A dialog's loader node: the layout becomes a layer under the node.
void loadLayerBelow(engine::Node* node, const std::string& file) {
    if (KZViewController* controller = controllerOf(node))
        controller->tryLoadLayer(node, file, 0, false, false);
}

// A dialog closing itself; its controller hears the layer's unload.
void unloadSelf(engine::Node* node) {
    if (KZViewController* controller = controllerOf(node)) controller->unloadLayer(node);
}

int playEffect(const std::string& path, bool loop) {
    // m_audioEngine, when set, takes the place of the engine's own player. The id returned belongs
    // to whichever of the two played the sound.
    if (CCBDynamicProperties::m_audioEngine)
        return CCBDynamicProperties::m_audioEngine->playEffect(path.c_str(), loop ? 1000 : 1, 0);
    return static_cast<int>(engine::AudioEngine::getInstance()->playEffect(path, loop));
}

}  // namespace

KZObserverNodeHelper::KZObserverNodeHelper() = default;

KZObserverNodeHelper::~KZObserverNodeHelper() {
    // Inside this destructor the cast in getObserverNode no longer finds the node, so the stored
    // address is what ends the subscriptions, whose callbacks hold a bare this.
    if (m_observerKey) KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(m_observerKey);
}

// Runs the action list that belongs to the payload's "notificationId". For a payload named "Buy"
// and the property onBuy = "coin.mp3,Glow" it plays coin.mp3 and runs the timeline Glow. Without a
// dictionary or a name nothing runs, so callers have to name the payload first.
void KZObserverNodeHelper::onNotification(const KZS::NotificationData& data) {
    CCBDynamicProperties* properties = getObserverProperties();
    if (!properties || !data.dictionary) return;
    const std::string notification = data.dictionary->valueForKey("notificationId");
    if (notification.empty()) return;
    // An item may unload the node: it stays alive until its list has run.
    engine::Node* node = getObserverNode();
    if (node) node->retain();
    for (const std::string& item : properties->getStringsProperty(kObserverPrefix + notification, ','))
        runAction(item, data.dictionary);
    if (node) node->release();
}

// Starts a fresh payload with just the node's text, so values from the notification that triggered
// the action are not passed on.
void KZObserverNodeHelper::RunNotifyAction(const std::string& text) {
    engine::Node* node = getObserverNode();
    KZViewController* controller = controllerOf(node);
    if (!controller) return;
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setString(KZGlow::textOfNode(node), "node");
    controller->notify(text, payload);
}

// Calls the listeners directly instead of through NotificationCenter, so "addressedOnly" is not
// consulted and their lists have run by the time this returns. They share one dictionary, with the
// text of the sending node under "node".
void KZObserverNodeHelper::RunSelfNotifyAction(const std::string& text, engine::Node* node) {
    engine::Array* listeners = KZLayer::getChildrenWithProperty(node, kObserverPrefix + text);
    if (!listeners) return;
    KZS::NotificationData data;
    data.dictionary = payloadNamed(text, nullptr);
    data.dictionary->setString(KZGlow::textOfNode(node), "node");
    for (engine::Ref* listener : listeners->objects()) {
        if (auto* helper = dynamic_cast<KZObserverNodeHelper*>(listener)) helper->onNotification(data);
    }
}

void KZObserverNodeHelper::RunSoundAction(const std::string& text, bool loop) {
    CCBDynamicProperties* properties = getObserverProperties();
    const std::string path = KZS::CMService::lookForFile(text);
    if (!properties || path.empty()) return;
    const int effectId = playEffect(path, loop);
    // A negative id counts as not played, so there is no sound to remember.
    if (effectId >= 0) properties->addSound(path, effectId);
}

void KZObserverNodeHelper::RunParticlesAction(const std::string& text) {
    engine::Node* node = getObserverNode();
    CCBDynamicProperties* properties = getObserverProperties();
    const std::string path = KZS::CMService::lookForFile(text);
    // Visibility is tested when the action runs; a hidden node skips its particles rather than
    // delaying them.
    if (!properties || path.empty() || !checkIfVisible(node)) return;
    CCBDynamicProperties::runParticles(path, node, properties->getBoolProperty("standaloneParticles"),
                                       properties->getBoolProperty("freeParticles"));
}

void KZObserverNodeHelper::RunAnimationAction(const std::string& name, const std::string& text,
                                              engine::Node* node) {
    // The payload holds the name alone, which is enough for runAnimation to tie the timeline to
    // the notification.
    runAnimation(text, payloadNamed(name, nullptr), node);
}

void KZObserverNodeHelper::postNotification(const std::string& name, engine::Ref* object,
                                            engine::Dictionary* dictionary) {
    KZS::NotificationData data;
    // Copied because the name is written into it: the caller's dictionary stays as it was and can
    // be posted again under another name.
    data.dictionary = dictionary ? dictionary->copy() : engine::Dictionary::create();
    data.dictionary->setString(name, "notificationId");
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, object);
}

void KZObserverNodeHelper::onEnterTransitionDidFinish() {
    engine::Node* node = getObserverNode();
    CCBDynamicProperties* properties = getObserverProperties();
    if (!node || !properties) return;
    KZS::NotificationCenter* center = KZS::NotificationCenter::sharedNotificationCenter();
    // Stored before the first subscription, so the destructor can undo whatever the loop adds.
    m_observerKey = node;
    for (const std::string& property : properties->getPropertiesByPrefix(kObserverPrefix)) {
        const std::string notification = property.substr(kObserverPrefix.size());
        // A property called just "on" names no notification.
        if (notification.empty()) continue;
        center->removeObserver(node, notification);  // a second entry must not subscribe twice
        center->addObserver(notification, node,
                            [this](const std::string& name, const KZS::NotificationData& data) {
                                if (!isAddressedToMe(data)) return;
                                // The data is const and may be shared with other observers, so the
                                // named dictionary goes into a copy.
                                KZS::NotificationData named = data;
                                named.dictionary = payloadNamed(name, data.dictionary);
                                onNotification(named);
                            });
    }
}

// Siblings that share the names they hear (the places of a shelf) tell what is meant for
// each by the payload's "toolId".
bool KZObserverNodeHelper::isAddressedToMe(const KZS::NotificationData& data) {
    CCBDynamicProperties* properties = getObserverProperties();
    if (!properties->getBoolProperty(kAddressedOnly)) return true;
    // An addressed node ignores a post without a dictionary. With its own "toolId" at "7" it hears
    // a payload with "7" and drops one with "8".
    return data.dictionary && data.dictionary->valueForKey(kToolId) == properties->getStringProperty(kToolId);
}

bool KZObserverNodeHelper::checkIfVisible(engine::Node* node) {
    return KZLayer::isVisibleIncludingParents(node);
}

void KZObserverNodeHelper::runAnimation(const std::string& name, engine::Dictionary* dictionary,
                                        engine::Node* node) {
    // The controller comes from the helper's own node; the node passed in just tells the
    // controller where to play.
    KZViewController* controller = controllerOf(getObserverNode());
    if (!controller) return;
    const std::string notification = dictionary ? dictionary->valueForKey("notificationId") : std::string();
    // Set before the start, so the controller knows the notification when the timeline begins.
    if (!notification.empty()) controller->setNotificationForAnimation(name, notification);
    controller->runAnimation(name, node, false);
}

engine::Dictionary* KZObserverNodeHelper::payloadNamed(const std::string& name,
                                                       engine::Dictionary* dictionary) {
    // A payload passed on from another notification still names that one: the name heard wins.
    if (dictionary && dictionary->valueForKey("notificationId") == name) return dictionary;
    // Hearing "Close" with a payload still named "Open" gives a copy named "Close"; the sender's
    // dictionary keeps "Open".
    engine::Dictionary* payload = dictionary ? dictionary->copy() : engine::Dictionary::create();
    payload->setString(name, "notificationId");
    return payload;
}

// The helper is not itself a Node: the cast goes across to another base of the full object and
// gives null when there is none.
engine::Node* KZObserverNodeHelper::getObserverNode() { return dynamic_cast<engine::Node*>(this); }

CCBDynamicProperties* KZObserverNodeHelper::getObserverProperties() {
    return dynamic_cast<CCBDynamicProperties*>(this);
}

// Sorts an item by its ending. The endings exclude one another: "Buy.selfNotification" does not
// end in ".notification" because of the capital N, and "coin.mp3.loop" does not end in ".mp3".
// What matches none is taken as a timeline name, a misspelt ending included, so a new ending has
// to be tested before that last line.
void KZObserverNodeHelper::runAction(const std::string& item, const engine::Dictionary* payload) {
    static const std::string notifySuffix = ".notification";
    static const std::string selfNotifySuffix = ".selfNotification";
    static const std::string loopSuffix = ".mp3.loop";
    static const std::string textSuffix = ".text";
    if (item.empty()) return;
    if (endsWith(item, textSuffix)) return showText(payload, withoutSuffix(item, textSuffix));
    if (endsWith(item, notifySuffix)) return RunNotifyAction(withoutSuffix(item, notifySuffix));
    if (endsWith(item, selfNotifySuffix))
        return RunSelfNotifyAction(withoutSuffix(item, selfNotifySuffix), getObserverNode());
    // Just ".loop" is cut, so "coin.mp3.loop" plays the file "coin.mp3".
    if (endsWith(item, loopSuffix)) return RunSoundAction(withoutSuffix(item, ".loop"), true);
    if (endsWith(item, ".mp3")) return RunSoundAction(item, false);
    if (endsWith(item, ".plist")) return RunParticlesAction(item);
    if (endsWith(item, ".ccbi")) return loadLayerBelow(getObserverNode(), item);
    if (item == "self.unload") return unloadSelf(getObserverNode());
    RunAnimationAction(payload->valueForKey("notificationId"), item, getObserverNode());
}

void KZObserverNodeHelper::showText(const engine::Dictionary* payload, const std::string& key) {
    auto* label = dynamic_cast<engine::Label*>(getObserverNode());
    // A payload without the key leaves the label's text alone instead of blanking it.
    if (label && payload->objectForKey(key)) label->setString(payload->valueForKey(key));
}
