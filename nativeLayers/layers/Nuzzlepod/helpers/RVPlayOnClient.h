#pragma once

#include "nativeLayers/layers/Nuzzlepod/helpers/RVClient.h"

// A second chance in a mini-game: granted on the reward, refused on a close without it.
class RVPlayOnClient : public RVClient {
public:
    using RVClient::RVClient;

    void calculatePrize() override {}
    void grantPrize() override;
    void onRewardedAdDidClose() override;

private:
    bool granted = false;
};
