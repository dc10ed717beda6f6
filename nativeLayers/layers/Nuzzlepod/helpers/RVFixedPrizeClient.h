/*
 * Passes the base through unchanged: a base of 50 is saved as pending and granted as 50.
 */
#pragma once

#include "nativeLayers/layers/Nuzzlepod/helpers/RVPrizeClient.h"

// The base prize as it is.
class RVFixedPrizeClient : public RVPrizeClient {
public:
    RVFixedPrizeClient(NuzzlepodViewControllerInterface& viewController, GameCharacterInterface& model,
                       int basePrize);

    void calculatePrize() override;

private:
    void grant() override;
};
