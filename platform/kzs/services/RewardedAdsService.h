#pragma once

// The framework's rewarded-video service: whether a video can be shown, whether one is still
// on screen, and showing one. Here it answers as set and counts the shows; the outcome
// arrives, as on the device, as notifications posted by the platform.
class RewardedAdsService {
public:
    static RewardedAdsService* instance();

    // 1 when a video can be shown.
    int isRewardedAdReady() const { return m_ready; }
    // False once no video is on screen.
    bool isRewardedAdShowing() const { return m_showing; }
    void showRewardedAd() { ++m_showCount; }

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
