#pragma once

#include "nativeLayers/layers/Nuzzlepod/helpers/IRVClient.h"

class GameCharacterInterface;
class NuzzlepodViewControllerInterface;

// A reward client: decides the prize of its video and hands it to the scene. The prize of a
// video under way is kept in user data ("rewardAfterRV") so that one interrupted by the end of
// the process is still paid on the next scene entry; a video closed without reward drops it.
class RVClient : public IRVClient {
public:
    RVClient(NuzzlepodViewControllerInterface& viewController, GameCharacterInterface& model);

    void onRewardedAdShouldReward() override;
    void onRewardedAdDidClose() override;
    virtual void calculatePrize() = 0;
    virtual void grantPrize() = 0;

    static void saveRvPrize(int prize);
    static void resetRvPrize();
    static int getRvPrize();

protected:
    NuzzlepodViewControllerInterface& viewController;
    GameCharacterInterface& model;
};
