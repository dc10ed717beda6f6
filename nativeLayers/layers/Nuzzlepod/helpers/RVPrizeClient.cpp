#include "nativeLayers/layers/Nuzzlepod/helpers/RVPrizeClient.h"

RVPrizeClient::RVPrizeClient(NuzzlepodViewControllerInterface& viewController, GameCharacterInterface& model,
                             int basePrize)
    : RVClient(viewController, model), basePrize(basePrize), prize(0) {}

void RVPrizeClient::grantPrize() {
    granted = true;
    grant();
    resetRvPrize();
}

void RVPrizeClient::onRewardedAdDidClose() {
    // A video that ended without its reward leaves no prize to pay later.
    if (!granted) resetRvPrize();
}
