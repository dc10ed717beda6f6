/*
 * Switches between a screen with a banner and a full-screen scene. A request goes through
 * viewWithoutAds, which rescales the scene's layer, tells the Java host, shows or hides the banner
 * and finally reports the blocking view to the content controller. The two debug notifications
 * enter by the same path. run() must have supplied the controller before scaling or blocking-view
 * messages take effect; without it those steps are skipped.
 */
#include "app/bridges/AdGeneratorService.h"

#include <algorithm>

#include "app/bridges/IContentController.h"
#include "app/bridges/ZORBBannersServiceManager.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/jni/HostActivity.h"
#include "kzs/services/ConfigurationService.h"

namespace qxServices {

namespace {
const char* const kTag = "QX";
const int kSceneLayerTag = 1;

void trace(const char* text) { qxLog(kLogTrace, kTag, "%s", text); }

// The longer side of a portrait screen, the shorter of a landscape one.
float screenLength(const engine::Size& size) {
    // Read at each call. Any value other than "landscape", an empty one included, counts as
    // portrait: 1080 by 1920 gives 1920, and with "landscape" 1080.
    bool landscape = KZS::ConfigurationService::instance()->getString("orientation") == "landscape";
    return landscape ? std::min(size.width, size.height) : std::max(size.width, size.height);
}

// Calls a static Java method that takes one boolean and returns nothing, as "(Z)V" says. False
// means the call did not complete, and viewWithoutAds then leaves the banner alone.
bool bookshelfInView(bool inView) {
    jvalue argument;
    argument.z = inView ? JNI_TRUE : JNI_FALSE;
    switch (KZS::HostActivity::callStatic("bookshelfInView", "(Z)V", &argument)) {
        case KZS::HostActivity::Call::Made:
            return true;
        case KZS::HostActivity::Call::NoMethod:
            trace("AdGeneratorService::viewWithoutAds: ERROR setBookshelfInViewMethod is null");
            return false;
        case KZS::HostActivity::Call::NoEnvironment:
        case KZS::HostActivity::Call::NoClass:
            trace("AdGeneratorService::viewWithoutAds: ERROR host activity class is null");
            return false;
        case KZS::HostActivity::Call::Threw:
            trace("AdGeneratorService::viewWithoutAds: ERROR bookshelfInView failed");
            return false;
    }
    // Gives the function a defined result for a value that no case names.
    return false;
}
}  // namespace

AdGeneratorService* AdGeneratorService::instance() {
    // Created at the first call and never deleted, which keeps the pointer captured by the
    // constructor's two handlers valid.
    static AdGeneratorService* service = new AdGeneratorService();
    return service;
}

AdGeneratorService::AdGeneratorService() {
    auto* center = KZS::NotificationCenter::sharedNotificationCenter();
    center->addObserver("showAdsDebug", this,
                        [this](const std::string&, const KZS::NotificationData&) { showAdsDebug(); });
    center->addObserver("hideAdsDebug", this,
                        [this](const std::string&, const KZS::NotificationData&) { hideAdsDebug(); });
}

void AdGeneratorService::run(IContentController* contentController) {
    m_contentController = contentController;
}

// Resets the fields only. The layer keeps its scale and position, and the debug handlers stay
// registered.
void AdGeneratorService::reset() {
    m_lastViewWithoutAds = false;
    m_debugHidden = false;
    m_yScale = 1.0f;
    m_xScale = 1.0f;
    m_contentController = nullptr;
}

void AdGeneratorService::viewWithoutAds(bool scaleSceneToFull) {
    trace("AdGeneratorService::viewWithoutAds --->");
    // Only a request to show ads can be refused here; hiding them goes through whatever
    // SHOW_ADS_IN_SCENE holds.
    if (!scaleSceneToFull && !shouldShowAds()) {
        trace("AdGeneratorService::viewWithoutAds <---");
        return;
    }
    // Stored before the steps that can stop early, so it records the last accepted request, not
    // whether the banner followed.
    m_lastViewWithoutAds = scaleSceneToFull;
    // The flag is inverted: full screen means no room for the banner, hence scale 1 and offset 0.
    scaleScene(!scaleSceneToFull, nullptr);
    // The scene has been rescaled by now and stays so if the host call fails.
    if (!bookshelfInView(scaleSceneToFull)) return;
    auto* banner = ZORBBannersServiceManager::instance();
    if (scaleSceneToFull) {
        trace("AdGeneratorService::viewWithoutAds - hide");
        banner->hide();
    } else {
        trace("AdGeneratorService::viewWithoutAds - show");
        banner->show();
    }
    if (m_contentController) setBlockingView(banner->isBlockingViewNeeded());
    trace("AdGeneratorService::viewWithoutAds <---");
}

// Needs a content controller; callers check for it. The variable is set before the notification,
// so a receiver that reads it then finds the new value.
void AdGeneratorService::setBlockingView(bool shown) {
    m_contentController->setVar("adsBlockingViewShown", shown ? 1.0f : 0.0f);
    m_contentController->sendNotification(shown ? "blockingViewAdded" : "blockingViewRemoved");
}

// Each early return leaves the layer and the stored scales as they were, so a missing scene or
// banner size keeps the previous layout.
void AdGeneratorService::scaleScene(bool flag, engine::Scene* scene) {
    trace("AdGeneratorService::scaleScene -->");
    if (!m_contentController) return;
    auto* banner = ZORBBannersServiceManager::instance();
    if (!banner->shouldScaleScene()) return;
    engine::Director* director = engine::Director::getInstance();
    if (!scene) scene = director->getRunningScene();
    if (!scene) return;
    engine::Node* layer = scene->getChildByTag(kSceneLayerTag);
    if (!layer) return;

    float yScale = 1.0f;
    float yOffset = 0.0f;
    if (flag) {
        float height = banner->getAdHeight();
        float density = banner->getDensity();
        qxLog(kLogTrace, kTag, "AdGeneratorService::scaleScene: adHight %f density %f", height, density);
        engine::GLView* view = director->getOpenGLView();
        if (height == 0.0f || density == 0.0f || !view) return;
        float frameLength = screenLength(view->getFrameSize());
        float pixelLength = screenLength(director->getWinSizeInPixels());
        if (frameLength == 0.0f) return;
        // Half the banner's length moves the layer, in the negative direction for a banner at the
        // top and the positive one otherwise.
        float side = banner->isAlignedToTop() ? -0.5f : 0.5f;
        // With height 50, density 2, a frame of 2000 and 1000 pixels, the scale is 1 - 100 / 2000
        // = 0.95. The offset is 2 * 50 * 0.5 * 1000 / 2000 = 25, or -25 for a top banner.
        yScale = 1.0f - height * density / frameLength;
        yOffset = density * height * side * pixelLength / frameLength;
    }
    m_yScale = yScale;
    m_xScale = 1.0f;
    layer->setScaleX(1.0f);
    layer->setScaleY(yScale);
    layer->setPosition(0.0f, yOffset);
}

// Without a controller ads are allowed; with one, a value of 2 or more forbids them.
bool AdGeneratorService::shouldShowAds() const {
    return !m_contentController || m_contentController->getFloatVar("SHOW_ADS_IN_SCENE") < 2.0f;
}

// The blocking view is announced first; if viewWithoutAds runs to its end, the banner's own answer
// replaces it.
void AdGeneratorService::showAdsDebug() {
    m_debugHidden = false;
    if (m_contentController) setBlockingView(true);
    viewWithoutAds(false);
}

void AdGeneratorService::hideAdsDebug() {
    m_debugHidden = true;
    if (m_contentController) setBlockingView(false);
    viewWithoutAds(true);
}

void AdGeneratorService::setActive(bool) { trace("AdGeneratorService::setActive"); }

void AdGeneratorService::inAppPurchaseCompleted() { trace("AdGeneratorService::inAppPurchaseCompleted"); }

void AdGeneratorService::inAppPurchaseCancelled() { trace("AdGeneratorService::inAppPurchaseCancelled"); }

void AdGeneratorService::reload() { trace("AdGeneratorService::reload"); }

void AdGeneratorService::checkConfiguration() { trace("AdGeneratorService::checkConfiguration"); }

void AdGeneratorService::copyRootViewController() { trace("AdGeneratorService::copyRootViewController"); }

void AdGeneratorService::configurationUpdate() { trace("AdGeneratorService::configurationUpdate"); }

void AdGeneratorService::closeModalView() {}

}  // namespace qxServices
