/*
 * Picks the ad location for a popup request and passes it to the location handler, or to a fake
 * dialog in debug mode. A request goes through shouldShowPopup, sets m_location and ends in
 * showPopupDelayed, which reads that member, so the location must be set first. The location
 * handler's events come back here: a loaded "sessionStart" triggers the session popup, while shown
 * and closed are passed to the back button. The session flags keep that popup from showing again
 * until resetSession.
 */
#include "app/bridges/PopupsMgr.h"

#include <cstdlib>

#include "app/GlobalConstants.h"
#include "app/bridges/AdGeneratorService.h"
#include "app/bridges/CQXActionsInterfaces.h"
#include "app/bridges/LocationMgrHandler.h"
#include "engine/base/Dictionary.h"
#include "engine/base/MessageBox.h"
#include "engine/base/String.h"
#include "kzs/CMService.h"
#include "kzs/NotificationCenter.h"
#include "kzs/SystemTime.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/UserDataService.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/services/SplashManager.h"

namespace gc = GlobalConstants;

namespace qxServices {

namespace {
const char* const kTag = "QX";
const long kSecondsPerDay = 24 * 60 * 60;
const long kDefaultDebugAdDelay = 90;

// Whether the value is there is asked of the cloud adapter, the value itself of the local
// user data.
long storedSeconds(const char* key, long fallback) {
    if (KZS::UserDataCloudAdapter::instance()->get(key).empty()) return fallback;
    // Text that is not a number reads as 0, not as the fallback.
    return std::atol(KZS::UserDataService::instance()->get(key));
}

// The range is 0 to 86399; 14:30:05 gives 52205.
long secondsSinceLocalMidnight() {
    return static_cast<long>(KZS::SystemTime::localTime().time_of_day().total_seconds());
}
}  // namespace

PopupsMgr* PopupsMgr::instance() {
    static PopupsMgr* manager = new PopupsMgr();
    return manager;
}

PopupsMgr::PopupsMgr() : m_locationHandler(LocationMgrHandler::instance()), m_timer(*this) {
    m_locationHandler->addDelegate(this);
}

void PopupsMgr::init() {}

void PopupsMgr::setBackButton(std::function<void(int)> notifyEvent, std::function<std::string()> stateName) {
    m_notifyBackButton = std::move(notifyEvent);
    m_backButtonState = std::move(stateName);
}

bool PopupsMgr::refuse(const char* reason) const {
    qxLog(kLogTrace, kTag, "PopupsMgr::shouldShowPopup returned FALSE: %s", reason);
    return false;
}

// The checks run in order and the first that fails is the one logged. Nothing is changed here, so
// a refused request can simply be made again.
bool PopupsMgr::shouldShowPopup() const {
    if (KZS::SplashManager::instance()->getSplashIsActive()) return refuse("Splash is not done");
    if (m_locationHandler->isLocationInView()) return refuse("Another popup is already in view");
    if (CQXActionsInterfaces::ms_pContentController->getInTransition())
        return refuse("Don't show popup while in scene transition");
    if (!AdGeneratorService::instance()->shouldShowAds()) return refuse("Ads are disabled for scene");
    if (!isTutorialCompleted()) return refuse("Tutorial is not completed");
    qxLog(kLogTrace, kTag, "PopupsMgr::shouldShowPopup returned TRUE");
    return true;
}

bool PopupsMgr::isPopUpInView() const { return m_locationHandler->isLocationInView(); }

bool PopupsMgr::isTutorialCompleted() const {
    const std::string status = KZS::UserDataCloudAdapter::instance()->get("PlaygroundTutorialStatus");
    // A player with no stored status counts as having completed the tutorial; any other value than
    // "passed" holds popups back.
    return status.empty() || status == "passed";
}

// The tester's debug menu keeps its switch and the debug ad times in the local user data.
bool PopupsMgr::isAdDebugMode() const {
    // Both are needed: the stored switch alone does nothing unless the debug menu file is found.
    return std::string(KZS::UserDataService::instance()->get("debugInterstitials")) == "yes" &&
           !KZS::CMService::lookForFile("QuenlorDebugMenu.xml").empty();
}

// The times are seconds since local midnight; a last ad shortly before midnight is as recent
// as it is, not a day away.
bool PopupsMgr::isDebugAdReady() const {
    if (!isAdDebugMode()) return false;
    long now = secondsSinceLocalMidnight();
    long last = storedSeconds("debugLastAdTime", 0);
    long delay = storedSeconds("dataDebugInterstitialDelayTime", kDefaultDebugAdDelay);
    // The remainder of a negative number is negative in C++, hence the added day. With last 86300
    // and now 100, the difference is -86200, and adding 86400 gives 200 s, which passes the
    // default delay of 90. The result stays below 86400, so a delay of a day or more is never
    // reached.
    long elapsed = ((now - last) % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay;
    if (elapsed < delay) return false;
    // A positive answer also restarts the wait, so a second call right after it returns false.
    // Call this only when the ad will really be shown.
    KZS::UserDataService::instance()->put("debugLastAdTime", std::to_string(now));
    KZS::UserDataService::instance()->save();
    return true;
}

void PopupsMgr::reportDebugPopupAds(const std::string& location) const {
    engine::MessageBox(("Popup ad was popped from location " + location).c_str(), "Test popup ads");
}

bool PopupsMgr::showPopup(int sceneIndex, int xmlLocation) {
    qxLog(kLogTrace, kTag, "PopupsMgr::showPopup sceneIndex=%d xmlLocation=%d", sceneIndex, xmlLocation);
    // Remembered even when the popup is refused, because onLocationLoaded later checks for scene
    // 0. Negative values are request codes, not scenes, and leave the last scene in place.
    if (sceneIndex >= 0) m_sceneIndex = static_cast<short>(sceneIndex);
    if (!shouldShowPopup()) return false;
    if (sceneIndex == SESSION_START) {
        m_location = "sessionStart";
    } else if (sceneIndex == ACTION_SCENE) {
        m_location = "genericLocation";
    } else if (sceneIndex >= 0) {
        // The skip is used up only by a scene transition that passed shouldShowPopup; a refused
        // one leaves it set for the next.
        if (m_skipNextTransition) {
            m_skipNextTransition = false;
            return false;
        }
        m_location = "sceneTransitions";
    } else {
        return false;
    }
    return showPopupDelayed(0.0f) > 0;
}

int PopupsMgr::showPopupDelayed(float) {
    qxLog(kLogTrace, kTag, "PopupsMgr::showPopupDelayed location=%s", m_location.c_str());
    if (m_reportDebugPopups) reportDebugPopupAds(m_location);
    int result;
    // "genericLocation" goes to the real location handler even in debug mode.
    if (isAdDebugMode() && m_location != "genericLocation") {
        bool due = isDebugAdReady();
        if (due) {
            post(gc::Notifications::DebugRVPause);
            post("adDebugDialog.dialog");
            m_locationHandler->adDebugShow();
        }
        result = due ? 1 : 0;
    } else {
        result = m_locationHandler->show(m_location);
    }
    // Only the session location touches this flag. A failed attempt leaves it false, so a later
    // "sessionStart" load can try again.
    if (m_location == "sessionStart") m_sessionPopupShown = result > 0;
    return result;
}

void PopupsMgr::post(const std::string& name) const {
    engine::Dictionary* payload = engine::Dictionary::create();
    // The payload repeats the notification's name, so a receiver can tell from the dictionary
    // alone which one it got.
    payload->setObject(engine::String::create(name), "notificationId");
    KZS::NotificationData data;
    data.dictionary = payload;
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, nullptr);
}

bool PopupsMgr::onCoverPage() const {
    // Until setBackButton has connected a state function, the answer is an empty name, which
    // counts as not on the cover page.
    std::string state = m_backButtonState ? m_backButtonState() : std::string();
    return state == "coverPage" || state == "coverPageWithPopUp";
}

void PopupsMgr::showPopupOnSessionStart() {
    if (m_sessionPopupShown) return;
    // On the cover page the popup is only announced, and whoever listens decides what follows;
    // elsewhere it is requested directly.
    if (onCoverPage())
        post(gc::Notifications::ShowPopupOnAppStart);
    else
        showPopup(SESSION_START, 0);
}

void PopupsMgr::showPopupOnAppStart() {
    if (!m_sessionPopupShown) post(gc::Notifications::ShowPopupOnAppStart);
}

void PopupsMgr::onSplashIsDone() { showPopupOnAppStart(); }

void PopupsMgr::resetSession() {
    // The next "sessionStart" load acts on this flag and clears it.
    m_sessionStartPending = true;
    m_sessionPopupShown = false;
    m_muteAlert.resetSession();
}

void PopupsMgr::reload() { qxLog(kLogTrace, kTag, "PopupsMgr::reload"); }

void PopupsMgr::showMuteHelp() { m_muteAlert.showMuteHelp(); }

bool PopupsMgr::isMonetizeLayerLoaded() const { return false; }

void PopupsMgr::runOnUIThread(const std::string& selector, float delay) {
    qxLog(kLogTrace, kTag, "PopupsMgr::runOnUIThread %s %f", selector.c_str(), delay);
}

void PopupsMgr::onLocationLoaded(const std::string& name) {
    if (name != "sessionStart") return;
    // m_sceneIndex starts at -1, so this needs an earlier showPopup call for scene 0. If the popup
    // shows here, m_sessionPopupShown becomes true and the pending branch below does nothing but
    // clear its flag.
    if (!m_sessionPopupShown && m_sceneIndex == 0) showPopup(SESSION_START, 0);
    if (m_sessionStartPending) {
        showPopupOnSessionStart();
        m_sessionStartPending = false;
    }
}

void PopupsMgr::onLocationFailed(const std::string& name) {
    qxLog(kLogTrace, kTag, "PopupsMgr::onLocationFailed %s", name.c_str());
}

void PopupsMgr::onLocationShown(const std::string& name) {
    qxLog(kLogTrace, kTag, "PopupsMgr::onLocationShown %s", name.c_str());
    // Calling an empty std::function throws, so the check is needed until the back button is
    // connected.
    if (m_notifyBackButton) m_notifyBackButton(kPopUpOn);
}

void PopupsMgr::onLocationClosed(const std::string& name) {
    qxLog(kLogTrace, kTag, "PopupsMgr::onLocationClosed %s", name.c_str());
    if (m_notifyBackButton) m_notifyBackButton(kPopUpOff);
}

void PopupsMgr::reset() {
    m_sessionPopupShown = false;
    m_reportDebugPopups = false;
    m_sceneIndex = -1;
    m_skipNextTransition = false;
    m_sessionStartPending = false;
    m_location.clear();
    // LocationMgrHandler::reset clears the delegate list, this object included. If it is still
    // registered, the call changes nothing.
    m_locationHandler->addDelegate(this);
}

}  // namespace qxServices
