/*
 * Drives a dragged tool that carries targets to a tray, with an ExtractionStateMachine choosing
 * the step. The touch handlers feed the machine through toolMoved() and toolReleased(); it reports
 * back through notifyStateChange(), which runs the matching step. A carried target moves from
 * m_targetInTool to m_targetOnTray, and is struck from m_targets in onTrayExiting(), once the tray
 * calls back. start() has to come before the first drag, since it finds the tray, the tray
 * controller and the model.
 */
#pragma once

#include <set>
#include <string>

#include "kzs/diagnostics/Alert.h"
#include "kzs/diagnostics/Log.h"
#include "nativeLayers/kzView/ITrayControllerObserver.h"
#include "nativeLayers/kzView/KZGenericToolNodeT.h"
#include "nativeLayers/kzView/NodeRef.h"
#include "nativeLayers/kzView/ToolTargetIds.h"
#include "nativeLayers/kzView/TrayController.h"
#include "nativeLayers/kzView/statemachines/ExtractionStateMachine.h"

namespace Nuzzlepod {

// A tool that takes targets (active body spots) off the pet one at a time: it picks a
// target up, the tray slides in, and the target carried onto the shown tray is cured as
// the tray slides out. Once every target of the drag is cured the tool is consumed.
template <typename B>
class KZExtractionToolNodeT : public KZGenericToolNodeT<B>,
                              public VarevoRazo::ExtractionControllInterface,
                              public ITrayControllerObserver {
public:
    KZExtractionToolNodeT() : m_machine(*this) {}
    // Goes through instance() because m_trayController stays null when start() never ran.
    ~KZExtractionToolNodeT() override { TrayController::instance()->forgetObserver(this); }

    // Registered for touches whatever "isTouchEnabled" says: the tray's tool is always dragged.
    void start() override {
        if (KZViewController* controller = this->getController()) controller->registerTouchableNode(this);
        m_trayController = TrayController::instance();
        if (!m_trayController) assertion("m_trayController");
        searchForTray(KZLayer::getRootView(this));
        if (!m_tray) assertion("m_tray");
        KZGenericToolNodeT<B>::start();
        // Started last: an idle report runs becameIdle(), which uses m_trayController without a
        // null test.
        m_machine.start();
    }

    // Touches go first, then the generic leave; a tool that leaves the scene also lets go of
    // the tray, which would otherwise call it after it is freed.
    void onExit() override {
        if (KZViewController* controller = this->getController()) controller->unregisterTouchableNode(this);
        KZGenericToolNodeT<B>::onExit();
        if (m_trayController) m_trayController->forgetObserver(this);
    }

    bool touchBegan(engine::Touch* touch, engine::Event* event) override {
        // A refusal by the generic tool, for instance because it is locked, leaves the targets and
        // flags of the previous drag as they were.
        if (!KZGenericToolNodeT<B>::touchBegan(touch, event)) return false;
        m_pickedUpOnce = true;
        m_announcePickUp = true;
        searchForTargets();
        // The targets have to be gathered by now, as isToolOnTarget() looks only at m_targets.
        m_machine.toolMoved();
        return true;
    }

    void touchMoved(engine::Touch* touch, engine::Event* event) override {
        KZGenericToolNodeT<B>::touchMoved(touch, event);
        m_machine.toolMoved();
    }

    void touchEnded(engine::Touch* touch, engine::Event* event) override {
        KZGenericToolNodeT<B>::touchEnded(touch, event);
        m_machine.toolReleased();
    }

    void touchCancelled(engine::Touch*, engine::Event*) override {}

    // Besides answering, it stores the hit in m_targetInTool, which pickedUpTarget() and the later
    // steps work on. If the tool overlaps two targets, the first in the set's order is taken.
    bool isToolOnTarget() override {
        for (const NodeRef& target : m_targets) {
            if (target.isOnStage() && this->checkCollision(this, target.get())) {
                m_targetInTool = target;
                return true;
            }
        }
        return false;
    }

    bool isToolOnTray() override {
        return m_trayController && m_trayController->isShown() && m_tray.isOnStage() &&
               this->checkCollision(this, m_tray.get());
    }

    void notifyStateChange(VarevoRazo::ExtractionState::Enum state) override {
        switch (state) {
            case VarevoRazo::ExtractionState::ExtractionToolIdle:
                return becameIdle();
            case VarevoRazo::ExtractionState::ToolEmpty:
                return becameEmpty();
            case VarevoRazo::ExtractionState::ToolWithTarget:
                return pickedUpTarget();
            case VarevoRazo::ExtractionState::TargetDropped:
                return droppedTarget();
            case VarevoRazo::ExtractionState::TargetOnTray:
                return putTargetOnTray();
        }
        // Each listed state returns from the switch, so only a value outside them gets here.
        assertion("Extraction tool: Unhandled state");
    }

    // The tray starts to leave with the target this tool put on it: the target is cured.
    void onTrayExiting() override {
        engine::Node* target = m_targetOnTray.get();
        this->postNotifications("cured", target, nullptr);
        const std::string id = this->getTargetId(target);
        if (this->model() && this->model()->spotExists(id)) this->model()->decreaseSpotLevel(id);
        // Erased while m_targetOnTray still names the target; clearing the reference first would
        // leave the cured target in the set.
        m_targets.erase(m_targetOnTray);
        m_targetOnTray = NodeRef();
        if (m_targets.empty()) {
            consume();
            this->postNotifications(ToolNames::AllVisited);
        }
        // Observing stops after one cure; the next pickedUpTarget() signs the tool up again.
        m_trayController->forgetObserver(this);
    }

    // Without a model no target counts as active, so a search then finds nothing.
    bool isTargetActive(engine::Node* node) const {
        return this->model() && this->model()->isSpotActive(this->getTargetId(node));
    }

private:
    static void assertion(const char* expression) {
        KZS::qx_assert("nativeLayers/kzView/extractionToolController", __LINE__, expression);
    }

    // Ends a drag: it frees the exclusive-drag lock and the tray. An idle report before the first
    // pick-up stops at m_pickedUpOnce, so a tool that was never dragged announces no drop.
    void becameIdle() {
        qxLog(kLogTrace, "QX", "Extraction tool idle");
        this->unlock();
        if (m_targetInTool) assertion("m_targetInTool == NULL");
        m_trayController->forgetObserver(this);
        if (!m_pickedUpOnce) return;
        this->postNotifications(ToolNames::ToolDropped);
        // Pays for a drag that left some targets uncured. When none are left, onTrayExiting() has
        // already consumed the tool, and consuming here too would count the same cures twice.
        if (!m_targets.empty()) consume();
    }

    // Announces the pick-up once a drag: m_announcePickUp is raised in touchBegan() and cleared
    // here, so coming back to the empty state later in the same drag stays silent.
    void becameEmpty() {
        qxLog(kLogTrace, "QX", "Extraction tool moving");
        if (!m_announcePickUp) return;
        m_announcePickUp = false;
        this->postNotifications(ToolNames::ToolPickedUp);
        for (const NodeRef& target : m_targets)
            this->postSpecificNotification(ToolNames::ToolPickedUp, target.get(), nullptr);
    }

    // The tool becomes the tray's observer before the tray enters, and the target's centre is
    // stored as the point getDynamicPoint(1) returns.
    void pickedUpTarget() {
        qxLog(kLogTrace, "QX", "Extraction tool picked up a target");
        m_trayController->setObserver(this);
        m_trayController->enter();
        this->setTargetPosition(this, m_targetInTool.get());
        this->postNotifications("targetpickedup", m_targetInTool.get(), nullptr);
    }

    // The observer is dropped before exit(), so that the leaving tray doesn't call onTrayExiting()
    // and cure a target that never reached it.
    void droppedTarget() {
        qxLog(kLogTrace, "QX", "The target was dropped by Extraction tool");
        m_trayController->forgetObserver(this);
        m_trayController->exit();
        this->postNotifications("targetdropped", m_targetInTool.get(), nullptr);
        m_targetInTool = NodeRef();
    }

    // Unlike droppedTarget(), this keeps observing: the exit started here leads to
    // onTrayExiting(), which needs m_targetOnTray filled beforehand.
    void putTargetOnTray() {
        m_targetOnTray = m_targetInTool;
        m_targetInTool = NodeRef();
        qxLog(kLogTrace, "QX", "Extraction tool: The target is on the tray");
        m_trayController->exit();
    }

    // Consumes one unit per cured target: with 3 targets at pick-up and 2 left, it consumes 1.
    // With no targets at pick-up, or none cured, it does nothing.
    void consume() {
        const int left = static_cast<int>(m_targets.size());
        if (m_targetsAtPickUp != 0 && m_targetsAtPickUp != left)
            this->consumeTool(m_targetsAtPickUp - left, nullptr);
    }

    // Walks the whole tree without stopping at a match, so if several nodes bear the id, the last
    // one met becomes m_tray. The children of a match aren't searched.
    void searchForTray(engine::Node* node) {
        if (!node) return;
        if (this->getTargetId(node) == "tray") {
            m_tray = node;
            return;
        }
        for (engine::Node* child : node->getChildren()) searchForTray(child);
    }

    // Rebuilds the set at each pick-up and records its size, against which consume() later
    // measures the cures. A node that matches several ids is held once, so it's also counted once.
    void searchForTargets() {
        m_targets.clear();
        const ToolTargetIds ids(this->getStringProperty(ToolNames::ToolTargetIds));
        for (const std::string& id : ids.ids()) searchForTargets(KZLayer::getRootView(this), id);
        m_targetsAtPickUp = static_cast<int>(m_targets.size());
    }

    // A node tagged below the limit is skipped with its whole subtree. An empty id accepts any
    // active node that has a target id property.
    void searchForTargets(engine::Node* node, const std::string& id) {
        if (!node || node->getTag() < ToolNames::SkippedSubtreeTagBelow) return;
        auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
        if (properties && properties->hasProperty(ToolNames::TargetId) &&
            (id.empty() || properties->getStringProperty(ToolNames::TargetId) == id) &&
            isTargetActive(node)) {
            m_targets.insert(node);
        }
        for (engine::Node* child : node->getChildren()) searchForTargets(child, id);
    }

    NodeRef m_tray;
    NodeRef m_targetOnTray;
    NodeRef m_targetInTool;
    TrayController* m_trayController = nullptr;
    std::set<NodeRef> m_targets;
    VarevoRazo::ExtractionStateMachine m_machine;
    bool m_pickedUpOnce = false;
    bool m_announcePickUp = false;
    int m_targetsAtPickUp = 0;
};

}  // namespace Nuzzlepod
