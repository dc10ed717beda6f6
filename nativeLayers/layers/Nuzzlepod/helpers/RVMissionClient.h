/*
 * Hands the result flag to the scene's mission handler once the reward arrives.
 */
#pragma once

#include "nativeLayers/layers/Nuzzlepod/helpers/RVResultClient.h"

class RVMissionClient : public RVResultClient {
public:
    using RVResultClient::RVResultClient;

    void grantPrize() override;
};
