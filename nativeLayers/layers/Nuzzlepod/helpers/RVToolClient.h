/*
 * Hands the result flag to the scene's tool handler once the reward arrives.
 */
#pragma once

#include "nativeLayers/layers/Nuzzlepod/helpers/RVResultClient.h"

class RVToolClient : public RVResultClient {
public:
    using RVResultClient::RVResultClient;

    void grantPrize() override;
};
