/*
 * Grants through the subclass first and clears the pending amount second, so an interruption in
 * between leaves the prize pending, not lost.
 */
#include "nativeLayers/layers/Nuzzlepod/helpers/RVPrizeClient.h"

RVPrizeClient::RVPrizeClient(NuzzlepodViewControllerInterface& viewController, GameCharacterInterface& model,
                             int basePrize)
    : RVClient(viewController, model), basePrize(basePrize), prize(0) {}

void RVPrizeClient::grantPrize() {
    grant();
    resetRvPrize();
}
