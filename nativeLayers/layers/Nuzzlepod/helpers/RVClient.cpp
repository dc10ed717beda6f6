/*
 * Pays the reward as soon as the video earns it, and stores the pending coin amount as decimal
 * text under a single user data key, so a newly saved amount replaces the previous one.
 */
#include "nativeLayers/layers/Nuzzlepod/helpers/RVClient.h"

#include <cstdlib>
#include <string>

#include "kzs/UserDataService.h"

namespace {
const char* const kPrizeKey = "rewardAfterRV";
}

RVClient::RVClient(NuzzlepodViewControllerInterface& viewController, GameCharacterInterface& model)
    : viewController(viewController), model(model) {}

void RVClient::onRewardedAdShouldReward() { grantPrize(); }

void RVClient::onRewardedAdDidClose() {}

void RVClient::saveRvPrize(int prize) {
    KZS::UserDataService::instance()->put(kPrizeKey, std::to_string(prize));
    KZS::UserDataService::instance()->save();
}

void RVClient::resetRvPrize() {
    KZS::UserDataService::instance()->remove(kPrizeKey);
    KZS::UserDataService::instance()->save();
}

int RVClient::getRvPrize() {
    const char* prize = KZS::UserDataService::instance()->get(kPrizeKey);
    // An absent key reads as 0, the same as having no pending prize.
    return prize ? std::atoi(prize) : 0;
}
