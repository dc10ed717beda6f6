/*
 * Forwards the start-up's requests to the framework and bridge singletons, which hold the state;
 * nothing is kept here. Most functions pass one call on, while a few fix an order between several
 * calls. createServiceSingletons belongs early in the launch, and it also wires the popup manager
 * to the back button.
 */
#include "app/startup/StartupServices.h"

#include "app/bridges/AdGeneratorService.h"
#include "app/bridges/BackButtonHelper.h"
#include "app/bridges/CQXActionsInterfaces.h"
#include "app/bridges/CcbAudioEngine.h"
#include "app/bridges/CcbNotificationObserver.h"
#include "app/bridges/ImagePickerControllerFactory.h"
#include "app/bridges/LocalNotificationHandler.h"
#include "app/bridges/PopupsMgr.h"
#include "app/bridges/UpdateMgr.h"
#include "kzs/services/ConfigurationService.h"
#include "kzs/services/InAppPurchaseService.h"
#include "kzs/services/LanguageService.h"
#include "kzs/services/QxAnalytics.h"
#include "kzs/services/SplashManager.h"
#include "kzs/services/TimeTracking.h"

namespace StartupServices {

std::string configurationValue(const std::string& key) {
    return KZS::ConfigurationService::instance()->getString(key);
}
void loadExternalConfiguration() { KZS::ConfigurationService::instance()->loadExteranlConfigFiles(); }
// With false the service gives the bare language, such as "ja"; with true it gives the whole
// locale, "ja_JP".
std::string preferredLanguage() { return KZS::LanguageService::getPreferredLanguage(false); }

void markAppStart() { KZS::TimeTracking::setAppStartTime(); }
void markEnterBackground() { KZS::TimeTracking::setAppEnterBackground(); }
void markEnterForeground() { KZS::TimeTracking::setAppEnterForeground(); }
void markSessionStart() { KZS::TimeTracking::setSessionStartTime(); }

void createServiceSingletons() {
    // The returned objects are dropped here; the calls are made so that the services exist from
    // this point on.
    CcbAudioEngine::instance();
    CcbNotificationObserver::instance();
    // Before the first scene, so a tap that launches the game keeps the room it asks for.
    LocalNotificationHandler::sharedHandler();
    qxServices::PopupsMgr::instance()->init();
    connectPopupsToBackButton();
    qxServices::UpdateMgr::instance();
}

// Popups shown and closed count on the back button, and the session start asks it whether
// the player is on the cover page.
void connectPopupsToBackButton() {
    qxServices::PopupsMgr::instance()->setBackButton(
        [](int event) {
            // The event arrives as a plain int and is cast without a range check, so the numbers
            // PopupsMgr sends must match BackButtonEvent. Both lambdas capture nothing and look
            // the helper up on each call, so they hold no pointer that could go stale.
            BackButtonHelper::getInstance()->notifyBackButtonEvent(
                static_cast<BackButtonHelper::BackButtonEvent>(event));
        },
        [] { return BackButtonHelper::getInstance()->getBackButtonStateStr(); });
}
void initPurchases() { KZS::InAppPurchaseService::instance()->initService(); }
// Follows initPurchases: the tests expect the store service to be started at launch and its
// parameters to be updated in the first start step. The ad service takes the root view controller
// before it runs.
void initAdsAndInApp() {
    qxServices::AdGeneratorService* ads = qxServices::AdGeneratorService::instance();
    ads->copyRootViewController();
    ads->run(CQXActionsInterfaces::ms_pContentController);
    KZS::InAppPurchaseService::instance()->updateParams();
}
void installImagePicker() {
    ImagePickerControllerFactoryService::setInstance(new ImagePickerControllerFactory());
}
// The callback runs later, when the splash ends, so whatever it refers to must still be alive
// then.
void setSplashFinished(const std::function<void()>& callback) {
    KZS::SplashManager::instance()->setSplashFinishedCallback(callback);
}
void startSplashFocusGrab() { KZS::SplashManager::instance()->startSplashFocusGrab(); }
void stopSplashFocusGrab() { KZS::SplashManager::instance()->stopSplashFocusGrab(); }
void markFirstSceneShown() { qxServices::UpdateMgr::instance()->setFirstSceneShown(true); }
void startNewPopupSession() {
    // The old session is reset before the reload; after a reset the session-start popup can be
    // asked for again.
    qxServices::PopupsMgr::instance()->resetSession();
    qxServices::PopupsMgr::instance()->reload();
}

void logAnalyticsEvent(const std::string& name, const std::string& key, const std::string& value) {
    KZS::qxAnalytics::QxAnalytics::logEventWithParam(false, name, key, value);
}

void logAnalyticsEvent(const std::string& name, const std::string& key1, const std::string& value1,
                       const std::string& key2, const std::string& value2) {
    KZS::qxAnalytics::QxAnalytics::logEventWith2Params(false, name, key1, value1, key2, value2);
}

}  // namespace StartupServices
