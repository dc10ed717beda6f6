#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/bridges/ILocationMgrHandlerDelegate.h"
#include "app/bridges/LocationMgrHandlerTimer.h"
#include "kzs/services/IZORBLocationMgrWrapperDelegate.h"
#include "kzs/services/ZORBLocationMgrWrapper.h"
#include "kzs/view/FocusGrabber.h"

namespace qxServices {

// The front of the SDK's ad-location manager: shows a location when it is ready, holds the
// application's focus and hides the banner while it is on screen, and forwards location
// events to its delegates in the order they were added.
class LocationMgrHandler : public KZS::IZORBLocationMgrWrapperDelegate {
public:
    static const int kNotReady = 0;
    static const int kFullFocusFlag = 2;

    static LocationMgrHandler* instance();

    void addDelegate(ILocationMgrHandlerDelegate* delegate);
    void removeDelegate(ILocationMgrHandlerDelegate* delegate);

    // The SDK's readiness value; kNotReady changes nothing.
    int show(const std::string& name);
    int isLocationReady(const std::string& name);
    void grabAndShow();
    void toggleWithoutAds(bool withoutAds);
    void setLocationInView(bool inView);
    bool isLocationInView() const;
    void grabFocus(bool grab, long flags) const;
    void onLocationClosed(long flags);
    void adDebugShow();
    void adDebugClose();
    void setEnable(bool enabled);
    std::string getHouseAdsConfiguration();

    void onConfigurationLoaded() override;
    void onLocationLoaded(const std::string& name, long flags) override;
    void onLocationFailed(const std::string& name, const std::string& error) override;
    void onLocationShown(const std::string& name, long flags) override;
    void onLocationClosed(const std::string& name, long flags) override;
    void onLocationShowFailed(const std::string& name, long flags) override;

    const KZS::FocusGrabber& normalFocusGrabber() const { return *m_normalGrabber; }
    const KZS::FocusGrabber& fullFocusGrabber() const { return *m_fullGrabber; }
    // Back to the first state: no delegates, nothing pending or in view, the focus let go.
    void reset();

private:
    LocationMgrHandler();
    template <typename Event>
    void tellDelegates(Event event);

    LocationMgrHandlerTimer m_timer;
    KZS::ZORBLocationMgrWrapper m_locationManager;
    std::vector<ILocationMgrHandlerDelegate*> m_delegates;
    std::string m_pendingLocation;
    bool m_locationInView = false;
    std::unique_ptr<KZS::FocusGrabber> m_normalGrabber;
    std::unique_ptr<KZS::FocusGrabber> m_fullGrabber;
};

}  // namespace qxServices
