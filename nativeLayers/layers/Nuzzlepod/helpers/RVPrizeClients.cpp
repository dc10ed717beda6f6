/*
 * Works out each coin prize and saves it as pending while the client is being constructed, before
 * the video has any outcome; grant() later hands that same amount to the scene.
 */
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewControllerInterface.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/RVDoublePrizeClient.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/RVFixedPrizeClient.h"

RVFixedPrizeClient::RVFixedPrizeClient(NuzzlepodViewControllerInterface& viewController,
                                       GameCharacterInterface& model, int basePrize)
    : RVPrizeClient(viewController, model, basePrize) {
    // Called here and not in the RVPrizeClient constructor, where a virtual call would not reach
    // this override.
    calculatePrize();
}

void RVFixedPrizeClient::calculatePrize() {
    if (calculated) return;
    calculated = true;
    // prize is still 0 on the first pass, so 50 stays 50; a second pass would make it 100, which
    // the calculated flag rules out.
    prize = basePrize + prize;
    saveRvPrize(prize);
}

void RVFixedPrizeClient::grant() { viewController.grantRVPrize(prize, prize != 0, false); }

RVDoublePrizeClient::RVDoublePrizeClient(NuzzlepodViewControllerInterface& viewController,
                                         GameCharacterInterface& model, int basePrize)
    : RVPrizeClient(viewController, model, basePrize) {
    prize = basePrize;
    calculatePrize();
}

void RVDoublePrizeClient::calculatePrize() {
    if (calculated) return;
    calculated = true;
    prize = 2 * basePrize;
    saveRvPrize(prize);
}

void RVDoublePrizeClient::grant() { viewController.grantRVPrize(prize, true, true); }
