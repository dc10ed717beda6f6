/*
 * Runs an ad location from request to close. A request checks readiness, marks the location as in
 * view, hides the banner and asks the SDK wrapper to show it. The wrapper's callbacks do the rest:
 * a shown location grabs the focus, and one that closed or failed to show lets the focus go,
 * brings the banner back and clears the in-view flag. Delegates are held as plain pointers and not
 * owned, so each must be removed before it is destroyed.
 */
#include "app/bridges/LocationMgrHandler.h"

#include <algorithm>

#include "app/bridges/AdGeneratorService.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/services/Logger.h"

namespace qxServices {

namespace {
std::unique_ptr<KZS::FocusGrabber> grabberFor(std::initializer_list<KZS::PauseService> services) {
    auto grabber = std::make_unique<KZS::FocusGrabber>();
    for (KZS::PauseService service : services) grabber->setRequiresService(service, true);
    return grabber;
}
}  // namespace

// Made on first use and never deleted, so the pointer may be kept.
LocationMgrHandler* LocationMgrHandler::instance() {
    static LocationMgrHandler* handler = new LocationMgrHandler();
    return handler;
}

LocationMgrHandler::LocationMgrHandler()
    : m_locationManager(this),
      m_normalGrabber(grabberFor({KZS::PauseServiceDirector, KZS::PauseServiceEffects})),
      m_fullGrabber(
          grabberFor({KZS::PauseServiceDirector, KZS::PauseServiceEffects, KZS::PauseServiceAnimation})) {}

void LocationMgrHandler::addDelegate(ILocationMgrHandlerDelegate* delegate) {
    // Null and duplicates are ignored, so adding a delegate twice does not make it hear an event
    // twice.
    if (delegate && std::find(m_delegates.begin(), m_delegates.end(), delegate) == m_delegates.end())
        m_delegates.push_back(delegate);
}

void LocationMgrHandler::removeDelegate(ILocationMgrHandlerDelegate* delegate) {
    m_delegates.erase(std::remove(m_delegates.begin(), m_delegates.end(), delegate), m_delegates.end());
}

int LocationMgrHandler::show(const std::string& name) {
    m_locationManager.reportLocation(name);
    int readiness = m_locationManager.isLocationReady(name);
    if (readiness == kNotReady) return readiness;
    // The name, the flag and the banner are set before the attempt, because grabAndShow reads the
    // name and undoes the other two if the wrapper refuses.
    m_pendingLocation = name;
    m_locationInView = true;
    AdGeneratorService::instance()->viewWithoutAds(true);
    grabAndShow();
    return readiness;
}

int LocationMgrHandler::isLocationReady(const std::string& name) {
    return m_locationManager.isLocationReady(name);
}

void LocationMgrHandler::grabAndShow() {
    // The wrapper can still refuse a location that was reported ready, and then no close event is
    // relied on to restore the banner and the flag.
    if (m_locationManager.show(m_pendingLocation) == kNotReady) {
        AdGeneratorService::instance()->viewWithoutAds(false);
        m_locationInView = false;
    } else {
        std::string shown = "PopupsMgr::showPopup location = " + m_pendingLocation;
        // The text goes through "%s" so that a percent sign in a location name is not read as a
        // format.
        qxLog(kLogTrace, "QX", "%s", shown.c_str());
        KZS::Logger::logEvent(3, 10, shown);
    }
    m_pendingLocation.clear();
}

void LocationMgrHandler::toggleWithoutAds(bool withoutAds) {
    AdGeneratorService::instance()->viewWithoutAds(withoutAds);
}

void LocationMgrHandler::setLocationInView(bool inView) { m_locationInView = inView; }

bool LocationMgrHandler::isLocationInView() const { return m_locationInView; }

void LocationMgrHandler::grabFocus(bool grab, long flags) const {
    qxLog(kLogTrace, "QX", "LocationMgrHandler::grabFocus %d || %d ", grab ? 1 : 0, static_cast<int>(flags));
    // Only the bit of value 2 counts: flags 2 and 3 pick the full grabber, 0 and 1 the normal one.
    // Grab and release need the same bit, or the grabber that was started would stay started while
    // the other is stopped.
    KZS::FocusGrabber& grabber = (flags & kFullFocusFlag) ? *m_fullGrabber : *m_normalGrabber;
    if (grab)
        grabber.onStart();
    else
        grabber.onStop();
}

// The shared ending for a location that closed and for one that failed to show.
void LocationMgrHandler::onLocationClosed(long flags) {
    grabFocus(false, flags);
    AdGeneratorService::instance()->viewWithoutAds(false);
    m_locationInView = false;
}

void LocationMgrHandler::adDebugShow() { AdGeneratorService::instance()->viewWithoutAds(true); }

void LocationMgrHandler::adDebugClose() { AdGeneratorService::instance()->viewWithoutAds(false); }

void LocationMgrHandler::setEnable(bool enabled) { m_locationManager.setEnable(enabled); }

std::string LocationMgrHandler::getHouseAdsConfiguration() {
    return m_locationManager.getHouseAdsConfiguration();
}

// A delegate may remove itself (or another) while it hears an event: the event goes to the
// delegates registered when it arrived that are still registered.
template <typename Event>
void LocationMgrHandler::tellDelegates(Event event) {
    // The loop walks a copy because a delegate that removes itself would invalidate iterators into
    // m_delegates. With A, B and C registered, if A removes B during the event, B is skipped and C
    // still hears it.
    std::vector<ILocationMgrHandlerDelegate*> delegates = m_delegates;
    for (ILocationMgrHandlerDelegate* delegate : delegates)
        if (std::find(m_delegates.begin(), m_delegates.end(), delegate) != m_delegates.end())
            event(*delegate);
}

void LocationMgrHandler::onConfigurationLoaded() {
    qxLog(kLogTrace, "QX", "LocationMgrHandler::onConfigurationLoaded");
}

void LocationMgrHandler::onLocationLoaded(const std::string& name, long) {
    tellDelegates([&](ILocationMgrHandlerDelegate& d) { d.onLocationLoaded(name); });
}

void LocationMgrHandler::onLocationFailed(const std::string& name, const std::string&) {
    tellDelegates([&](ILocationMgrHandlerDelegate& d) { d.onLocationFailed(name); });
}

void LocationMgrHandler::onLocationShown(const std::string& name, long flags) {
    grabFocus(true, flags);
    tellDelegates([&](ILocationMgrHandlerDelegate& d) { d.onLocationShown(name); });
}

void LocationMgrHandler::onLocationClosed(const std::string& name, long flags) {
    // Delegates hear of the close before the in-view flag is cleared, so a popup requested from
    // inside this event is still refused as already in view.
    tellDelegates([&](ILocationMgrHandlerDelegate& d) { d.onLocationClosed(name); });
    onLocationClosed(flags);
}

void LocationMgrHandler::onLocationShowFailed(const std::string&, long flags) { onLocationClosed(flags); }

void LocationMgrHandler::reset() {
    // This drops PopupsMgr as well. Its own reset adds it back, so that one has to run after this
    // one.
    m_delegates.clear();
    m_pendingLocation.clear();
    m_locationInView = false;
    m_normalGrabber->onStop();
    m_fullGrabber->onStop();
}

}  // namespace qxServices
