/*
 * Runs the information page from opening to closing. Opening blocks touches, asks for a view
 * without ads and leaves the web view itself to the scheduler. The web view answers through
 * notifications: a clicked link is routed by its scheme, and closing lifts the blocker and settles
 * the ad state. The location manager reports separately when a more-apps location has loaded,
 * which is passed on to the scene.
 */
#include "nativeLayers/layers/Nuzzlepod/helpers/NuzzlepodInfoPageHelper.h"

#include "app/bridges/AdGeneratorService.h"
#include "app/bridges/LocationMgrHandler.h"
#include "app/bridges/WebViewHelper.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/Integer.h"
#include "engine/base/Scheduler.h"
#include "kzs/NotificationCenter.h"
#include "kzs/services/AppLauncher.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewControllerInterface.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/NuzzlepodInAppHelper.h"

const char* const NuzzlepodInfoPageHelper::kInfoPage = "info/game_info.html";

namespace {

const char* const kMoreApps = "moreApps";

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

}  // namespace

// Both references are kept, so the controller and the store helper must outlive this object. The
// observers capture this and are registered under it, which is how the destructor finds them.
NuzzlepodInfoPageHelper::NuzzlepodInfoPageHelper(NuzzlepodViewControllerInterface& viewController,
                                                 NuzzlepodInAppHelper& inAppHelper)
    : m_inAppHelper(inAppHelper),
      m_viewController(viewController),
      m_locationManager(qxServices::LocationMgrHandler::instance()) {
    m_locationManager->addDelegate(this);
    auto* center = KZS::NotificationCenter::sharedNotificationCenter();
    center->addObserver("WebViewClosed", this,
                        [this](const std::string&, const KZS::NotificationData& data) { closeInfo(data); });
    center->addObserver(
        "WebViewURLClicked", this,
        [this](const std::string&, const KZS::NotificationData& data) { overrideWebViewUrlLoading(data); });
}

// The location manager, the scheduler and the notification center each hold a pointer to this
// object. Any registration left behind could call into a destroyed helper, for instance an opening
// still waiting in the scheduler.
NuzzlepodInfoPageHelper::~NuzzlepodInfoPageHelper() {
    m_locationManager->removeDelegate(this);
    scheduler()->unscheduleAllForTarget(this);
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
}

void NuzzlepodInfoPageHelper::openInfo() {
    m_viewController.activateTouchBlocker();
    qxServices::AdGeneratorService::instance()->viewWithoutAds(true);
    // The page opens from the scheduler and not inside this call, after the blocker and the ad
    // state are set.
    scheduler()->schedule(&NuzzlepodInfoPageHelper::openAfterDelay, this, 0, 0, 0, false);
}

void NuzzlepodInfoPageHelper::openAfterDelay(float) { WebViewHelper::openWebView(kInfoPage); }

void NuzzlepodInfoPageHelper::closeInfo(const KZS::NotificationData& data) {
    m_viewController.deactivateTouchBlocker();
    // A missing dictionary, or "flags" that is absent or not an Integer, gives null and so passes
    // false. With flags 2 the first bit is clear and true is passed; with 3 it is set and false is
    // passed.
    auto* flags =
        data.dictionary ? dynamic_cast<engine::Integer*>(data.dictionary->objectForKey("flags")) : nullptr;
    qxServices::AdGeneratorService::instance()->viewWithoutAds(flags && (flags->getValue() & 1) == 0);
}

void NuzzlepodInfoPageHelper::overrideWebViewUrlLoading(const KZS::NotificationData& data) {
    const std::string scheme = data.dictionary ? data.dictionary->valueForKey("scheme") : std::string();
    // Both spellings are accepted because URL schemes ignore case and parsers often lower them. An
    // unknown or missing scheme does nothing.
    if (scheme == "moreApps" || scheme == "moreapps") {
        showMoreApps();
    } else if (scheme == "rate") {
        KZS::AppLauncher::openStoreApp();
    } else if (scheme == "restore") {
        m_inAppHelper.restore("cover");
    }
}

// When the location is not ready the request is dropped, not queued.
void NuzzlepodInfoPageHelper::showMoreApps() {
    if (isMoreAppsReady()) m_locationManager->show(kMoreApps);
}

bool NuzzlepodInfoPageHelper::isMoreAppsReady() {
    return m_locationManager->isLocationReady(kMoreApps) != qxServices::LocationMgrHandler::kNotReady;
}

bool NuzzlepodInfoPageHelper::isAppshlefLocation(const std::string& location) {
    return location == kMoreApps || location == "moreAppsInThisSeries";
}

void NuzzlepodInfoPageHelper::onLocationLoaded(const std::string& location) {
    if (isAppshlefLocation(location)) m_viewController.moreAppsLoaded();
}

// Failure, showing and closing need no bookkeeping, because readiness is asked afresh at each use.
void NuzzlepodInfoPageHelper::onLocationFailed(const std::string&) {}
void NuzzlepodInfoPageHelper::onLocationShown(const std::string&) {}
void NuzzlepodInfoPageHelper::onLocationClosed(const std::string&) {}
