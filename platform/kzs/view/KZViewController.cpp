/*
 * Runs one screen: it reads layouts, keeps the root view, and ties touches, timelines and sub
 * layers together. readLayout is the common entry for files; it registers their animation
 * managers, and whoever discards the result must take them out again. Layers loaded later are
 * attached at once or wait in m_pendingLayers for a scheduler run, with their auto-play timelines
 * held back until then. Touch calls pass straight to the dispatcher, and timeline calls go through
 * the animation registry. Finished timelines are announced as notifications and may lead to the
 * idle animation.
 */
#include "kzs/view/KZViewController.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Scheduler.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/nodes/Sprite.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/view/CcbCompoundReader.h"
#include "kzs/view/KZAnimationRegistry.h"
#include "kzs/view/KZCCBAnimationManager.h"
#include "kzs/view/KZEditBox.h"
#include "kzs/view/KZObserverNodeHelper.h"
#include "kzs/view/KZSubLayer.h"
#include "kzs/view/KZTimelineSoundPlayer.h"
#include "kzs/view/KZTouchDispatcher.h"

namespace {

// Together with the controller as target, these keys identify its scheduled callbacks, so one can
// be withdrawn without disturbing the others.
const std::string kApplyAfterTransActionsKey = "KZViewController.applyAfterTransActions";
const std::string kAttachPendingLayersKey = "KZViewController.attachPendingLayers";
const std::string kCancelAllTouchesKey = "KZViewController.cancelAllTouches";

// Answers an empty string for a null node and for one without layout properties, so callers need
// no separate test for either.
std::string propertyText(engine::Node* node, const std::string& name) {
    auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
    return properties ? properties->getStringProperty(name) : std::string();
}

// Puts ", " between items: "a" and "b" give "a, b", and an empty list gives an empty string.
std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
    return text;
}

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

}  // namespace

// Nothing else need hold the parent or the layer while they wait, so the entry retains both. Code
// that takes an entry out of m_pendingLayers must release both.
struct KZViewController::PendingLayer {
    engine::Node* parent;  // retained
    KZLayer* layer;        // retained
    int zOrder;
};

KZViewController::KZViewController()
    : m_handle(std::make_shared<KZViewController* const>(this)),
      m_library(engine::NodeLoaderLibrary::createWithEngineLoaders()),
      m_touches(std::make_unique<KZTouchDispatcher>(*this)),
      m_animations(std::make_unique<KZAnimationRegistry>(this)) {
    // Balanced by the release in the destructor.
    m_library->retain();
    KZTimelineSoundPlayer::install();
}

KZViewController::~KZViewController() {
    // The scheduled callbacks capture this, so they must be gone before the members are torn down.
    scheduler()->unscheduleAllForTarget(this);
    // Layers still waiting are given up without being attached.
    for (PendingLayer& pending : m_pendingLayers) {
        pending.parent->release();
        pending.layer->release();
    }
    m_animations->clear();
    // Clears the view's pointer back to this controller as well as releasing it, because others
    // may keep the view alive longer.
    setView(nullptr);
    m_library->release();
}

bool KZViewController::initWithCcbNamed(const std::string& file) {
    // The flag keeps the loaders from being registered again when another file is read into the
    // same controller.
    if (!m_loadersRegistered) {
        m_loadersRegistered = true;
        registerCcbNodeLoaders();
    }
    engine::Node* root = readLayout(file);
    auto* view = dynamic_cast<KZLayer*>(root);
    if (!view) {
        if (root) {
            qxLog(kLogError, "QX", "KZViewController: the root of %s is not a layer", file.c_str());
            // readLayout has already registered the managers of this tree, so they must be
            // withdrawn when the root is refused. The current view stays as it was.
            m_animations->removeUnder(root);
        }
        return false;
    }
    setView(view);
    // Stops an auto-play timeline that reading may have started, so that canAutoPlayLayer decides
    // whether it runs.
    holdAutoPlay(view);
    if (canAutoPlayLayer(view)) autoPlayLayer(view);
    return true;
}

KZLayer* KZViewController::getView() { return m_view; }

void KZViewController::setView(KZLayer* view) {
    if (view == m_view) return;
    // The new view is retained before the old one is released, in case the old one holds the last
    // reference to it.
    if (view) view->retain();
    if (m_view) {
        m_view->setTouchEnabled(false);
        // Another controller may have taken over the old view by now; its pointer must then be
        // left alone.
        if (m_view->getViewController() == this) m_view->setViewController(nullptr);
        m_view->release();
    }
    m_view = view;
    if (!m_view) return;
    m_view->setViewController(this);
    // Applies the stored setting, so a setTouchEnabled call made before there was a view still
    // takes effect.
    m_view->setTouchEnabled(m_touchEnabled);
}

engine::NodeLoaderLibrary* KZViewController::getLibrary() const { return m_library; }

void KZViewController::registerCcbNodeLoaders() {}

void KZViewController::onEnter() {}

void KZViewController::onEnterTransitionDidFinish() {
    // Left to the scheduler instead of being called here, so the work runs outside the transition
    // callback.
    scheduler()->schedule([this](float dt) { applyAfterTransActions(dt); }, this, 0, 0, 0, false,
                          kApplyAfterTransActionsKey);
}

void KZViewController::applyAfterTransActions(float) {}

void KZViewController::onExit() {
    // If the screen leaves before the scheduled call has run, the call is dropped.
    scheduler()->unschedule(kApplyAfterTransActionsKey, this);
    // Owners and watchers get a cancellation, so no claim on a touch outlasts the screen's time on
    // stage.
    cancelAllTouches();
}

void KZViewController::layerLoaded(KZSubLayer* layer) {
    const std::string name = propertyText(layer, "name");
    // The handler's name is built from the layer's own: a layer named "shop" calls
    // "shopLayerLoaded". Layers without a name are passed over.
    if (!name.empty()) callMenuHandlerNamed(name + "LayerLoaded", layer);
}

void KZViewController::layerUnloaded(KZSubLayer* layer) {
    const std::string name = propertyText(layer, "name");
    if (!name.empty()) callMenuHandlerNamed(name + "LayerUnloaded", layer);
}

void KZViewController::notifyDialogLoaded(bool) {}

bool KZViewController::canAutoPlayLayer(KZLayer*) { return true; }

bool KZViewController::notifyToolTouched(engine::Node*, const std::string&, bool) { return true; }

void KZViewController::notifyNodeEnterTransitionDidFinish(engine::Node*) {}

void KZViewController::notifyNodeExit(engine::Node*) {}

bool KZViewController::isToolLocked(engine::Node*) { return false; }

bool KZViewController::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    m_touches->touchBegan(touch, event);
    return true;  // the view follows every touch, so trackers and observers see its end
}

void KZViewController::ccTouchMoved(engine::Touch* touch, engine::Event* event) {
    m_touches->touchMoved(touch, event);
}

void KZViewController::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    m_touches->touchEnded(touch, event);
}

void KZViewController::ccTouchCancelled(engine::Touch* touch, engine::Event* event) {
    m_touches->touchCancelled(touch, event);
}

void KZViewController::setTouchEnabled(bool enabled) {
    // Remembered even when there is no view yet; setView applies it later.
    m_touchEnabled = enabled;
    if (m_view) m_view->setTouchEnabled(enabled);
}

bool KZViewController::isTouchEnabled() const { return m_touchEnabled; }

void KZViewController::setMultiTouchEnabled(bool enabled) { m_multiTouchEnabled = enabled; }

bool KZViewController::isMultiTouchEnabled() const { return m_multiTouchEnabled; }

void KZViewController::registerTouchableNode(engine::Node* node) { m_touches->registerTouchableNode(node); }

void KZViewController::unregisterTouchableNode(engine::Node* node) {
    m_touches->unregisterTouchableNode(node);
}

void KZViewController::registerSwipeableNode(engine::Node* node) { m_touches->registerSwipeableNode(node); }

void KZViewController::unregisterSwipeableNode(engine::Node* node) {
    m_touches->unregisterSwipeableNode(node);
}

void KZViewController::registerTrackingNode(engine::Node* node) { m_touches->registerTrackingNode(node); }

void KZViewController::unregisterTrackingNode(engine::Node* node) { m_touches->unregisterTrackingNode(node); }

void KZViewController::registerNodeTouchObserver(KZNodeTouchObserverInterface* observer) {
    m_touches->registerNodeTouchObserver(observer);
}

void KZViewController::unregisterNodeTouchObserver(KZNodeTouchObserverInterface* observer) {
    m_touches->unregisterNodeTouchObserver(observer);
}

void KZViewController::cancelAllTouches() { m_touches->cancelAllTouches(); }

void KZViewController::delayedCancelAllTouches(float delay) {
    // The destructor withdraws the call if the controller goes away before the delay is over.
    scheduler()->schedule([this](float) { cancelAllTouches(); }, this, 0, 0, delay, false,
                          kCancelAllTouchesKey);
}

bool KZViewController::isAnyToolBeingDragged() const { return m_touches->isAnyToolBeingDragged(); }

KZTouchDispatcher& KZViewController::getTouchDispatcher() { return *m_touches; }

// The shared pointer behind this handle belongs to the controller, so a holder can find out that
// the controller is gone before following the pointer.
std::weak_ptr<KZViewController* const> KZViewController::getHandle() const { return m_handle; }

KZLayer* KZViewController::tryLoadLayer(engine::Node* parent, const std::string& file, int zOrder, bool,
                                        bool async) {
    if (!parent) return nullptr;
    // The file is read right away even for an async load; what async defers is attaching the
    // layer. The unnamed flag has no effect here.
    KZLayer* layer = newLayer(file, false, false);
    if (!layer) return nullptr;
    // Keeps the timelines still until attach has put the layer under its parent.
    holdAutoPlay(layer);
    if (!async) {
        attach(parent, layer, zOrder);
        return layer;
    }
    // Held until attachPendingLayers or cancelPendingLayers releases them. Meanwhile the caller
    // gets a layer that has no parent yet.
    parent->retain();
    layer->retain();
    m_pendingLayers.push_back(PendingLayer{parent, layer, zOrder});
    // Layers queued before the callback runs share this key, and one run attaches all that are
    // waiting by then.
    scheduler()->schedule([this](float dt) { attachPendingLayers(dt); }, this, 0, 0, 0, false,
                          kAttachPendingLayersKey);
    return layer;
}

bool KZViewController::tryUnloadLayer(engine::Node* parent, const std::string& name) {
    if (!parent) return false;
    // Drops every waiting layer of that name under this parent, whereas the loop below unloads
    // just the first attached one. Either is enough for true.
    bool unloaded = cancelPendingLayers([&](const PendingLayer& pending) {
        return pending.parent == parent && propertyText(pending.layer, "name") == name;
    });
    for (engine::Node* child : parent->getChildren()) {
        if (propertyText(child, "name") != name) continue;
        // Removing the child changes the list being walked, so the method must return straight
        // after it.
        unloadLayer(child);
        return true;
    }
    return unloaded;
}

void KZViewController::unloadLayer(engine::Node* layer) {
    if (!layer) return;
    // A layer still waiting to be attached is never attached.
    if (cancelPendingLayers([layer](const PendingLayer& pending) { return pending.layer == layer; })) return;
    // Removal from the parent may drop the last reference, yet the registry still needs the layer
    // to find the managers under it.
    layer->retain();
    layer->removeFromParentAndCleanup(true);
    // Comes after the removal, so the managers are still registered while the layer's exit
    // handlers run.
    m_animations->removeUnder(layer);
    layer->release();
}

// Both flags are ignored here; the file is read before the call returns.
engine::Node* KZViewController::loadNode(const std::string& file, bool, bool) { return readLayout(file); }

KZLayer* KZViewController::newLayer(const std::string& file, bool preload, bool async) {
    engine::Node* node = loadNode(file, preload, async);
    auto* layer = dynamic_cast<KZLayer*>(node);
    // A missing file gives a null node and has already been logged by readLayout. This branch
    // handles a file that was read but has the wrong kind of root, whose managers must be
    // withdrawn.
    if (node && !layer) {
        qxLog(kLogError, "QX", "KZViewController: the root of %s is not a layer", file.c_str());
        m_animations->removeUnder(node);
    }
    return layer;
}

bool KZViewController::isLayerPending(const engine::Node* layer) const {
    for (const PendingLayer& pending : m_pendingLayers) {
        if (pending.layer == layer) return true;
    }
    return false;
}

void KZViewController::autoPlayLayer(engine::Node* layer) {
    for (KZCCBAnimationManager* manager : m_animations->under(layer)) {
        const std::string& name = manager->getAutoPlaySequenceName();
        // A timeline already running is left alone rather than started over.
        if (!name.empty() && !manager->isRunning(name)) manager->runAnimationsForSequenceNamed(name);
    }
}

std::string KZViewController::listOfAllSubLayers() {
    engine::Array* layers = engine::Array::create();
    KZLayer::getChildrenOfType<KZSubLayer>(layers, m_view);
    std::vector<std::string> names;
    for (engine::Ref* object : layers->objects()) {
        auto* layer = static_cast<KZSubLayer*>(static_cast<engine::Node*>(object));
        const std::string name = layer->getStringProperty("name");
        // A layer without a name is listed by the file it was read from.
        names.push_back(name.empty() ? layer->getCcbiFilename() : name);
    }
    return joined(names);
}

void KZViewController::cleanupAllEditBoxesInView() {
    engine::Array* boxes = engine::Array::create();
    KZLayer::getChildrenOfType<KZEditBox>(boxes, m_view);
    for (engine::Ref* object : boxes->objects()) dynamic_cast<KZEditBox*>(object)->endEditing();
}

// Looks downwards from the node and ignores its ancestors. Opacity counts for sprites alone, and a
// node with children is seen through at least one of them: a container whose one child is a sprite
// of opacity 0 is not seen.
bool KZViewController::isNodeSeen(engine::Node* node) const {
    if (!node || !node->isVisible() || node->getScaleX() == 0 || node->getScaleY() == 0) return false;
    if (dynamic_cast<engine::Sprite*>(node) && node->getOpacity() == 0) return false;
    if (node->getChildren().empty()) return true;
    for (engine::Node* child : node->getChildren()) {
        if (isNodeSeen(child)) return true;
    }
    return false;
}

void KZViewController::notify(const std::string& name, engine::Dictionary* dictionary) {
    KZS::NotificationData data;
    data.dictionary = dictionary;
    // The controller is passed as the sender, so listeners can tell screens apart.
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, this);
}

// The result says whether a handler was found, not what it did.
bool KZViewController::callMenuHandlerNamed(const std::string& name, engine::Node* node) {
    const MenuHandler handler = getMenuHandler(name);
    if (!handler) return false;
    handler(node);
    return true;
}

void KZViewController::runAnimation(const std::string& name, engine::Node* node, bool tween) {
    // Several layouts may have a timeline of the same name, so the one around the node is
    // preferred. Without a node, or without a match there, the registry's own choice for the name
    // is used.
    KZCCBAnimationManager* manager = node ? m_animations->findAround(node, name) : nullptr;
    if (!manager) manager = m_animations->find(name);
    if (!manager) {
        qxLog(kLogTrace, "QX", "KZViewController: no timeline named %s", name.c_str());
        return;
    }
    int& restarts = m_restartCounts[name];
    // Counts starts that interrupt the same timeline: the first start sets 0, a second while it
    // runs 1, a third 2. A start when it is not running sets 0 again. This has to be worked out
    // before the new start, which would make the timeline count as running.
    restarts = manager->isRunning(name) ? restarts + 1 : 0;
    animationWillStart(name);
    if (tween) {
        manager->runAnimationsForSequenceNamedTweenDuration(name, TWEEN_DURATION);
    } else {
        manager->runAnimationsForSequenceNamed(name);
    }
}

void KZViewController::stopAnimationIfRunning(const std::string& name) {
    // Every manager is checked, since more than one may be running a timeline of this name.
    for (KZCCBAnimationManager* manager : m_animations->managers()) {
        if (manager->isRunning(name)) manager->stopAnimation();
    }
}

bool KZViewController::isAnimationRunning(const std::string& name) {
    for (KZCCBAnimationManager* manager : m_animations->managers()) {
        if (manager->isRunning(name)) return true;
    }
    return false;
}

bool KZViewController::hasAnimation(const std::string& name) { return m_animations->find(name) != nullptr; }

engine::Node* KZViewController::getLayerForAnimation(const std::string& name) {
    KZCCBAnimationManager* manager = m_animations->find(name);
    return manager ? manager->getRootNode() : nullptr;
}

KZCCBAnimationManager* KZViewController::getAnimationManager(const std::string& key) {
    return m_animations->get(key);
}

std::vector<std::string> KZViewController::getAnimationManagerKeys() { return m_animations->keys(); }

void KZViewController::unregisterAnimationManager(engine::Node* node) { m_animations->removeUnder(node); }

std::string KZViewController::getAnimationsRunningOnLayerAsString(engine::Node* layer) {
    std::vector<std::string> running;
    for (KZCCBAnimationManager* manager : m_animations->under(layer)) {
        if (!manager->getRunningSequenceName().empty()) running.push_back(manager->getRunningSequenceName());
    }
    return joined(running);
}

bool KZViewController::resetCollidingAnimations(const std::string& name, engine::Node* layer,
                                                bool checkOnly) {
    bool collided = false;
    for (KZCCBAnimationManager* manager : m_animations->under(layer)) {
        // Copied, so the name stays usable whatever the reset does to the manager's state.
        const std::string running = manager->getRunningSequenceName();
        // A collision is a manager that has the wanted timeline but is playing another. If it has
        // "in" and "out" and plays "out", asking for "in" answers true and resets "out", unless
        // checkOnly is set. Idle managers and those already playing the wanted one are skipped.
        if (!manager->hasSequence(name) || running.empty() || running == name) continue;
        collided = true;
        if (!checkOnly) manager->resetAnimations(running, false);
    }
    return collided;
}

bool KZViewController::isAnimationOverwhelmed(const std::string& name) const {
    auto it = m_restartCounts.find(name);
    // A timeline without an entry was not started since the counts were last cleared, or has
    // completed, and so is not overwhelmed.
    return it != m_restartCounts.end() && it->second >= OVERWHELMING_RESTARTS;
}

std::string KZViewController::notificationForAnimation(const std::string& name) const {
    auto it = m_animationNotifications.find(name);
    // An empty string stands for no notification set.
    return it == m_animationNotifications.end() ? std::string() : it->second;
}

void KZViewController::setNotificationForAnimation(const std::string& animation,
                                                   const std::string& notification) {
    m_animationNotifications[animation] = notification;
}

void KZViewController::notifyAnimation(const std::string& suffix, KZCCBAnimationManager*,
                                       const std::string& sequence, engine::Dictionary* dictionary) {
    // The sequence "open" with the suffix ".end" is posted as "open.end".
    const std::string name = sequence + suffix;
    // Works on a copy, so the caller's dictionary does not gain the "notificationId" entry.
    engine::Dictionary* payload = dictionary ? dictionary->copy() : engine::Dictionary::create();
    payload->setString(name, "notificationId");
    notify(name, payload);
}

void KZViewController::setPendingIdleAnimation(const std::string& name) { m_pendingIdleAnimation = name; }

const std::string& KZViewController::getPendingIdleAnimation() const { return m_pendingIdleAnimation; }

void KZViewController::clearForceAnimationRules() {
    // Forgets the pending idle animation and the restart counts; the notifications set for
    // animations are kept.
    m_pendingIdleAnimation.clear();
    m_restartCounts.clear();
}

void KZViewController::completedAnimationSequenceNamed(KZCCBAnimationManager* manager,
                                                       const std::string& name) {
    // A timeline that reached its end was not cut short, so its restart count begins anew.
    m_restartCounts.erase(name);
    notifyAnimation(".end", manager, name, nullptr);
    animationDidComplete(name);
    // Checked last, because the notification or the completion call above may have started another
    // timeline, and the idle one must not start over it.
    if (!isAnyAnimationRunning()) runIdleAnimation();
}

void KZViewController::animationWillStart(const std::string&) {}

void KZViewController::animationDidComplete(const std::string&) {}

bool KZViewController::runIdleAnimation() { return false; }

engine::Node* KZViewController::readLayout(const std::string& file) {
    if (!engine::FileUtils::getInstance()->isFileExist(file)) {
        qxLog(kLogTrace, "QX", "KZViewController: no layout file %s", file.c_str());
        return nullptr;
    }
    CcbCompoundReader reader(m_library);
    // The controller is passed as the owner of the layout being read.
    engine::Node* root = reader.readNodeWithOwner(file, this, false, false);
    if (!root) return nullptr;
    // Registered before the root's type is known, so a caller that rejects the root has to call
    // removeUnder for it.
    for (engine::AnimationManager* manager : reader.getAnimationManagers()) m_animations->add(manager);
    auto* layer = dynamic_cast<KZLayer*>(root);
    // A layer that received a controller while being read keeps it.
    if (layer && !layer->getViewController()) layer->setViewController(this);
    return root;
}

bool KZViewController::cancelPendingLayers(const std::function<bool(const PendingLayer&)>& matches) {
    bool cancelled = false;
    for (auto it = m_pendingLayers.begin(); it != m_pendingLayers.end();) {
        if (!matches(*it)) {
            ++it;
            continue;
        }
        // The registry looks the managers up by layer, so this has to come before the release,
        // which may destroy the layer.
        m_animations->removeUnder(it->layer);
        it->parent->release();
        it->layer->release();
        it = m_pendingLayers.erase(it);
        cancelled = true;
    }
    return cancelled;
}

void KZViewController::attachPendingLayers(float) {
    std::vector<PendingLayer> due;
    // Attaching can run handlers that queue further layers. Swapping the list out first keeps this
    // loop's list unchanged, and the new ones wait for a later run.
    due.swap(m_pendingLayers);
    for (PendingLayer& pending : due) {
        attach(pending.parent, pending.layer, pending.zOrder);
        pending.parent->release();
        pending.layer->release();
    }
}

void KZViewController::attach(engine::Node* parent, KZLayer* layer, int zOrder) {
    // Adding comes first, so a layer whose parent is on stage has entered it before its auto-play
    // timelines begin.
    parent->addChild(layer, zOrder);
    if (canAutoPlayLayer(layer)) autoPlayLayer(layer);
}

void KZViewController::holdAutoPlay(engine::Node* layer) {
    for (KZCCBAnimationManager* manager : m_animations->under(layer)) {
        // Stops a manager just when its auto-play timeline is the one running; other timelines go
        // on.
        if (manager->isRunning(manager->getAutoPlaySequenceName())) manager->stopAnimation();
    }
}

void KZViewController::announceSubLayer(KZSubLayer* layer, bool loaded) {
    if (loaded) {
        layerLoaded(layer);
    } else {
        layerUnloaded(layer);
    }
    // The dialog notice follows the layer's own handler, for loading and unloading alike.
    if (layer->getBoolProperty("isPopupDialog")) notifyDialogLoaded(loaded);
}

bool KZViewController::isAnyAnimationRunning() {
    for (KZCCBAnimationManager* manager : m_animations->managers()) {
        // Timelines under a root that is off stage are not counted, so a detached or waiting layer
        // does not hold back the idle animation.
        if (manager->getRootNode()->isRunning() && !manager->getRunningSequenceName().empty()) return true;
    }
    return false;
}
