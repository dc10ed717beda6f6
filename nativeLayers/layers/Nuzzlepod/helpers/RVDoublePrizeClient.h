#pragma once

#include "nativeLayers/layers/Nuzzlepod/helpers/RVPrizeClient.h"

// Twice the base prize, or the base prize itself when the video ends without its reward (the
// base was taken from a dialog for the video).
class RVDoublePrizeClient : public RVPrizeClient {
public:
    RVDoublePrizeClient(NuzzlepodViewControllerInterface& viewController, GameCharacterInterface& model,
                        int basePrize);

    void calculatePrize() override;
    void onRewardedAdDidClose() override;

private:
    void grant() override;
};
