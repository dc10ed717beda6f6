/*
 * Links the tray's state machine to the rest of the game. Calls to enter and exit, and the
 * layout's "entered" and "exited" messages, go into m_machine, and its state changes come back
 * through notifyStateChange. From there they reach the single observer, and the start of each
 * transition is also posted as a notification.
 */
#include "nativeLayers/kzView/TrayController.h"

#include "app/GlobalConstants.h"
#include "engine/base/Dictionary.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/Alert.h"
#include "kzs/diagnostics/Log.h"
#include "nativeLayers/kzView/ITrayControllerObserver.h"

namespace gc = GlobalConstants;

namespace Nuzzlepod {

TrayController* TrayController::instance() {
    // Created on first use and not deleted, so the controller stays valid while other objects are
    // torn down at exit.
    static TrayController* const controller = new TrayController();
    return controller;
}

TrayController::TrayController() : m_machine(*this) { m_machine.start(); }

void TrayController::setObserver(ITrayControllerObserver* observer) { m_observer = observer; }

void TrayController::forgetObserver(const ITrayControllerObserver* observer) {
    // The comparison keeps an observer that leaves late from removing the one that has since
    // replaced it.
    if (m_observer == observer) m_observer = nullptr;
}

bool TrayController::isShown() const { return m_shown; }

void TrayController::enter() { m_machine.enter(); }

void TrayController::exit() { m_machine.exit(); }

void TrayController::handleMessage(const std::string& message) {
    if (message == "entered") {
        m_machine.entered();
    } else if (message == "exited") {
        m_machine.exited();
    } else {
        KZS::qx_alert_user("XML Error", "Unknown message sent to Tray Controller (" + message + ")\n");
    }
}

void TrayController::notifyStateChange(VarevoRazo::TrayState::Enum state) {
    // Set before the callbacks run, so an observer that asks isShown() gets true in onTrayEntered
    // and already false in onTrayExiting.
    m_shown = state == VarevoRazo::TrayState::Shown;
    switch (state) {
        case VarevoRazo::TrayState::Entering:
            qxLog(kLogTrace, "QX", "tray entering");
            // Listeners to the notification hear of the change before the observer does; Exiting
            // keeps the same order.
            postNotification(gc::Notifications::TrayEnter, nullptr);
            if (m_observer) m_observer->onTrayEntering();
            break;
        case VarevoRazo::TrayState::Shown:
            qxLog(kLogTrace, "QX", "tray shown");
            if (m_observer) m_observer->onTrayEntered();
            break;
        case VarevoRazo::TrayState::Exiting:
            qxLog(kLogTrace, "QX", "tray exiting");
            postNotification(gc::Notifications::TrayExit, nullptr);
            if (m_observer) m_observer->onTrayExiting();
            break;
        case VarevoRazo::TrayState::Hidden:
            qxLog(kLogTrace, "QX", "tray hidden");
            if (m_observer) m_observer->onTrayExited();
            break;
    }
}

void TrayController::postNotification(const std::string& name, engine::Ref* sender) {
    KZS::NotificationData data;
    data.dictionary = engine::Dictionary::create();
    data.dictionary->setString(name, "notificationId");
    data.dictionary->setString("tray", "toolId");
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, sender);
}

}  // namespace Nuzzlepod
