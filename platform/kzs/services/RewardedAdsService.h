#pragma once

// The framework's rewarded-video service: whether a video can be shown, whether one is still
// on screen, and showing one. The outcome arrives, as on the device, as notifications:
// "rewardedAdReady" / "rewardedAdNotReady" when the ad network has a video or none,
// "rewardedAdWillShowNew" when a shown video starts, "rewardedAdShowSuccess" or
// "rewardedAdShowFail" when it ends, and "rewardedAdDidShowNew" when it has left the screen.
class RewardedAdsService {
public:
    static RewardedAdsService* instance();

    // 1 when a video can be shown.
    int isRewardedAdReady() const { return m_ready; }
    // False once no video is on screen.
    bool isRewardedAdShowing() const { return m_showing; }
    // Starts the video when one is ready and none is on screen.
    void showRewardedAd();

    // What the ad network does: a video becomes available, or none is.
    void setAvailable(bool available);
    // The video on screen ends, watched to the end or not, and leaves the screen; false
    // when none is on screen.
    bool finishShownVideo(bool watched);

    // Set without a word to the game, for tests.
    void setReady(int ready) { m_ready = ready; }
    void setShowing(bool showing) { m_showing = showing; }
    int showCount() const { return m_showCount; }
    void reset() { *this = RewardedAdsService(); }

private:
    RewardedAdsService() = default;

    int m_ready = 0;
    bool m_showing = false;
    int m_showCount = 0;
};
