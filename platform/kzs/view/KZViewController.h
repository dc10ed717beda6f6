#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "kzs/view/CcbObject.h"

namespace engine {
class Dictionary;
class Event;
class Node;
class NodeLoaderLibrary;
class Touch;
}  // namespace engine

class KZAnimationRegistry;
class KZCCBAnimationManager;
class KZLayer;
class KZNodeTouchObserverInterface;
class KZSubLayer;
class KZTouchDispatcher;

// The base of every screen: binds the screen to its layout file (the controller owns the
// layouts it reads, so their outlets and selectors bind to it), hands the view's touches
// to the registered nodes, loads and unloads layers, posts notifications and runs the
// layout timelines of every layout it loaded.
//
// Layers: tryLoadLayer, loadNode and newLayer read a layout file (a missing file gives
// null, quietly). The first flag of each is a hint to load the layout's images ahead,
// which has nothing to do here; with the second, tryLoadLayer attaches the layer in the
// next frame (until then it is a pending layer). A layer that is attached asks
// canAutoPlayLayer before it plays its automatic timeline; autoPlayLayer plays it later.
// Sub-layers entering and leaving the stage call layerLoaded and layerUnloaded, then the
// menu handlers named after their "name" property + "LayerLoaded" / "LayerUnloaded";
// those with the bool property "isPopupDialog" also call notifyDialogLoaded.
//
// Timelines: runAnimation looks for the timeline in the layout around the node given, else
// in every layout loaded (those on stage first); the flag tweens the animated nodes from
// where they are to the timeline's start. When a timeline ends, completedAnimationSequenceNamed
// posts its name + ".end", calls animationDidComplete and, when no timeline runs any
// more, runIdleAnimation.
class KZViewController : public engine::Ref, public CcbObject {
public:
    static constexpr float TWEEN_DURATION = 0.25f;
    // Restarts of a running timeline after which it counts as overwhelmed.
    static constexpr int OVERWHELMING_RESTARTS = 3;

    KZViewController();
    ~KZViewController() override;

    // Reads the layout file (after registerCcbNodeLoaders, once) and makes its root the view;
    // false, with the view unchanged, when it cannot be read or its root is not a KZLayer.
    virtual bool initWithCcbNamed(const std::string& file);
    virtual KZLayer* getView();
    void setView(KZLayer* view);  // retained
    engine::NodeLoaderLibrary* getLibrary() const;
    virtual void registerCcbNodeLoaders();

    // Stage hooks, called by the view.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    // Called once in the frame after the enter transition finished.
    virtual void applyAfterTransActions(float dt);
    virtual void onExit();
    virtual void layerLoaded(KZSubLayer* layer);
    virtual void layerUnloaded(KZSubLayer* layer);
    virtual void notifyDialogLoaded(bool loaded);
    virtual bool canAutoPlayLayer(KZLayer* layer);

    // Node hooks: the touch gate every touchable node asks first, and its stage changes.
    virtual bool notifyToolTouched(engine::Node* node, const std::string& toolId, bool isCategory);
    virtual void notifyNodeEnterTransitionDidFinish(engine::Node* node);
    virtual void notifyNodeExit(engine::Node* node);
    // A locked tool can be touched but is not moved by its touch.
    virtual bool isToolLocked(engine::Node* node);

    // Touches of the view.
    virtual bool ccTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void ccTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void ccTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void ccTouchCancelled(engine::Touch* touch, engine::Event* event);
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const;
    void setMultiTouchEnabled(bool enabled);
    bool isMultiTouchEnabled() const;
    void registerTouchableNode(engine::Node* node);
    void unregisterTouchableNode(engine::Node* node);
    void registerSwipeableNode(engine::Node* node);
    void unregisterSwipeableNode(engine::Node* node);
    void registerTrackingNode(engine::Node* node);
    void unregisterTrackingNode(engine::Node* node);
    void registerNodeTouchObserver(KZNodeTouchObserverInterface* observer);
    void unregisterNodeTouchObserver(KZNodeTouchObserverInterface* observer);
    void cancelAllTouches();
    void delayedCancelAllTouches(float delay);
    bool isAnyToolBeingDragged() const;
    KZTouchDispatcher& getTouchDispatcher();
    // What layers hold to reach this controller; it empties when the controller goes.
    std::weak_ptr<KZViewController* const> getHandle() const;

    // Layers.
    KZLayer* tryLoadLayer(engine::Node* parent, const std::string& file, int zOrder, bool preload,
                          bool async);
    // Removes the child of parent whose "name" property is name (or that pending layer).
    bool tryUnloadLayer(engine::Node* parent, const std::string& name);
    // Removes the layer (with cleanup), or cancels it while it waits to be attached.
    void unloadLayer(engine::Node* layer);
    // A layout's root, read and kept (its timelines registered) but not attached; autoreleased.
    engine::Node* loadNode(const std::string& file, bool preload, bool async);
    KZLayer* newLayer(const std::string& file, bool preload, bool async);
    bool isLayerPending(const engine::Node* layer) const;
    void autoPlayLayer(engine::Node* layer);
    // The names of the sub-layers under the view, ", " between them.
    std::string listOfAllSubLayers();
    // Ends text entry in every edit box under the view.
    void cleanupAllEditBoxesInView();
    // Whether the node shows anything: visible, not scaled to nothing, not a transparent
    // sprite, and without children or with a child that is seen.
    bool isNodeSeen(engine::Node* node) const;

    // Posts the name with the payload (null allowed), the controller as sender.
    void notify(const std::string& name, engine::Dictionary* dictionary = nullptr);
    // Calls the menu handler of that name with the node; false when there is none.
    bool callMenuHandlerNamed(const std::string& name, engine::Node* node);

    // Timelines.
    virtual void runAnimation(const std::string& name, engine::Node* node, bool tween);
    void stopAnimationIfRunning(const std::string& name);
    bool isAnimationRunning(const std::string& name);
    bool hasAnimation(const std::string& name);
    engine::Node* getLayerForAnimation(const std::string& name);
    KZCCBAnimationManager* getAnimationManager(const std::string& key);
    std::vector<std::string> getAnimationManagerKeys();
    void unregisterAnimationManager(engine::Node* node);
    // The timelines running in the layouts at or under layer, ", " between them.
    std::string getAnimationsRunningOnLayerAsString(engine::Node* layer);
    // Timelines in the layouts under layer that would be replaced by name (they run in the
    // manager that holds name); unless checkOnly, they are reset. Answers whether any was.
    bool resetCollidingAnimations(const std::string& name, engine::Node* layer, bool checkOnly);
    bool isAnimationOverwhelmed(const std::string& name) const;
    std::string notificationForAnimation(const std::string& name) const;
    void setNotificationForAnimation(const std::string& animation, const std::string& notification);
    // Posts the sequence's name + suffix with a copy of the payload holding "notificationId".
    void notifyAnimation(const std::string& suffix, KZCCBAnimationManager* manager,
                         const std::string& sequence, engine::Dictionary* dictionary);
    void setPendingIdleAnimation(const std::string& name);
    const std::string& getPendingIdleAnimation() const;
    // Forgets the pending idle animation and the restart counts of the overwhelmed test.
    void clearForceAnimationRules();

    virtual void completedAnimationSequenceNamed(KZCCBAnimationManager* manager, const std::string& name);
    virtual void animationWillStart(const std::string& name);
    virtual void animationDidComplete(const std::string& name);
    virtual bool runIdleAnimation();

protected:
    bool m_multiTouchEnabled = false;

private:
    struct PendingLayer;

    engine::Node* readLayout(const std::string& file);
    void attachPendingLayers(float dt);
    // Drops the pending layers that match; whether there was one.
    bool cancelPendingLayers(const std::function<bool(const PendingLayer&)>& matches);
    void attach(engine::Node* parent, KZLayer* layer, int zOrder);
    void holdAutoPlay(engine::Node* layer);
    void announceSubLayer(KZSubLayer* layer, bool loaded);
    bool isAnyAnimationRunning();
    friend class KZSubLayer;

    std::shared_ptr<KZViewController* const> m_handle;
    engine::NodeLoaderLibrary* m_library;
    KZLayer* m_view = nullptr;
    bool m_loadersRegistered = false;
    bool m_touchEnabled = true;
    std::unique_ptr<KZTouchDispatcher> m_touches;
    std::unique_ptr<KZAnimationRegistry> m_animations;
    std::vector<PendingLayer> m_pendingLayers;
    std::map<std::string, std::string> m_animationNotifications;
    std::map<std::string, int> m_restartCounts;
    std::string m_pendingIdleAnimation;
};
