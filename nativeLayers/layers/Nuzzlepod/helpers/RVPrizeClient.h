#pragma once

#include "nativeLayers/layers/Nuzzlepod/helpers/RVClient.h"

// A coin prize kept as pending from the client's creation until it is granted.
class RVPrizeClient : public RVClient {
public:
    RVPrizeClient(NuzzlepodViewControllerInterface& viewController, GameCharacterInterface& model,
                  int basePrize);

    void grantPrize() override;

protected:
    virtual void grant() = 0;

    int basePrize;
    int prize;
    bool calculated = false;
};
