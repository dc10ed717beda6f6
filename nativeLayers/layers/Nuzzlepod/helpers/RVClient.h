#pragma once

#include "nativeLayers/layers/Nuzzlepod/helpers/IRVClient.h"

class GameCharacterInterface;
class NuzzlepodViewControllerInterface;

// A reward client: decides the prize of its video and hands it to the scene. A coin prize is
// kept as pending in user data ("rewardAfterRV") from the client's creation until it is
// granted; one still pending is paid on the next scene entry.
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
