/*
 * Callback interface through which ad location events reach the game. Its six handlers are pure
 * virtual, so an implementer must define them all, and the public virtual destructor lets a
 * delegate be deleted through this type.
 */
#pragma once

#include <string>

namespace KZS {

// Hears the publishing SDK's ad locations: loaded, failed, shown, closed.
class IZORBLocationMgrWrapperDelegate {
public:
    virtual ~IZORBLocationMgrWrapperDelegate() = default;
    virtual void onConfigurationLoaded() = 0;
    virtual void onLocationLoaded(const std::string& name, long flags) = 0;
    virtual void onLocationFailed(const std::string& name, const std::string& error) = 0;
    virtual void onLocationShown(const std::string& name, long flags) = 0;
    virtual void onLocationClosed(const std::string& name, long flags) = 0;
    virtual void onLocationShowFailed(const std::string& name, long flags) = 0;
};

}  // namespace KZS
