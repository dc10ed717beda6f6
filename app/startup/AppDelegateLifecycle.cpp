/*
 * Carries the game through the background, the return to the foreground, its end and a restart of
 * the book. The background, foreground and termination handlers share m_inBackground, which keeps
 * the model from being told twice about one stay in the background. A reload status starts a new
 * session; the restart status also queues restartBook, which in turn schedules AppDelegate::start.
 */
#include "app/GlobalConstants.h"
#include "app/startup/AppDelegate.h"
#include "app/startup/AppStarter.h"
#include "app/startup/StartupServices.h"
#include "code/pebblimoor/GameCharacter.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzs/GameDataManager.h"
#include "kzs/HeldSaves.h"
#include "kzs/NotificationCenter.h"
#include "kzs/SystemTime.h"
#include "kzs/UserDataService.h"
#include "kzs/diagnostics/Log.h"

namespace gc = GlobalConstants;

namespace {

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

}  // namespace

void AppDelegate::applicationDidEnterBackground() {
    qxLog(kLogTrace, "QX", "AppDelegate::applicationDidEnterBackground -->");
    // Nothing waits on the first frame any more once the game can be killed in the background.
    KZS::HeldSaves::letGo();
    grabFocus(true, true);
    // Kept as decimal text and saved at once, because the system may kill a background process
    // without another call.
    const std::string now = std::to_string(static_cast<long long>(KZS::SystemTime::secondsSinceEpoch()));
    KZS::UserDataService::instance()->put("backgroundTime", now);
    KZS::UserDataService::instance()->save();
    qxLog(kLogTrace, "QX", "AppDelegate::applicationDidEnterBackground backgroundTime %s", now.c_str());
    qxLog(kLogTrace, "QX", "AppDelegate::applicationDidEnterBackground <--");
    StartupServices::markEnterBackground();
    StartupServices::logAnalyticsEvent("App Closed", "Current Scene", m_contextObserver.getLocationContext(),
                                       "State", m_contextObserver.getPopupContext());
    m_inBackground = true;
    GameCharacter::instance()->applicationDidEnterBackground();
}

void AppDelegate::applicationWillEnterForeground() {
    qxLog(kLogTrace, "QX", "AppDelegate::applicationWillEnterForeground -->");
    grabFocus(false, true);
    StartupServices::markEnterForeground();
    KZS::GameDataManager::sharedGameDataManager()->updateAllTimedMissions();
    // With the flag cleared, a later termination reaches the model again.
    m_inBackground = false;
    GameCharacter::instance()->applicationWillEnterForeground();
}

void AppDelegate::applicationWillTerminate() {
    KZS::HeldSaves::letGo();
    // Going to the background already counted the play time; the model hears of it once.
    if (m_inBackground) return;
    m_inBackground = true;
    GameCharacter::instance()->applicationDidEnterBackground();
}

void AppDelegate::reloadServicesIfNeeded(int status) {
    // The tests expect status 2 to count a session, 3 to count one and rebuild the cover, and 0, 1
    // and 4 to change nothing.
    if (status != RELOAD_NEW_SESSION && status != RELOAD_RESTART) return;
    if (status == RELOAD_RESTART) {
        qxLog(kLogTrace, "QX", "Background interval has passed - restarting book");
        // This call just queues the restart, so the session count and the reloads below are done
        // before restartBook runs.
        scheduler()->schedule(&AppDelegate::restartBook, this, 0, 0, RESTART_DELAY, false);
    }
    qxLog(kLogTrace, "QX", "Background interval has passed - starting new session");
    updateSessionCounter();
    StartupServices::startNewPopupSession();
    StartupServices::loadExternalConfiguration();
}

void AppDelegate::restartBook(float) {
    qxLog(kLogTrace, "QX", "AppDelegate::restartBook -->");
    setStartTime();
    // Marks the coming start step as a restart, in which
    // GameCharacter::applicationDidFinishLaunching is not run again.
    m_restart = true;
    scheduler()->schedule(&AppDelegate::start, this, START_STEP_INTERVAL, false);
    KZS::NotificationCenter::sharedNotificationCenter()->post(gc::Notifications::RemoveView, nullptr);
    qxLog(kLogTrace, "QX", "AppDelegate::restartBook <--");
}

void AppDelegate::restartBookHard() {
    // Loaded first so the restart works on the new data; a failed load is logged and the restart
    // still goes ahead, without RESTART_DELAY.
    Player::starter.loadGameData();
    restartBook(0);
}
