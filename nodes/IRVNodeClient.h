#pragma once

// A client of the rewarded-video flow: told whether an ad is ready, that one is about to
// show, whether the player earned the reward, and when the ad closed.
class IRVNodeClient {
public:
    virtual void onRewardedAdShouldReward() = 0;
    virtual void onRewardedAdDidClose() = 0;
    virtual void onRewardedAdShouldNotReward() = 0;
    virtual void onRewardedAdIsReady() = 0;
    virtual void onRewardedAdIsNotReady() = 0;
    virtual void onRewardedAdWillShow() = 0;

protected:
    ~IRVNodeClient() = default;
};
