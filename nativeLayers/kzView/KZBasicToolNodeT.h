/*
 * Turns touches on a care tool into a drag, a visit and a delayed consumption. The touch methods
 * feed moves and releases to a state machine, which works back on the tool through the overridden
 * interface methods. These share m_currentTarget, set when the machine asks whether the tool is
 * over a target and used by the entering and visit steps. The group lock is taken when a drag
 * begins and must be released on each way out: drop, rejection, cancel or consumption.
 */
#pragma once

#include <string>
#include <vector>

#include "kzs/diagnostics/Alert.h"
#include "kzs/view/KZProgressBar.h"
#include "nativeLayers/kzView/KZDragTargets.h"
#include "nativeLayers/kzView/KZGenericToolNodeT.h"
#include "nativeLayers/kzView/ToolTargetIds.h"
#include "nativeLayers/kzView/statemachines/BasicToolStateMachine.h"

namespace Nuzzlepod {

// The common care tool: dragged onto one of its targets it stops there; the pet rejects
// it (its need is nearly full) or is visited, and a release after a visit consumes the
// tool a moment later.
template <typename B>
class KZBasicToolNodeT : public KZGenericToolNodeT<B>, public VarevoRazo::BasicToolControllInterface {
public:
    static constexpr float DEFAULT_CONSUME_DELAY = 0.5f;
    // At 95 percent or more the visit is refused; at 94 it is still accepted.
    static constexpr int REJECTING_NEED_PERCENT = 95;

    KZBasicToolNodeT() : m_machine(*this) {}

    bool touchBegan(engine::Touch* touch, engine::Event* event) override {
        if (!KZGenericToolNodeT<B>::touchBegan(touch, event)) return false;
        // After the generic acceptance: a touch the group refuses was still announced, and an
        // exclusive-drag tool stays locked until something unlocks it.
        if (this->isGroupMoveLocked()) return false;
        // Bars another drag in the group until this one is dropped, rejected, cancelled or
        // consumed.
        this->lockGroupMoveLock(true);
        // The targets and the state of the last drag are renewed before toolMoved(), since the
        // machine may ask for a target at once.
        searchForTargets();
        m_entered = false;
        m_visited = false;
        m_currentTarget = NodeRef();
        m_machine.toolMoved();
        return true;
    }

    void touchMoved(engine::Touch* touch, engine::Event* event) override {
        // Once it has entered a target the tool stays there: later moves are ignored until the
        // next touch begins.
        if (m_entered) return;
        KZGenericToolNodeT<B>::touchMoved(touch, event);
        m_machine.toolMoved();
    }

    void touchEnded(engine::Touch* touch, engine::Event* event) override {
        KZGenericToolNodeT<B>::touchEnded(touch, event);
        m_machine.toolReleased();
        // Read after toolReleased(), so a visit that the release itself brings about counts. A
        // rejected tool leaves this false and is not consumed.
        if (m_visited) consumeTool();
    }

    // A cancelled touch consumes nothing, and lets the tool's group be dragged again.
    void touchCancelled(engine::Touch*, engine::Event*) override {
        m_machine.toolReleased();
        this->lockGroupMoveLock(false);
    }

    void start() override {
        if (this->hasProperty("toolStates")) m_toolStateCount = this->getIntProperty("toolStates");
        if (this->hasProperty("consumeDelay")) m_consumeDelay = this->getFloatProperty("consumeDelay");
        KZGenericToolNodeT<B>::start();
        m_machine.start();
    }

    void notifyStateChange(VarevoRazo::BasicToolState::Enum state) override {
        switch (state) {
            case VarevoRazo::BasicToolState::ToolIdle:
                this->postNotifications(ToolNames::Idle);
                m_currentTarget = NodeRef();
                break;
            case VarevoRazo::BasicToolState::ToolNotOverTarget:
                this->postNotifications(ToolNames::ToolPickedUp);
                break;
            case VarevoRazo::BasicToolState::ToolOverTarget:
                // Needs m_currentTarget for its notifications, so the target is cleared only
                // afterwards.
                handleToolOverTarget();
                m_currentTarget = NodeRef();
                break;
        }
    }

    bool isToolOverTarget() override {
        // More than a question: it stores the target that enteringTarget() then uses, and locks a
        // tool without exclusive drag on contact.
        m_currentTarget = m_dragTargets.getTargetUnderTool(this);
        if (m_currentTarget && !this->isExclusiveDrag()) this->lock();
        return static_cast<bool>(m_currentTarget);
    }

    void enteringTarget() override {
        m_entered = true;
        this->lock();
        this->setTargetPosition(this, m_currentTarget.get());
        this->postNotifications(ToolNames::Enter, m_currentTarget.get(), nullptr);
        // With toolStates 3 the numbered notifications end in 0, 1, 2, then 0 again. The counter
        // carries on across drags, and a count of 0 skips this and the modulo by zero.
        if (m_toolStateCount > 0) {
            this->postNotifications(ToolNames::Enter + std::to_string(m_stateCounter), m_currentTarget.get(),
                                    nullptr);
            m_stateCounter = (m_stateCounter + 1) % m_toolStateCount;
        }
    }

    void droppingTool() override {
        this->lockGroupMoveLock(false);
        this->postNotifications(ToolNames::ToolDropped);
        m_currentTarget = NodeRef();
    }

    // Consumes the tool after the consume delay.
    virtual void consumeTool() { scheduleConsumption(); }

    // Whether the pet refuses the visit: its need is nearly full (never in a tutorial).
    virtual bool rejectTool() {
        ToolControllerInterface* controller = this->toolController();
        if (controller && controller->isTutorial()) return false;
        const std::string need = this->getPropertyWithoutAlert("needId");
        // Without a model or a needId nothing can be compared, so the visit is accepted.
        if (!this->model() || need.empty() ||
            this->model()->getNeedValueInPercents(need) < REJECTING_NEED_PERCENT)
            return false;
        this->postNotifications("reject", m_currentTarget.get(), nullptr);
        // Unlocked here because a rejected tool never gets to the delayed consumption that would
        // otherwise do it.
        this->lockGroupMoveLock(false);
        return true;
    }

    void consumeToolDelayed(float) {
        // The qualified name reaches the two-argument version, which the consumeTool() of this
        // class hides. The group is unlocked only now, so it stays barred during the delay.
        KZGenericToolNodeT<B>::consumeTool(1, nullptr);
        this->lockGroupMoveLock(false);
    }

protected:
    void scheduleConsumption() {
        this->scheduleOnce([this](float dt) { consumeToolDelayed(dt); }, m_consumeDelay,
                           "consumeToolDelayed");
    }

    // The active targets of the drag, in identity order.
    KZDragTargets& dragTargets() { return m_dragTargets; }

    void searchForTargets() {
        // Empties only this drag's targets; if the property is missing, the drag goes on with
        // none.
        m_dragTargets.clear();
        if (!this->hasProperty(ToolNames::ToolTargetIds)) {
            KZS::qx_alert_user(ToolNames::MissingPropertyFor + this->getToolId(), ToolNames::ToolTargetIds);
            return;
        }
        const ToolTargetIds ids(this->getStringProperty(ToolNames::ToolTargetIds));
        m_dragTargets.searchForDragTargets(KZLayer::getRootView(this), ids.ids(), ids.anyTarget(),
                                           this->model());
    }

private:
    void handleToolOverTarget() {
        if (rejectTool()) return;
        m_visited = true;
        engine::Node* target = m_currentTarget.get();
        const std::string id = this->getTargetId(target);
        this->postNotifications(id + "." + ToolNames::Visit, target, nullptr);
        this->postNotifications(ToolNames::Visit, target, nullptr);
        if (KZLayer::getNodeForInheritedProperty(target, ToolNames::PlotId)) this->postPlotVisited(target);
        GameCharacterInterface* model = this->model();
        // Only targets with a spot in the model wear down. When a spot turns inactive its target
        // leaves the drag, and losing the last one posts AllVisited; a target without a spot
        // stays.
        if (model && model->spotExists(id)) {
            model->decreaseSpotLevel(id);
            if (!model->isSpotActive(id)) {
                m_dragTargets.removeTarget(target);
                if (m_dragTargets.empty()) this->postNotifications(ToolNames::AllVisited);
            }
        }
        if (auto* bar = KZLayer::getFirstChildOfType<KZProgressBar>(this)) bar->animate();
    }

    VarevoRazo::BasicToolStateMachine m_machine;
    NodeRef m_currentTarget;
    bool m_entered = false;
    bool m_visited = false;
    int m_toolStateCount = 0;
    int m_stateCounter = 0;
    float m_consumeDelay = DEFAULT_CONSUME_DELAY;
    KZDragTargets m_dragTargets;
};

}  // namespace Nuzzlepod
