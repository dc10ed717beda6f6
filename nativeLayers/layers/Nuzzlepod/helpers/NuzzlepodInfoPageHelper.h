#pragma once

#include <string>

#include "app/bridges/ILocationMgrHandlerDelegate.h"
#include "engine/base/Ref.h"

namespace KZS {
struct NotificationData;
}
namespace qxServices {
class LocationMgrHandler;
}
class NuzzlepodInAppHelper;
class NuzzlepodViewControllerInterface;

// Shows the game's information page in the platform web view and acts on its links (more
// apps, rating the game, restoring purchases); tells the scene when the more-apps location
// is ready. Engine thread only.
class NuzzlepodInfoPageHelper : public engine::Ref, public qxServices::ILocationMgrHandlerDelegate {
public:
    static const char* const kInfoPage;

    NuzzlepodInfoPageHelper(NuzzlepodViewControllerInterface& viewController,
                            NuzzlepodInAppHelper& inAppHelper);
    ~NuzzlepodInfoPageHelper() override;
    NuzzlepodInfoPageHelper(const NuzzlepodInfoPageHelper&) = delete;
    NuzzlepodInfoPageHelper& operator=(const NuzzlepodInfoPageHelper&) = delete;

    void openInfo();
    void openAfterDelay(float);
    // Restores the view without ads only when the web view's payload carries "flags" with
    // its first bit clear.
    void closeInfo(const KZS::NotificationData& data);
    void overrideWebViewUrlLoading(const KZS::NotificationData& data);
    void showMoreApps();
    bool isMoreAppsReady();
    static bool isAppshlefLocation(const std::string& location);

    void onLocationLoaded(const std::string& location) override;
    void onLocationFailed(const std::string& location) override;
    void onLocationShown(const std::string& location) override;
    void onLocationClosed(const std::string& location) override;

private:
    NuzzlepodInAppHelper& m_inAppHelper;
    NuzzlepodViewControllerInterface& m_viewController;
    qxServices::LocationMgrHandler* m_locationManager;
};
