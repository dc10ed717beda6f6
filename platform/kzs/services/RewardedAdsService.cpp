/*
 * Simulates a rewarded video as two flags, ready and showing, and posts a notification as they
 * change. A video runs from showRewardedAd() to finishShownVideo().
 */
#include "kzs/services/RewardedAdsService.h"

#include "kzs/NotificationCenter.h"

namespace {
void post(const char* name) { KZS::NotificationCenter::sharedNotificationCenter()->post(name, nullptr); }
}  // namespace

RewardedAdsService* RewardedAdsService::instance() {
    static RewardedAdsService service;
    return &service;
}

void RewardedAdsService::showRewardedAd() {
    // Counted before the check, so refused requests are included.
    ++m_showCount;
    if (m_ready != 1 || m_showing) return;
    m_showing = true;
    post("rewardedAdWillShowNew");
}

void RewardedAdsService::setAvailable(bool available) {
    m_ready = available ? 1 : 0;
    post(available ? "rewardedAdReady" : "rewardedAdNotReady");
}

// The outcome comes while the video is still up; the close after it.
bool RewardedAdsService::finishShownVideo(bool watched) {
    if (!m_showing) return false;
    post(watched ? "rewardedAdShowSuccess" : "rewardedAdShowFail");
    // Cleared before the close is posted, so isRewardedAdShowing() is already false then.
    m_showing = false;
    post("rewardedAdDidShowNew");
    return true;
}
