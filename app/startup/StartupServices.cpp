#include "app/startup/StartupServices.h"

#include "app/bridges/AdGeneratorService.h"
#include "app/bridges/CQXActionsInterfaces.h"
#include "app/bridges/PopupsMgr.h"
#include "app/bridges/UpdateMgr.h"
#include "kzs/services/ConfigurationService.h"
#include "kzs/services/InAppPurchaseService.h"
#include "kzs/services/SplashManager.h"

namespace StartupServices {

std::string configurationValue(const std::string& key) { return KZS::ConfigurationService::instance()->getString(key); }
void loadExternalConfiguration() {}
std::string preferredLanguage() { return "en"; }

void markAppStart() {}
void markEnterBackground() {}
void markEnterForeground() {}
void markSessionStart() {}

void createServiceSingletons() {
    qxServices::PopupsMgr::instance()->init();
    qxServices::UpdateMgr::instance();
}
void initPurchases() { KZS::InAppPurchaseService::instance()->initService(); }
void initAdsAndInApp() {
    qxServices::AdGeneratorService* ads = qxServices::AdGeneratorService::instance();
    ads->copyRootViewController();
    ads->run(CQXActionsInterfaces::ms_pContentController);
    KZS::InAppPurchaseService::instance()->updateParams();
}
void installImagePicker() {}
void setSplashFinished(const std::function<void()>& callback) { KZS::SplashManager::instance()->setSplashFinishedCallback(callback); }
void startSplashFocusGrab() { KZS::SplashManager::instance()->startSplashFocusGrab(); }
void stopSplashFocusGrab() { KZS::SplashManager::instance()->stopSplashFocusGrab(); }
void markFirstSceneShown() { qxServices::UpdateMgr::instance()->setFirstSceneShown(true); }
void startNewPopupSession() {
    qxServices::PopupsMgr::instance()->resetSession();
    qxServices::PopupsMgr::instance()->reload();
}

void registerContextObserver() {}
std::string locationContext() { return {}; }
std::string popupContext() { return {}; }
void logAnalyticsEvent(const std::string&, const std::string&, const std::string&, const std::string&,
                       const std::string&) {}

}  // namespace StartupServices
