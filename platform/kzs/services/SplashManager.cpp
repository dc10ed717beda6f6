/*
 * Holds the splash, SDK-ready and focus-grab flags, which are set independently of each other, and
 * runs the callback when the splash finishes.
 */
#include "kzs/services/SplashManager.h"

namespace KZS {

SplashManager* SplashManager::instance() {
    static SplashManager manager;
    return &manager;
}

void SplashManager::setSplashFinishedCallback(std::function<void()> callback) {
    m_finished = std::move(callback);
}

void SplashManager::onSplashWillShow() { m_active = true; }

void SplashManager::onSplashDidFinish() {
    // Cleared first, so the callback already sees the splash as inactive. The callback is kept and
    // runs again on a further finish.
    m_active = false;
    if (m_finished) m_finished();
}

bool SplashManager::getSplashIsActive() const { return m_active; }

void SplashManager::setSDKReady(bool ready) { m_sdkReady = ready; }

bool SplashManager::isSDKReady() const { return m_sdkReady; }

void SplashManager::startSplashFocusGrab() { m_grabbing = true; }

void SplashManager::stopSplashFocusGrab() { m_grabbing = false; }

bool SplashManager::isGrabbingFocus() const { return m_grabbing; }

void SplashManager::reset() { *this = SplashManager(); }

}  // namespace KZS
