#pragma once

#include <map>
#include <vector>

namespace engine {
class Event;
class Node;
class Touch;
}  // namespace engine

class KZNodeTouchObserverInterface;
class KZTouchableNodeInterface;
class KZViewController;

// Hands a screen's touches to the nodes registered with its view controller. A touch
// begins on the registered touchable nodes under it that are on stage and visible, the
// top-most (last drawn) first; the first whose touchBegan answers true owns the touch and
// alone gets its moves (none while the controller reports it a locked tool), its end or
// its cancellation. Swipeable nodes hear every move with whether the touch is over them;
// tracking nodes and node-touch observers hear every touch and never own one. A draggable
// owner goes back to its place when its touch ends or is cancelled.
//
// Registrations may change while a touch is handed out: a node unregistered during a
// delivery hears nothing more of it.
class KZTouchDispatcher {
public:
    static constexpr float RETURN_DURATION = 0.2f;

    explicit KZTouchDispatcher(KZViewController& controller);
    ~KZTouchDispatcher();
    KZTouchDispatcher(const KZTouchDispatcher&) = delete;
    KZTouchDispatcher& operator=(const KZTouchDispatcher&) = delete;

    void registerTouchableNode(engine::Node* node);
    void unregisterTouchableNode(engine::Node* node);
    void registerSwipeableNode(engine::Node* node);
    void unregisterSwipeableNode(engine::Node* node);
    void registerTrackingNode(engine::Node* node);
    void unregisterTrackingNode(engine::Node* node);
    void registerNodeTouchObserver(KZNodeTouchObserverInterface* observer);
    void unregisterNodeTouchObserver(KZNodeTouchObserverInterface* observer);
    bool isTouchableNodeRegistered(const engine::Node* node) const;
    bool isNodeTouchObserverRegistered(const KZNodeTouchObserverInterface* observer) const;

    void touchBegan(engine::Touch* touch, engine::Event* event);
    void touchMoved(engine::Touch* touch, engine::Event* event);
    void touchEnded(engine::Touch* touch, engine::Event* event);
    void touchCancelled(engine::Touch* touch, engine::Event* event);
    // Cancels every owned touch for its owner, the tracking nodes and the observers.
    void cancelAllTouches();

    engine::Node* getTouchOwner(const engine::Touch* touch) const;  // null when none owns it
    // Whether a draggable node owns a touch.
    bool isAnyToolBeingDragged() const;

private:
    struct Claim {
        engine::Touch* touch;  // retained
        engine::Node* node;
        KZTouchableNodeInterface* touchable;
    };
    enum class Phase { Began, Moved, Ended, Cancelled };

    std::vector<engine::Node*> candidatesUnder(const engine::Touch* touch) const;
    engine::Node* claimTouch(engine::Touch* touch, engine::Event* event);
    void finishTouch(engine::Touch* touch, engine::Event* event, Phase phase);
    void tellWatchers(engine::Node* owner, engine::Touch* touch, engine::Event* event, Phase phase);
    void tellSwipeables(engine::Touch* touch, engine::Event* event);
    void sendHome(engine::Node* node);
    void forgetClaimsOf(const engine::Node* node);

    KZViewController& m_controller;
    std::vector<engine::Node*> m_touchables;
    std::vector<engine::Node*> m_swipeables;
    std::vector<engine::Node*> m_trackers;
    std::vector<KZNodeTouchObserverInterface*> m_observers;
    std::map<int, Claim> m_claims;
};
