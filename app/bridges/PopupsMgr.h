#pragma once

#include <functional>
#include <string>

#include "app/bridges/CPopupsMgrTimer.h"
#include "app/bridges/ILocationMgrHandlerDelegate.h"
#include "app/bridges/MuteAlertWrapper.h"

namespace qxServices {

class LocationMgrHandler;

// Decides when a popup ad may show and at which location, and runs the tester's fake popup.
class PopupsMgr : public ILocationMgrHandlerDelegate {
public:
    static const int SESSION_START = -1;
    static const int ACTION_SCENE = -3;
    // The back button's popup events.
    static const int kPopUpOn = 2;
    static const int kPopUpOff = 3;

    static PopupsMgr* instance();

    void init();
    // True when a popup (or the tester's fake popup) was shown.
    bool showPopup(int sceneIndex, int xmlLocation);
    int showPopupDelayed(float);
    bool shouldShowPopup() const;
    bool isPopUpInView() const;
    bool isTutorialCompleted() const;
    bool isAdDebugMode() const;
    bool isDebugAdReady() const;
    void reportDebugPopupAds(const std::string& location) const;
    void showPopupOnSessionStart();
    void showPopupOnAppStart();
    void onSplashIsDone();
    void resetSession();
    void reload();
    void showMuteHelp();
    bool isMonetizeLayerLoaded() const;
    void runOnUIThread(const std::string& selector, float delay);

    void onLocationLoaded(const std::string& name) override;
    void onLocationFailed(const std::string& name) override;
    void onLocationShown(const std::string& name) override;
    void onLocationClosed(const std::string& name) override;

    // The back button: where popup events go, and its state name ("coverPage" and
    // "coverPageWithPopUp" on the cover page). The start-up connects them.
    void setBackButton(std::function<void(int)> notifyEvent, std::function<std::string()> stateName);

    int sceneIndex() const { return m_sceneIndex; }
    const std::string& location() const { return m_location; }
    bool sessionPopupShown() const { return m_sessionPopupShown; }
    bool isSessionStartPending() const { return m_sessionStartPending; }
    void setReportDebugPopups(bool report) { m_reportDebugPopups = report; }
    void setSkipNextTransition(bool skip) { m_skipNextTransition = skip; }
    MuteAlertWrapper& muteAlert() { return m_muteAlert; }
    // The target for popup calls scheduled for later.
    CPopupsMgrTimer& timer() { return m_timer; }
    // Back to the state after construction.
    void reset();

private:
    PopupsMgr();
    bool refuse(const char* reason) const;
    bool onCoverPage() const;
    void post(const std::string& name) const;

    bool m_sessionPopupShown = false;
    bool m_reportDebugPopups = false;
    short m_sceneIndex = -1;
    bool m_skipNextTransition = false;
    bool m_sessionStartPending = false;
    std::string m_location;
    LocationMgrHandler* m_locationHandler;
    CPopupsMgrTimer m_timer;
    MuteAlertWrapper m_muteAlert;
    std::function<void(int)> m_notifyBackButton;
    std::function<std::string()> m_backButtonState;
};

}  // namespace qxServices
