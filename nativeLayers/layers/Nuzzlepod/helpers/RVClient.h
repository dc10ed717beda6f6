#pragma once

#include "nativeLayers/layers/Nuzzlepod/helpers/IRVClient.h"

class GameCharacterInterface;
class NuzzlepodViewControllerInterface;

// A reward client: decides the prize of its video and hands it to the scene. What the player is
// owed during a video (a prize already taken from a dialog) is kept in user data
// ("rewardAfterRV") so that a video interrupted by the end of the process still pays it on the
// next scene entry; the grant or the close settles it.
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
