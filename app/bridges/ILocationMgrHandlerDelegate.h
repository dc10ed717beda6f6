#pragma once

#include <string>

namespace qxServices {

// Hears the ad locations the location front forwards.
class ILocationMgrHandlerDelegate {
public:
    virtual ~ILocationMgrHandlerDelegate() = default;
    virtual void onLocationLoaded(const std::string& name) = 0;
    virtual void onLocationFailed(const std::string& name) = 0;
    virtual void onLocationShown(const std::string& name) = 0;
    virtual void onLocationClosed(const std::string& name) = 0;
};

}  // namespace qxServices
