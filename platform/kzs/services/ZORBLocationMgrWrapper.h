#pragma once

#include <map>
#include <string>
#include <vector>

#include "kzs/services/IZORBLocationMgrWrapperDelegate.h"

namespace KZS {

// The publishing SDK's ad-location manager. It records what it is asked ("show(moreApps)")
// and answers the readiness and show results a test sets (0, not ready, unless set). The
// SDK's events go to the delegate of every manager alive: a location that loads becomes
// ready, one the game asked to show can be shown and then closed, or fail to show; a closed
// or failed location is used up until it loads again.
class ZORBLocationMgrWrapper {
public:
    explicit ZORBLocationMgrWrapper(IZORBLocationMgrWrapperDelegate* delegate);
    ~ZORBLocationMgrWrapper();
    ZORBLocationMgrWrapper(const ZORBLocationMgrWrapper&) = delete;
    ZORBLocationMgrWrapper& operator=(const ZORBLocationMgrWrapper&) = delete;

    void reportLocation(const std::string& name);
    int isLocationReady(const std::string& name);
    int show(const std::string& name);
    void setEnable(bool enabled);
    std::string getHouseAdsConfiguration();

    IZORBLocationMgrWrapperDelegate* delegate() const { return m_delegate; }

    // What tests and the host see of every manager made so far.
    static std::vector<std::string> calls();
    static void setReadiness(const std::string& name, int readiness);
    static void setShowResult(const std::string& name, int result);
    static void setHouseAdsConfiguration(const std::string& configuration);
    static void reset();

    // The SDK's events. False when no manager is alive, and for shown when the game did
    // not ask to show the location, for closed when it is not on screen, for show failed
    // when no show is under way.
    static bool announceConfigurationLoaded();
    static bool announceLoaded(const std::string& name);
    static bool announceFailed(const std::string& name, const std::string& error);
    static bool announceShown(const std::string& name);
    static bool announceClosed(const std::string& name);
    static bool announceShowFailed(const std::string& name);

private:
    template <typename Event>
    static bool tellDelegates(Event event);

    IZORBLocationMgrWrapperDelegate* m_delegate;
};

}  // namespace KZS
