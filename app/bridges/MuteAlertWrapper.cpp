/*
 * Keeps the mute alert to one showing and passes mute tests on to the Java interface. A display
 * request uses up the permission flag at once and starts a 2 s timer, whose callback shows the
 * alert. Nothing in this class sets the flag back to true.
 */
#include "app/bridges/MuteAlertWrapper.h"

#include <string>

#include "app/bridges/QxMuteAlertInterface.h"
#include "app/bridges/WebViewHelper.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzs/UserDataService.h"

namespace qxServices {

namespace {
const float kAlertDelay = 2.0f;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }
}  // namespace

// A timer still pending would otherwise call into a destroyed object.
MuteAlertWrapper::~MuteAlertWrapper() { scheduler()->unscheduleAllForTarget(this); }

void MuteAlertWrapper::resetSession() { m_alertAllowed = false; }

void MuteAlertWrapper::displayMuteAlert() {
    if (!m_alertAllowed) return;
    // Cleared at the request and not at the showing, so a second request within the 2 s starts no
    // second timer.
    m_alertAllowed = false;
    scheduler()->schedule(&MuteAlertWrapper::displayMuteAlertSelector, this, 0.0f, 0, kAlertDelay, false);
}

void MuteAlertWrapper::displayMuteAlertSelector(float) {
    qxMuteAlertInterface::QxMuteAlertInterface::displayMuteAlert(
        "Your Device is On Mute",
        "Turn off mute and increase the\nvolume to fully enjoy the sound in this app", "OK", "Help",
        "Don't show again");
}

void MuteAlertWrapper::showMuteHelp() { WebViewHelper::openWebView("info/mute_help.html"); }

void MuteAlertWrapper::muteTestResponse(bool muted) { m_deviceMuted = muted; }

bool MuteAlertWrapper::initMuteTest(KZS::INotification* notification) {
    if (m_alertAllowed && std::string(KZS::UserDataService::instance()->get("show_mute_alert")) != "0")
        return qxMuteAlertInterface::QxMuteAlertInterface::initMuteTest(notification);
    // With no test run, an earlier muted answer must not linger.
    m_deviceMuted = false;
    return false;
}

// Skips both the permission flag and the stored setting.
bool MuteAlertWrapper::runMuteTest(KZS::INotification* notification) {
    return qxMuteAlertInterface::QxMuteAlertInterface::initMuteTest(notification);
}

}  // namespace qxServices
