/*
 * Doubles the base when the prize is calculated: a base of 50 is saved and granted as 100.
 */
#pragma once

#include "nativeLayers/layers/Nuzzlepod/helpers/RVPrizeClient.h"

// Twice the base prize.
class RVDoublePrizeClient : public RVPrizeClient {
public:
    RVDoublePrizeClient(NuzzlepodViewControllerInterface& viewController, GameCharacterInterface& model,
                        int basePrize);

    void calculatePrize() override;

private:
    void grant() override;
};
