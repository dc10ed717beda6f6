#pragma once

#include <functional>

namespace KZS {

// The publishing SDK's splash screen as the game sees it: active from the moment it is added
// until it is done, when the game's finish callback runs.
class SplashManager {
public:
    static SplashManager* instance();

    void setSplashFinishedCallback(std::function<void()> callback);
    void onSplashWillShow();
    void onSplashDidFinish();
    bool getSplashIsActive() const;

    void setSDKReady(bool ready);
    bool isSDKReady() const;

    void startSplashFocusGrab();
    void stopSplashFocusGrab();
    bool isGrabbingFocus() const;

    void reset();

private:
    SplashManager() = default;

    std::function<void()> m_finished;
    bool m_active = false;
    bool m_sdkReady = false;
    bool m_grabbing = false;
};

}  // namespace KZS
