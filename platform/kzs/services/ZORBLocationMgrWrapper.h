#pragma once

#include <map>
#include <string>
#include <vector>

#include "kzs/services/IZORBLocationMgrWrapperDelegate.h"

namespace KZS {

// The publishing SDK's ad-location manager. It records what it is asked ("show(moreApps)")
// and answers the readiness and show results a test sets (0, not ready, unless set).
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

private:
    IZORBLocationMgrWrapperDelegate* m_delegate;
};

}  // namespace KZS
