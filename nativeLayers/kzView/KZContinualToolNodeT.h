#pragma once

#include <string>

#include "kzs/diagnostics/Alert.h"
#include "nativeLayers/kzView/KZDragTargets.h"
#include "nativeLayers/kzView/KZGenericToolNodeT.h"
#include "nativeLayers/kzView/ToolTargetIds.h"
#include "nativeLayers/kzView/statemachines/ContinualToolStateMachine.h"

namespace Nuzzlepod {

// A care tool that reports its whole stay on targets while it is held: it keeps following
// the finger, announces each target it enters and leaves, and is consumed at once when it
// is let go over one.
template <typename B>
class KZContinualToolNodeT : public KZGenericToolNodeT<B>, public VarevoRazo::ContinualToolControllInterface {
public:
    KZContinualToolNodeT() : m_machine(*this) {}

    bool touchBegan(engine::Touch* touch, engine::Event* event) override {
        if (!KZGenericToolNodeT<B>::touchBegan(touch, event)) return false;
        searchForTargets();
        m_currentTarget = NodeRef();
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

    void start() override {
        KZGenericToolNodeT<B>::start();
        m_machine.start();
    }

    void notifyStateChange(VarevoRazo::ContinualToolState::Enum state) override {
        if (state == VarevoRazo::ContinualToolState::ContinualToolIdle) {
            this->unlock();
            this->postNotifications(ToolNames::Idle);
            m_currentTarget = NodeRef();
        } else if (state == VarevoRazo::ContinualToolState::ContinualToolNotOverTarget) {
            this->postNotifications(ToolNames::ToolPickedUp);
        }
    }

    // Whether the tool lies on the target it entered (or, before entering, on any). A tool
    // that left its target answers no and keeps it, so the exit that follows names it once.
    bool isToolOverTarget() override {
        engine::Node* under = m_dragTargets.getTargetUnderTool(this);
        if (m_currentTarget) return under == m_currentTarget.get();
        m_currentTarget = under;
        return under != nullptr;
    }

    void enteringTarget() override {
        engine::Node* target = m_currentTarget.get();
        this->lock();
        this->setTargetPosition(this, target);
        m_currentTargetId = this->getTargetId(target);
        announce(ToolNames::Enter, target);
    }

    void exitingTarget() override {
        announce(ToolNames::Exit, m_currentTarget.get());
        m_currentTarget = NodeRef();
    }

    void droppingTool() override {
        if (isToolOverTarget()) {
            engine::Node* target = m_currentTarget.get();
            this->postNotifications(ToolNames::Visit, target, nullptr);
            this->postNotifications(this->getTargetId(target) + "." + ToolNames::Visit, target, nullptr);
            if (KZLayer::getNodeForInheritedProperty(target, ToolNames::PlotId))
                this->postPlotVisited(target);
            this->consumeTool(1, nullptr);
        } else {
            this->postNotifications(ToolNames::ToolDropped);
        }
        m_currentTarget = NodeRef();
    }

private:
    void searchForTargets() {
        if (!this->hasProperty(ToolNames::ToolTargetIds)) {
            KZS::qx_alert_user(ToolNames::MissingPropertyFor + this->getToolId(), ToolNames::ToolTargetIds);
            return;
        }
        const ToolTargetIds ids(this->getStringProperty(ToolNames::ToolTargetIds));
        m_dragTargets.searchForDragTargets(KZLayer::getRootView(this), ids.ids(), ids.anyTarget(),
                                           this->model());
    }

    // event, its target-id copy and the tool-and-target name, all naming the stored id.
    void announce(const std::string& event, engine::Node* target) {
        this->postNotifications(event, target, nullptr);
        this->postNotifications(m_currentTargetId + "." + event, target, nullptr);
        this->postNotification(this->getToolId() + "." + m_currentTargetId + "." + event, nullptr, nullptr);
    }

    VarevoRazo::ContinualToolStateMachine m_machine;
    KZDragTargets m_dragTargets;
    NodeRef m_currentTarget;
    std::string m_currentTargetId;
};

}  // namespace Nuzzlepod
