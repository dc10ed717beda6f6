#pragma once

// The reward object of one rewarded video: told when the player earned the reward and when
// the video closed.
class IRVClient {
public:
    virtual void onRewardedAdShouldReward() = 0;
    virtual void onRewardedAdDidClose() = 0;
    virtual ~IRVClient() = default;
};
