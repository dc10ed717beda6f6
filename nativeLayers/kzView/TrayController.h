#pragma once

#include <string>

#include "nativeLayers/kzView/statemachines/TrayStateMachine.h"

namespace engine {
class Ref;
}

namespace Nuzzlepod {

class ITrayControllerObserver;

// The scene's tray, shared by the extraction tools: it posts "tray.enter" and "tray.exit"
// for the layout's slide timelines, hears "entered" and "exited" when they end, and tells
// one observer (the tool carrying a target) every state.
class TrayController : public VarevoRazo::TrayControllInterface {
public:
    static TrayController* instance();

    void setObserver(ITrayControllerObserver* observer);
    // Clears the observer when it is this one: a tool leaving the scene lets go of the tray.
    void forgetObserver(const ITrayControllerObserver* observer);
    bool isShown() const;
    void enter();
    void exit();
    // "entered" or "exited", from the ends of the tray's timelines.
    void handleMessage(const std::string& message);

    void notifyStateChange(VarevoRazo::TrayState::Enum state) override;

private:
    TrayController();

    void postNotification(const std::string& name, engine::Ref* sender);

    bool m_shown = false;
    VarevoRazo::TrayStateMachine m_machine;
    ITrayControllerObserver* m_observer = nullptr;
};

}  // namespace Nuzzlepod
