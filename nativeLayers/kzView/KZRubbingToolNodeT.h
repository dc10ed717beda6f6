/*
 * Turns a drag of the tool into cures. On pick-up the tool takes the group move lock, lists its
 * targets with their lives and counts those still alive; each move then updates the touch point
 * and drives m_machine, which is given this object as its RubbingControllInterface. Through that
 * interface isTouchingTarget() chooses m_lastVisitedTarget, which getTargetRemainingLife() and
 * handleTargetRub() rely on, so it has to come first. A life that runs out ends in cure(), and
 * consume() charges the drop from the pick-up count, either when the last target is cured or on
 * release.
 */
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/GlobalConstants.h"
#include "engine/base/Director.h"
#include "engine/nodes/Sprite.h"
#include "kzs/diagnostics/Alert.h"
#include "kzs/diagnostics/Log.h"
#include "nativeLayers/kzView/KZGenericToolNodeT.h"
#include "nativeLayers/kzView/NodeRef.h"
#include "nativeLayers/kzView/RubbingHelper.h"
#include "nativeLayers/kzView/ToolTargetIds.h"
#include "nativeLayers/kzView/statemachines/DirectRubbingStateMachine.h"

namespace Nuzzlepod {

// A tool that cures its targets by being rubbed over them. A target's life is its level
// times its sensitivity; every counted rub takes one unit, each stage boundary lowers the
// target's spot level, and when every target is cured the tool is consumed. The plain
// forms find their targets at every pick-up; the enhanced forms once, on entering.
template <typename B>
class KZRubbingToolNodeT : public KZGenericToolNodeT<B>,
                           public VarevoRazo::RubbingControllInterface,
                           public RubbingHelper {
public:
    // Rubs per level for a visible target that neither the model nor a rubbingSensitivity property
    // describes.
    static constexpr int DEFAULT_SENSITIVITY = 5;

    // m_machine is declared last, so the other fields are already initialised when it is handed
    // this object, and it is destroyed before them.
    KZRubbingToolNodeT() : m_machine(*this) {}

    void onEnterTransitionDidFinish() override {
        KZGenericToolNodeT<B>::onEnterTransitionDidFinish();
        // Touches are refused until the entering transition is over.
        m_touchEnabled = true;
    }

    void start() override {
        KZGenericToolNodeT<B>::start();
        m_machine.start();
    }

    // Stops new touches and moves only: touchEnded() does not check the flag, so a drag under way
    // still drops the tool and releases the lock.
    void untouch() override { m_touchEnabled = false; }

    bool touchBegan(engine::Touch* touch, engine::Event* event) override {
        if (!m_touchEnabled) return false;
        setTouchMovePoint(touch);
        // The group lock is asked first, so a refused touch leaves nothing behind.
        if (this->isGroupMoveLocked()) return false;
        if (!KZGenericToolNodeT<B>::touchBegan(touch, event)) return false;
        // Taken only after the base class accepts the touch, since a refused touch gets no
        // touchEnded() here to release it.
        this->lockGroupMoveLock(true);
        findTargetsAtPickUp();
        this->postNotifications(ToolNames::ToolPickedUp);
        for (const NodeRef& target : m_targets)
            this->postSpecificNotification(ToolNames::ToolPickedUp, target.get(), nullptr);
        // The baseline for consume(), so it has to follow the target search.
        m_spotsAtPickUp = totalRemainingSpots();
        m_allVisited = false;
        return true;
    }

    void touchMoved(engine::Touch* touch, engine::Event* event) override {
        if (!m_touchEnabled) return;
        setTouchMovePoint(touch);
        KZGenericToolNodeT<B>::touchMoved(touch, event);
        m_machine.toolMoved();
    }

    void touchEnded(engine::Touch* touch, engine::Event* event) override {
        KZGenericToolNodeT<B>::touchEnded(touch, event);
        this->postNotifications(ToolNames::ToolDropped);
        // The machine is released before consume(), so a cure made during the release would still
        // be counted.
        m_machine.toolReleased();
        // Once all targets are cured, cure() has already consumed; the pick-up count is unchanged,
        // so a second call would charge the same targets again.
        if (!m_allVisited) consume();
        this->lockGroupMoveLock(false);
        this->sendGenericToolAnalytics(this->getToolId());
        m_consumeAnyway = false;
    }

    // A cancelled touch is treated as a drop, so cures made so far are still charged; touches
    // blocked by untouch() are allowed again.
    void touchCancelled(engine::Touch* touch, engine::Event* event) override {
        m_touchEnabled = true;
        touchEnded(touch, event);
    }

    void sendDragGenericToolAnalytics(engine::Dictionary* data) override {
        // Both figures start from m_targetCount, which stays fixed while cure() shortens
        // m_targets. A target found at level 0 has no life and counts as deactive at once: four
        // found, one of them at level 0 and one cured, gives 4 - 2 = 2.
        data->setString(std::to_string(m_targetCount), "requiredSpots");
        data->setString(std::to_string(m_targetCount - totalRemainingSpots()), "deactiveSpots");
    }

    void notifyStateChange(VarevoRazo::DirectRubbingState::Enum state) override {
        if (state == VarevoRazo::DirectRubbingState::DirectOintmentIdle) {
            this->unlock();
            qxLog(kLogTrace, "QX", "RubbingDirect: Ointment idle");
            // Forgetting both targets makes the next contact post Enter again, even on the same
            // target.
            m_lastVisitedTarget = NodeRef();
            m_lastEnteredTarget = NodeRef();
        } else if (state == VarevoRazo::DirectRubbingState::DirectHoldingTool) {
            qxLog(kLogTrace, "QX", "RubbingDirect: tool moving");
        } else {
            assertion("RubbingDirect: Unhandled state");
        }
    }

    // The first on-stage target that passes isRubbingTarget() wins, so list order decides between
    // overlapping ones. Exit is posted once, when no listed target on stage collides any more;
    // colliding without rubbing returns false but keeps the contact open.
    bool isTouchingTarget() override {
        bool anyColliding = false;
        // A copy is walked, so the loop stays valid if m_targets changes during the calls.
        for (const NodeRef& target : std::vector<NodeRef>(m_targets)) {
            if (!target.isOnStage()) continue;
            const bool colliding = this->checkCollision(this, target.get());
            anyColliding = anyColliding || colliding;
            if (isRubbingTarget(m_touchPoint, target.get(), colliding)) {
                m_lastVisitedTarget = target;
                m_touching = true;
                return true;
            }
        }
        if (m_touching && !anyColliding) {
            this->postNotifications(ToolNames::Exit, m_lastVisitedTarget.get(), nullptr);
            m_touching = false;
            m_lastVisitedTarget = NodeRef();
            m_lastEnteredTarget = NodeRef();
        }
        return false;
    }

    int getTargetRemainingLife() override { return static_cast<int>(lifeOf(m_lastVisitedTarget)); }

    // Enter goes out when the target changes, not at every rub; sliding straight from one target
    // to another posts Enter for the second without an Exit for the first. Life above zero goes on
    // to the stage check, zero or less to cure().
    void handleTargetRub(int remaining) override {
        if (!m_lastVisitedTarget) return assertion("m_lastVisitedTarget");
        // The local copy keeps naming the same target if a notification below changes
        // m_lastVisitedTarget.
        const NodeRef target = m_lastVisitedTarget;
        const std::string targetId = this->getTargetId(target.get());
        if (target != m_lastEnteredTarget) {
            m_lastEnteredTarget = target;
            this->setTargetPosition(this, target.get());
            this->postNotifications(ToolNames::Enter, target.get(), nullptr);
            this->postNotification(this->getToolId() + "." + targetId + "." + ToolNames::Enter, nullptr,
                                   nullptr);
        }
        this->postNotifications("cure", target.get(), nullptr);
        postPlotActivated(target.get());
        m_remainingLife[target] = static_cast<float>(remaining);
        if (remaining > 0) return reachStage(target.get(), remaining);
        cure(target, targetId, remaining);
    }

    // The model's level wins when it knows the spot, then the node's own property. With neither, a
    // seen target has level 1 and an unseen one level 0, which keeps it out of m_remainingLife.
    int getRubbingLevel(engine::Node* target) const {
        const std::string id = this->getTargetId(target);
        if (isModelSpot(id)) return this->model()->getSpotLevel(id);
        return intProperty(target, "rubbingLevel", isNodeSeen(target) ? 1 : 0);
    }
    int getRubbingSensitivity(engine::Node* target) const {
        const std::string id = this->getTargetId(target);
        if (isModelSpot(id)) return this->model()->getSpotSensitivity(id);
        return intProperty(target, "rubbingSensitivity", isNodeSeen(target) ? DEFAULT_SENSITIVITY : 0);
    }
    // Changes model spots only; for other targets just the entry in m_remainingLife records
    // progress.
    void increaseRubbingLevel(engine::Node* target) const {
        const std::string id = this->getTargetId(target);
        if (isModelSpot(id)) this->model()->increaseSpotLevel(id);
    }
    void decreaseRubbingLevel(engine::Node* target) const {
        const std::string id = this->getTargetId(target);
        if (isModelSpot(id)) this->model()->decreaseSpotLevel(id);
    }

    // Targets with life left, fake ones left out.
    int totalRemainingSpots() const {
        int count = 0;
        for (const auto& entry : m_remainingLife) {
            if (entry.second > 0 && !boolProperty(entry.first.get(), "fakeTarget", false)) ++count;
        }
        return count;
    }

    // A node with children is seen only if at least one of them is, so a container of hidden parts
    // is not. Opacity counts for sprites alone, and a fully transparent sprite is unseen whatever
    // its children show. Parents are not examined.
    bool isNodeSeen(engine::Node* node) const {
        if (!node->isVisible() || node->getScaleX() == 0 || node->getScaleY() == 0) return false;
        if (dynamic_cast<engine::Sprite*>(node) && node->getOpacity() == 0) return false;
        const auto& children = node->getChildren();
        return children.empty() || std::any_of(children.begin(), children.end(),
                                               [this](engine::Node* child) { return isNodeSeen(child); });
    }

protected:
    // The plain forms search at every pick-up; the enhanced forms keep what they found on entering.
    virtual void findTargetsAtPickUp() { searchForTargets(); }

    // Finds the targets once, id by id (a node matching two ids is listed twice).
    void updateTargets() {
        clearTargets();
        const ToolTargetIds ids(this->getStringProperty(ToolNames::ToolTargetIds));
        for (const std::string& id : ids.ids()) {
            std::vector<NodeRef> found;
            // An empty id accepts every node that has a target id.
            collectTargets(KZLayer::getRootView(this), std::vector<std::string>{id}, id.empty(), found);
            // A node listed twice still has one life, as the map is keyed by node, and cure()
            // erases both listings.
            for (const NodeRef& node : found) addTarget(node);
        }
        m_targetCount = static_cast<int>(m_targets.size());
    }

private:
    static void assertion(const char* expression) {
        KZS::qx_assert("nativeLayers/kzView/RubbingToolController", __LINE__, expression);
    }

    void setTouchMovePoint(engine::Touch* touch) {
        // A touch at (100, 50) with a scale factor of 2 is stored as (200, 100), the point
        // isRubbingTarget() receives.
        m_touchPoint = touch->getLocation() * m_contentScaleFactor;
    }

    bool isModelSpot(const std::string& id) const { return this->model() && this->model()->spotExists(id); }

    static int intProperty(engine::Node* node, const char* name, int fallback) {
        auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
        return properties && properties->hasProperty(name) ? properties->getIntProperty(name) : fallback;
    }
    static bool boolProperty(engine::Node* node, const char* name, bool fallback) {
        auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
        return properties && properties->hasProperty(name) ? properties->getBoolProperty(name) : fallback;
    }

    // No entry means life 0: the target was below level 1 when listed, or no target is set.
    float lifeOf(const NodeRef& target) const {
        const auto entry = m_remainingLife.find(target);
        return entry == m_remainingLife.end() ? 0 : entry->second;
    }

    void clearTargets() {
        m_targets.clear();
        m_remainingLife.clear();
    }

    void addTarget(const NodeRef& node) {
        m_targets.push_back(node);
        const int level = getRubbingLevel(node.get());
        // Level 3 with sensitivity 5 gives life 15. A target below level 1 stays in m_targets but
        // gets no life.
        if (level >= 1) m_remainingLife[node] = static_cast<float>(level * getRubbingSensitivity(node.get()));
    }

    // The tree is walked again only when the last walk found nothing or the model's visual state
    // has changed; the on-stage test runs each time. Lives are rebuilt from the current levels, so
    // rubs short of a stage are lost between drags: a target at level 3 and sensitivity 5, rubbed
    // from 15 to 12, starts at 15 again.
    void searchForTargets() {
        clearTargets();
        GameCharacterInterface* model = this->model();
        const int visualState = model ? model->getVisualState() : 0;
        if (m_candidates.empty() || m_cachedVisualState != visualState) {
            m_candidates.clear();
            const ToolTargetIds ids(this->getStringProperty(ToolNames::ToolTargetIds));
            collectTargets(KZLayer::getRootView(this), ids.ids(), ids.anyTarget(), m_candidates);
            m_cachedVisualState = visualState;
        }
        for (const NodeRef& candidate : m_candidates) {
            if (candidate.isOnStage()) addTarget(candidate);
        }
        m_targetCount = static_cast<int>(m_targets.size());
    }

    static void collectTargets(engine::Node* node, const std::vector<std::string>& ids, bool anyTarget,
                               std::vector<NodeRef>& found) {
        // A tag below the limit hides the whole subtree, not just this node. A null root yields no
        // targets.
        if (!node || node->getTag() < ToolNames::SkippedSubtreeTagBelow) return;
        auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
        if (properties && properties->hasProperty(ToolNames::TargetId)) {
            const std::string id = properties->getStringProperty(ToolNames::TargetId);
            if (anyTarget || std::find(ids.begin(), ids.end(), id) != ids.end()) found.push_back(node);
        }
        for (engine::Node* child : node->getChildren()) collectTargets(child, ids, anyTarget, found);
    }

    void postPlotActivated(engine::Node* target) {
        engine::Dictionary* payload = engine::Dictionary::create();
        payload->setString(this->getToolId(), ToolNames::ToolId);
        payload->setObject(target, "targetNode");
        this->post(GlobalConstants::Notifications::PlotActivated, payload);
    }

    // With sensitivity 5, reaching 10 posts cure2 and reaching 5 posts cure1, while 12 leaves a
    // remainder of 2 and does nothing. The zero test guards the modulo and the division.
    void reachStage(engine::Node* target, int remaining) {
        const int sensitivity = getRubbingSensitivity(target);
        if (sensitivity == 0 || remaining % sensitivity != 0) return;
        const std::string stage = "cure" + std::to_string(remaining / sensitivity);
        this->postNotifications(stage, target, nullptr);
        qxLog(kLogTrace, "QX", "RubbingDirect: target stage %s", stage.c_str());
        decreaseRubbingLevel(target);
        increaseRubbingLevel(target);
        decreaseRubbingLevel(target);
    }

    void cure(const NodeRef& target, const std::string& targetId, int remaining) {
        // Asked before the level is lowered, since that may change whether the spot is active.
        if (isModelSpot(targetId) && this->model()->isSpotActive(targetId))
            this->postNotifications(ToolNames::Visit, target.get(), nullptr);
        decreaseRubbingLevel(target.get());
        m_remainingLife[target] = static_cast<float>(remaining);
        // Erasing ends further rubs on the target; one whose removableTarget is false stays listed
        // with no life left.
        if (boolProperty(target.get(), "removableTarget", true))
            m_targets.erase(std::remove(m_targets.begin(), m_targets.end(), target), m_targets.end());
        this->postNotifications("cure0", target.get(), nullptr);
        this->postNotification(targetId + ".cure0", nullptr, nullptr);
        qxLog(kLogTrace, "QX", "RubbingDirect: target stage %s", "cure0");
        // Lets consume() charge one even when the count did not drop, as after curing only a fake
        // target.
        if (this->model() && this->model()->isToolAlwaysConsumed(this->getToolId())) m_consumeAnyway = true;
        // The flag lets AllVisited go out once per drag, even if a target that stays listed is
        // rubbed again.
        if (!m_allVisited && totalRemainingSpots() == 0) {
            m_allVisited = true;
            this->postNotifications(ToolNames::AllVisited);
            consume();
            m_consumeAnyway = false;
        }
    }

    // Consumes the targets cured during the drag; a tool the model always consumes counts
    // at least one once it cured anything, and a count below one is never consumed.
    void consume() {
        const bool always = this->model() && this->model()->isToolAlwaysConsumed(this->getToolId());
        if (always || m_spotsAtPickUp >= 1) {
            // Picked up with 3 targets alive and 1 left, the tool is charged 2.
            const int cured = m_spotsAtPickUp - totalRemainingSpots();
            if (cured >= 1) {
                this->consumeTool(cured, nullptr);
                m_consumeAnyway = false;
            } else if (m_consumeAnyway) {
                this->consumeTool(1, nullptr);
                m_consumeAnyway = false;
            }
        }
        // Curing the last target therefore frees the group before the touch has ended.
        this->lockGroupMoveLock(false);
    }

    NodeRef m_lastVisitedTarget;
    // The target that Enter was last posted for.
    NodeRef m_lastEnteredTarget;
    engine::Vec2 m_touchPoint;
    float m_contentScaleFactor = engine::Director::getInstance()->getContentScaleFactor();
    int m_spotsAtPickUp = 0;
    bool m_allVisited = false;
    bool m_touching = false;
    bool m_touchEnabled = false;
    bool m_consumeAnyway = false;
    std::vector<NodeRef> m_targets;
    // Result of the last tree walk, kept across drags and including targets that are off stage.
    std::vector<NodeRef> m_candidates;
    int m_cachedVisualState = 0;
    int m_targetCount = 0;
    // Entries stay after a cure, at zero or less, and are dropped only by clearTargets().
    std::map<NodeRef, float> m_remainingLife;
    VarevoRazo::DirectRubbingStateMachine m_machine;
};

}  // namespace Nuzzlepod
