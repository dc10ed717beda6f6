/*
 * Supplies what draggable tools share: following the finger, locks, notifications, analytics and
 * consumption. start() runs when the enter transition has finished and fetches the model; until
 * then m_model is null and tools count as unknown. A drag goes through touchBegan(), touchMoved()
 * and touchEnded(), but releasing the exclusive lock is left to the concrete tool or to onExit().
 * Exclusive locks live in a static set of ids, group locks in the shared CVarsContainer, so both
 * reach beyond the single tool.
 */
#pragma once

#include <set>
#include <string>

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Dictionary.h"
#include "engine/touch/Touch.h"
#include "kzs/NotificationCenter.h"
#include "kzs/view/CVarsContainer.h"
#include "kzs/view/KZDraggableNodeInterface.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZViewController.h"
#include "nativeLayers/kzView/ToolControllerInterface.h"
#include "nativeLayers/kzView/ToolNames.h"
#include "nodes/KZTouchableNodeT.h"

namespace Nuzzlepod {

// A care tool the player drags: it follows the finger, keeps tools with the same
// exclusive-drag id (and tools of its move-lock group) from being dragged at the same
// time, announces its events with category copies and analytics, and consumes itself in
// the model through the scene controller. The concrete tools add a state machine.
template <typename B>
class KZGenericToolNodeT : public KZTouchableNodeT<B>, public KZDraggableNodeInterface {
public:
    static constexpr float REACTION_DELAY = 1.5f;

    // Cancels a reaction still waiting in the scheduler; its lambda holds this and would otherwise
    // run on a destroyed tool.
    ~KZGenericToolNodeT() override { this->unscheduleAllCallbacks(); }

    void onEnterTransitionDidFinish() override {
        KZTouchableNodeT<B>::onEnterTransitionDidFinish();
        start();
    }

    // Leaving the scene in the middle of a drag mustn't leave locks behind: both the exclusive id
    // and the group variable outlive this node.
    void onExit() override {
        KZTouchableNodeT<B>::onExit();
        stop();
        unlock();
        lockGroupMoveLock(false);
    }

    std::string getToolId() override { return this->getStringProperty(ToolNames::ToolId); }

    bool isCategory() override { return KZTouchableNodeT<B>::isCategory(); }

    virtual bool isExclusiveDrag() {
        return this->hasProperty(ToolNames::IsExclusiveDrag) &&
               this->getBoolProperty(ToolNames::IsExclusiveDrag);
    }

    // The first property present decides, from the most specific to the plain tool id. Tools with
    // different tool ids can thus exclude one another by sharing one of the first two.
    std::string getToolIdForExclusiveDrag() {
        if (this->hasProperty(ToolNames::ExclusiveDragToolId))
            return this->getStringProperty(ToolNames::ExclusiveDragToolId);
        if (this->hasProperty(ToolNames::ToolButtonId))
            return this->getStringProperty(ToolNames::ToolButtonId);
        return getToolId();
    }

    // An exclusive tool may always enter, since touchBegan() has already settled the contest for
    // its id. Any other tool is kept out while an exclusive one holds the same id.
    virtual bool canEnterTarget() {
        return isExclusiveDrag() || !lockedToolIds().count(getToolIdForExclusiveDrag());
    }

    // Tests the locks before the base sees the touch, so a refused touch has no side effects here.
    // If two exclusive tools share an id, the second is refused until the first calls unlock().
    bool touchBegan(engine::Touch* touch, engine::Event* event) override {
        if (isExclusiveDrag() && lockedToolIds().count(getToolIdForExclusiveDrag())) return false;
        if (m_locked) return false;
        if (!KZTouchableNodeT<B>::touchBegan(touch, event)) return false;
        this->postNotification(GlobalConstants::Notifications::ToolTouchBegan, nullptr, nullptr);
        // Must happen before the first move, while the tool still stands at its resting place.
        fixHomePosition();
        if (isExclusiveDrag()) lock();
        return true;
    }

    // Adds the finger's movement instead of jumping to the finger, which keeps the grip: a tool at
    // (100, 50) with a delta of (5, -3) goes to (105, 47).
    void touchMoved(engine::Touch* touch, engine::Event*) override {
        this->setPosition(this->getPosition() + touch->getDelta());
    }

    // Only announces the release. It neither unlocks the tool nor sends it home;
    // KZExtractionToolNodeT, for one, unlocks when its machine goes idle.
    void touchEnded(engine::Touch*, engine::Event*) override {
        this->postNotification(GlobalConstants::Notifications::ToolTouchEnded, nullptr, nullptr);
    }

    void touchCancelled(engine::Touch*, engine::Event*) override {}

    // Sends the event through the base, then a copy under the tool's category, then analytics. In
    // category "food", "cured" also goes out as "food.cured", without the object. A tool without
    // an id stops after the base, and the idle event is kept out of analytics.
    void postNotifications(const std::string& event, engine::Ref* object,
                           engine::Dictionary* dictionary) override {
        KZTouchableNodeT<B>::postNotifications(event, object, dictionary);
        const std::string toolId = getToolId();
        if (toolId.empty()) return;
        const std::string category = toolCategory(toolId);
        if (!category.empty()) this->postNotification(category + "." + event, nullptr, dictionary);
        if (event != ToolNames::Idle) postAnalytics(event, toolId);
    }

    // The category copy keeps the object here and gets a suffix, as in "food.cured.specific". No
    // analytics are sent, so announcing one event to many targets isn't logged once per target.
    void postSpecificNotification(const std::string& event, engine::Ref* object,
                                  engine::Dictionary* dictionary) override {
        KZTouchableNodeT<B>::postSpecificNotification(event, object, dictionary);
        const std::string toolId = getToolId();
        if (toolId.empty()) return;
        const std::string category = toolCategory(toolId);
        if (!category.empty())
            this->postNotification(category + "." + event + ".specific", object, dictionary);
    }

    // Consumes count of the tool through the scene controller and announces it; the pet's
    // reaction follows a moment later.
    virtual void consumeTool(int count, engine::Dictionary* dictionary) {
        const std::string toolId = getToolId();
        if (ToolControllerInterface* controller = toolController()) controller->consumeTool(toolId, count);
        this->postNotification("tool.consumed", nullptr, dictionary);
        this->postNotification(toolId + ".consumed", nullptr, dictionary);
        postAnalytics("Tool_Consumed", toolId);
        if (m_model) sendGenericToolAnalytics(toolId);
        // The tool id is read again when the callback runs, and runReaction() does nothing if the
        // model or controller is missing or the controller lacks that animation.
        this->scheduleOnce([this](float dt) { runReaction(dt); }, REACTION_DELAY, "runReaction");
    }

    // The tool's reaction becomes the pet's next idle animation.
    virtual void runReaction(float) {
        if (!m_model) return;
        const std::string reaction = m_model->getToolReaction(getToolId());
        KZViewController* controller = this->getController();
        if (reaction.empty() || !controller || !controller->hasAnimation(reaction)) return;
        controller->setPendingIdleAnimation(reaction);
    }

    // A hook for tools that count spots; the base reports zero for both. The dictionary takes the
    // value first and the key second.
    virtual void sendDragGenericToolAnalytics(engine::Dictionary* data) {
        data->setString("0", "requiredSpots");
        data->setString("0", "deactiveSpots");
    }

    // Needs a model with its analytics switched on. A tool without a category is filed under the
    // current location, and one unknown to the model reports a balance of 0. A negative count
    // marks the item as "ART": -1 gives "ART", while 0 or 5 gives "CONSUMABLE".
    virtual void sendGenericToolAnalytics(const std::string& toolId) {
        if (!m_model || !m_model->isDeltaDnaActive()) return;
        std::string category = toolCategory(toolId);
        const int count = isKnownTool(toolId) ? m_model->getToolCount(toolId) : 0;
        if (category.empty()) {
            if (ToolControllerInterface* controller = toolController())
                category = controller->getCurrentLocation();
        }
        engine::Dictionary* data = engine::Dictionary::create();
        data->setString("itemActioned", "eventName");
        data->setString(toolId, "itemName");
        data->setString(toolId, "itemID");
        data->setString(category, "itemType");
        data->setString(category, "roomName");
        data->setString(count < 0 ? "ART" : "CONSUMABLE", "itemClass");
        data->setString(std::to_string(count), "inventoryBalance");
        data->setString("Consumed", "itemAction");
        sendDragGenericToolAnalytics(data);
        post(ToolNames::LogComplexAnalyticsEvent, data);
    }

    // An override has to call this, or the model stays null and the group lock has no name.
    virtual void start() {
        if (ToolControllerInterface* controller = toolController())
            m_model = controller->getGameCharacter(true);
        if (this->hasProperty(ToolNames::GroupMoveLock))
            m_groupMoveLockName = this->getStringProperty(ToolNames::GroupMoveLock);
    }
    virtual void stop() {}

    // Index 1 is the point last stored by setTargetPosition(); every other index gives the home
    // position, which is taken from the current position if none is recorded yet.
    engine::Vec2 getDynamicPoint(int index) override {
        if (index == 1) return m_targetPosition;
        fixHomePosition();
        return m_homePosition;
    }
    void lock() override {
        m_locked = true;
        lockedToolIds().insert(getToolIdForExclusiveDrag());
    }
    void unlock() override {
        m_locked = false;
        lockedToolIds().erase(getToolIdForExclusiveDrag());
    }
    void untouch() override {}
    // Forgets the home position; the next touchBegan() or home query records wherever the tool
    // stands then.
    void resetBasePosition() override { m_homePosition = unsetPosition(); }

    bool isLocked() const { return m_locked; }

    // Comparing floats exactly works for the values lockGroupMoveLock() writes, 1 and 0. A tool
    // without a group name is never group-locked.
    bool isGroupMoveLocked() const {
        return !m_groupMoveLockName.empty() &&
               KZS::CVarsContainer::instance()->get(m_groupMoveLockName) == 1.0f;
    }
    void lockGroupMoveLock(bool locked) {
        if (m_groupMoveLockName.empty()) return;
        KZS::CVarsContainer::instance()->set(m_groupMoveLockName, locked ? 1.0f : 0.0f);
    }

    // The target's centre, in the space of the tool's parent.
    void setTargetPosition(engine::Node* tool, engine::Node* target) {
        // A missing node leaves the previously stored point in place.
        if (!tool || !target) return;
        const engine::Size size = target->getContentSize();
        // The centre is taken in the target's own space, (40, 20) for an 80 by 40 target, and goes
        // through world space because the two nodes may have different parents.
        const engine::Vec2 world = target->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        m_targetPosition = tool->getParent() ? tool->getParent()->convertToNodeSpace(world) : world;
    }

    // A null node, or one without dynamic properties, gives an empty string, so callers needn't
    // test first.
    std::string getTargetId(engine::Node* target) const {
        auto* properties = dynamic_cast<CCBDynamicProperties*>(target);
        return properties ? properties->getStringProperty(ToolNames::TargetId) : std::string();
    }

    // The fan-out of an event without object or payload.
    void postNotifications(const std::string& event) { postNotifications(event, nullptr, nullptr); }

protected:
    GameCharacterInterface* model() const { return m_model; }

    // The running scene controller as the tools see it, or null.
    ToolControllerInterface* toolController() {
        // A null controller, or one that doesn't implement the interface, gives null, so callers
        // must test the result.
        return dynamic_cast<ToolControllerInterface*>(this->getController());
    }

    // Only tools the model knows are asked about; an unknown id has no category and no count.
    bool isKnownTool(const std::string& toolId) const { return m_model && m_model->doesToolExists(toolId); }
    std::string toolCategory(const std::string& toolId) const {
        return isKnownTool(toolId) ? m_model->getToolCategory(toolId) : std::string();
    }

    static void post(const std::string& name, engine::Dictionary* payload) {
        KZS::NotificationData data;
        data.dictionary = payload;
        KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, nullptr);
    }

    void postPlotVisited(engine::Node* target) {
        engine::Dictionary* payload = engine::Dictionary::create();
        payload->setString(getToolId(), ToolNames::ToolId);
        payload->setObject(target, "targetNode");
        payload->setObject(this, "toolObj");
        post(ToolNames::PlotVisited, payload);
    }

private:
    // A static in a class template exists once per instantiation, so this set is shared by the
    // tools built over the same B.
    static std::set<std::string>& lockedToolIds() {
        static std::set<std::string> ids;
        return ids;
    }
    static engine::Vec2 unsetPosition() { return engine::Vec2(-1000, -1000); }

    // Records the position only while it's unset, so later drags keep the first home until
    // resetBasePosition().
    void fixHomePosition() {
        if (m_homePosition == unsetPosition()) m_homePosition = this->getPosition();
    }

    void postAnalytics(const std::string& event, const std::string& toolId) {
        engine::Dictionary* data = engine::Dictionary::create();
        data->setString(event, "eventName");
        data->setString(toolId, "Tool_ID");
        const std::string location = isKnownTool(toolId) ? m_model->getToolLocation(toolId) : std::string();
        // The location key is left out altogether when the tool is unknown or has no location.
        if (!location.empty()) data->setString(location, "Tool_Location");
        post(ToolNames::LogAnalyticsEvent, data);
    }

    engine::Vec2 m_homePosition = unsetPosition();
    engine::Vec2 m_targetPosition;
    bool m_locked = false;
    std::string m_groupMoveLockName;
    GameCharacterInterface* m_model = nullptr;
};

}  // namespace Nuzzlepod
