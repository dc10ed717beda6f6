/*
 * Routes a touch from its beginning to its end. touchBegan offers it to the touchables under it
 * and records a claim under the touch's id; touchMoved looks the claim up, and finishTouch removes
 * it for both an end and a cancellation. Trackers and observers are told after the owner in each
 * phase. Claims retain the touch but not the node, and the lists hold plain pointers, so a node
 * must be unregistered before it is destroyed. Handlers may change the lists, which is why they
 * are copied or checked again around callbacks.
 */
#include "kzs/view/KZTouchDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/touch/Touch.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/Alert.h"
#include "kzs/view/KZDraggableNodeInterface.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZNodeTouchObserverInterface.h"
#include "kzs/view/KZSwipeableNodeInterface.h"
#include "kzs/view/KZTouchableToolInterface.h"
#include "kzs/view/KZViewController.h"

namespace {

template <typename T>
bool contains(const std::vector<T*>& items, const T* item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

// Null and repeated registrations are dropped, so a node registered twice still hears a touch
// once.
template <typename T>
void addOnce(std::vector<T*>& items, T* item) {
    if (item && !contains(items, item)) items.push_back(item);
}

// Registers node once when it is of the kind the list holds; anything else is the caller's fault.
template <typename Kind>
void addOnceIfOfKind(std::vector<engine::Node*>& nodes, engine::Node* node) {
    // The lists store plain nodes, so this test is what lets the later casts to the same interface
    // go unchecked. A null node fails it too.
    const bool ofKind = dynamic_cast<Kind*>(node) != nullptr;
    QX_ASSERT(ofKind);
    if (ofKind) addOnce(nodes, node);
}

template <typename T>
void remove(std::vector<T*>& items, const T* item) {
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
}

// A running node can still be hidden by an ancestor, so both conditions are needed.
bool isOnStage(const engine::Node* node) {
    return node->isRunning() && KZLayer::isVisibleIncludingParents(node);
}

bool isUnder(const engine::Node* node, const engine::Touch* touch) {
    return node->hitTest(touch->getLocation());
}

engine::Node* topAncestor(engine::Node* node) {
    while (node && node->getParent()) node = node->getParent();
    return node;
}

// Numbers the nodes in the order they are drawn: children of negative z-order before
// their parent, the others after it.
void numberInDrawOrder(const engine::Node* node, std::unordered_map<const engine::Node*, int>& order,
                       int& next) {
    // Needs the children in ascending z-order, since the first loop stops at the first one that is
    // not negative. With children at -1, 0 and 2, the child at -1 gets 0, the parent 1, and the
    // other two 2 and 3.
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        numberInDrawOrder(children[i], order, next);
    order[node] = next++;
    for (; i < children.size(); ++i) numberInDrawOrder(children[i], order, next);
}

// The dictionary setters take the value first and the key second. "toolId" is present just for
// nodes that name a tool, so listeners must cope without it.
void postBackInPlace(engine::Node* node) {
    static const std::string name = "tool.backInPlace";
    KZS::NotificationData data;
    data.dictionary = engine::Dictionary::create();
    data.dictionary->setString(name, "notificationId");
    data.dictionary->setObject(node, "toolObj");
    if (auto* tool = dynamic_cast<KZTouchableToolInterface*>(node))
        data.dictionary->setString(tool->getToolId(), "toolId");
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, nullptr);
}

}  // namespace

KZTouchDispatcher::KZTouchDispatcher(KZViewController& controller) : m_controller(controller) {}

KZTouchDispatcher::~KZTouchDispatcher() {
    // Gives back the retain that claimTouch took for each claim still open.
    for (auto& entry : m_claims) entry.second.touch->release();
}

void KZTouchDispatcher::registerTouchableNode(engine::Node* node) {
    addOnceIfOfKind<KZTouchableNodeInterface>(m_touchables, node);
}

void KZTouchDispatcher::unregisterTouchableNode(engine::Node* node) {
    remove(m_touchables, node);
    // The node gets no touchCancelled and is not sent home. The touch itself goes on, and watchers
    // hear the rest of it with a null owner.
    forgetClaimsOf(node);
}

void KZTouchDispatcher::registerSwipeableNode(engine::Node* node) {
    addOnceIfOfKind<KZSwipeableNodeInterface>(m_swipeables, node);
}

void KZTouchDispatcher::unregisterSwipeableNode(engine::Node* node) { remove(m_swipeables, node); }

void KZTouchDispatcher::registerTrackingNode(engine::Node* node) {
    addOnceIfOfKind<KZTouchableNodeInterface>(m_trackers, node);
}

void KZTouchDispatcher::unregisterTrackingNode(engine::Node* node) { remove(m_trackers, node); }

void KZTouchDispatcher::registerNodeTouchObserver(KZNodeTouchObserverInterface* observer) {
    addOnce(m_observers, observer);
}

void KZTouchDispatcher::unregisterNodeTouchObserver(KZNodeTouchObserverInterface* observer) {
    remove(m_observers, observer);
}

bool KZTouchDispatcher::isTouchableNodeRegistered(const engine::Node* node) const {
    return contains(m_touchables, node);
}

bool KZTouchDispatcher::isNodeTouchObserverRegistered(const KZNodeTouchObserverInterface* observer) const {
    return contains(m_observers, observer);
}

void KZTouchDispatcher::touchBegan(engine::Touch* touch, engine::Event* event) {
    if (!touch) return;
    // An id that is still claimed belongs to a touch whose end was not delivered. Cancelling it
    // first lets the old owner finish, and keeps the new claim from overwriting the old one and
    // losing its retained touch.
    if (m_claims.count(touch->getID()))
        finishTouch(m_claims.at(touch->getID()).touch, event, Phase::Cancelled);
    engine::Node* owner = claimTouch(touch, event);
    tellWatchers(owner, touch, event, Phase::Began);
}

void KZTouchDispatcher::touchMoved(engine::Touch* touch, engine::Event* event) {
    if (!touch) return;
    engine::Node* owner = getTouchOwner(touch);
    // A locked tool keeps its claim and still hears the end; just the moves are held back.
    if (owner && !m_controller.isToolLocked(owner))
        m_claims.at(touch->getID()).touchable->touchMoved(touch, event);
    tellSwipeables(touch, event);
    // The owner is looked up again because the handlers above may have unregistered it, which
    // drops its claim.
    tellWatchers(getTouchOwner(touch), touch, event, Phase::Moved);
}

void KZTouchDispatcher::touchEnded(engine::Touch* touch, engine::Event* event) {
    if (touch) finishTouch(touch, event, Phase::Ended);
}

void KZTouchDispatcher::touchCancelled(engine::Touch* touch, engine::Event* event) {
    if (touch) finishTouch(touch, event, Phase::Cancelled);
}

void KZTouchDispatcher::cancelAllTouches() {
    // Starts from the first claim on each pass, because finishTouch erases the claim and the
    // handlers it calls may remove others. Receivers get a null event here.
    while (!m_claims.empty()) {
        engine::Touch* touch = m_claims.begin()->second.touch;
        // finishTouch releases the claim's retain before it tells the watchers, so this extra one
        // keeps the touch alive for them.
        touch->retain();
        finishTouch(touch, nullptr, Phase::Cancelled);
        touch->release();
    }
}

engine::Node* KZTouchDispatcher::getTouchOwner(const engine::Touch* touch) const {
    if (!touch) return nullptr;
    auto it = m_claims.find(touch->getID());
    return it == m_claims.end() ? nullptr : it->second.node;
}

bool KZTouchDispatcher::isAnyToolBeingDragged() const {
    // A draggable counts from the moment it claims a touch, even before the first move.
    return std::any_of(m_claims.begin(), m_claims.end(), [](const auto& entry) {
        return dynamic_cast<KZDraggableNodeInterface*>(entry.second.node) != nullptr;
    });
}

std::vector<engine::Node*> KZTouchDispatcher::candidatesUnder(const engine::Touch* touch) const {
    std::vector<engine::Node*> candidates;
    for (engine::Node* node : m_touchables) {
        if (isOnStage(node) && isUnder(node, touch)) candidates.push_back(node);
    }
    std::unordered_map<const engine::Node*, int> order;
    int next = 0;
    // Numbering starts at the top of the tree rather than at the controller's view, so registered
    // nodes elsewhere in the same tree are ranked as well. It is redone for each new touch because
    // the tree may have changed.
    if (engine::Node* root = topAncestor(m_controller.getView())) numberInDrawOrder(root, order, next);
    // Nodes outside the numbered tree rank -1 and are asked last. A higher number is drawn later
    // and asked earlier: of nodes numbered 3 and 7, 7 comes first. The stable sort keeps
    // registration order among equal ranks.
    auto rank = [&order](const engine::Node* node) {
        auto it = order.find(node);
        return it == order.end() ? -1 : it->second;
    };
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&rank](const engine::Node* a, const engine::Node* b) { return rank(a) > rank(b); });
    return candidates;
}

engine::Node* KZTouchDispatcher::claimTouch(engine::Touch* touch, engine::Event* event) {
    for (engine::Node* node : candidatesUnder(touch)) {
        // The touchBegan of a candidate asked earlier may have unregistered this one.
        if (!contains(m_touchables, node)) continue;
        auto* touchable = dynamic_cast<KZTouchableNodeInterface*>(node);
        if (!touchable->touchBegan(touch, event)) continue;
        if (!contains(m_touchables, node)) return nullptr;  // it left while taking the touch
        touch->retain();
        m_claims[touch->getID()] = Claim{touch, node, touchable};
        // Stops a return home still under way from an earlier drag, which would otherwise pull the
        // node away from the finger. The unlock and the notification at the end of that return are
        // dropped with it.
        node->stopActionByTag(KZAutoStopCollidingActions::MOVE_ACTION_TAG);
        return node;
    }
    return nullptr;
}

void KZTouchDispatcher::finishTouch(engine::Touch* touch, engine::Event* event, Phase phase) {
    engine::Node* owner = nullptr;
    auto it = m_claims.find(touch->getID());
    if (it != m_claims.end()) {
        // The claim is copied and erased before the owner is called, so a handler that unregisters
        // the node or cancels all touches does not find it and finish the touch twice.
        Claim claim = it->second;
        m_claims.erase(it);
        owner = claim.node;
        if (phase == Phase::Ended)
            claim.touchable->touchEnded(touch, event);
        else
            claim.touchable->touchCancelled(touch, event);
        // The owner may have unregistered itself in its handler; the pointer is just compared
        // here, not followed, until that is ruled out.
        if (contains(m_touchables, owner)) sendHome(owner);
        claim.touch->release();
    }
    // Reached for unowned touches too, with a null owner.
    tellWatchers(owner, touch, event, phase);
}

void KZTouchDispatcher::tellWatchers(engine::Node* owner, engine::Touch* touch, engine::Event* event,
                                     Phase phase) {
    // Walks a copy so that handlers can register and unregister freely. The check against the live
    // list skips nodes removed meanwhile, and nodes added meanwhile wait for the next event.
    const std::vector<engine::Node*> trackers = m_trackers;
    for (engine::Node* node : trackers) {
        if (!contains(m_trackers, node)) continue;
        auto* tracker = dynamic_cast<KZTouchableNodeInterface*>(node);
        switch (phase) {
            case Phase::Began:
                // The answer is ignored: a tracker cannot take the touch.
                tracker->touchBegan(touch, event);
                break;
            case Phase::Moved:
                tracker->touchMoved(touch, event);
                break;
            case Phase::Ended:
                tracker->touchEnded(touch, event);
                break;
            case Phase::Cancelled:
                tracker->touchCancelled(touch, event);
                break;
        }
    }
    const std::vector<KZNodeTouchObserverInterface*> observers = m_observers;
    for (KZNodeTouchObserverInterface* observer : observers) {
        if (!contains(m_observers, observer)) continue;
        switch (phase) {
            case Phase::Began:
                observer->nodeTouchBegan(owner, touch, event);
                break;
            case Phase::Moved:
                observer->nodeTouchMoved(owner, touch, event);
                break;
            case Phase::Ended:
                observer->nodeTouchEnded(owner, touch, event);
                break;
            case Phase::Cancelled:
                observer->nodeTouchCancelled(owner, touch, event);
                break;
        }
    }
}

void KZTouchDispatcher::tellSwipeables(engine::Touch* touch, engine::Event* event) {
    const std::vector<engine::Node*> swipeables = m_swipeables;
    for (engine::Node* node : swipeables) {
        if (!contains(m_swipeables, node) || !isOnStage(node)) continue;
        // The cast relies on registerSwipeableNode having refused nodes of another kind.
        dynamic_cast<KZSwipeableNodeInterface*>(node)->touchMoved(touch, event, isUnder(node, touch));
    }
}

void KZTouchDispatcher::sendHome(engine::Node* node) {
    auto* draggable = dynamic_cast<KZDraggableNodeInterface*>(node);
    if (!draggable) return;
    // Removes an earlier move with the same tag, so that two moves do not compete for the
    // position.
    node->stopActionByTag(KZAutoStopCollidingActions::MOVE_ACTION_TAG);
    // The target is read once, as the return starts. Unlocking and the notification follow in
    // sequence after the move, so a node caught again on its way home gets neither until a later
    // return completes.
    engine::Action* move =
        engine::Sequence::create(engine::MoveTo::create(RETURN_DURATION, draggable->getDynamicPoint(0)),
                                 engine::CallFunc::create([node, draggable] {
                                     draggable->unlock();
                                     postBackInPlace(node);
                                 }));
    move->setTag(KZAutoStopCollidingActions::MOVE_ACTION_TAG);
    node->runAction(move);
}

void KZTouchDispatcher::forgetClaimsOf(const engine::Node* node) {
    // Goes through all claims, since one node may own several touches at once.
    for (auto it = m_claims.begin(); it != m_claims.end();) {
        if (it->second.node == node) {
            it->second.touch->release();
            it = m_claims.erase(it);
        } else {
            ++it;
        }
    }
}
