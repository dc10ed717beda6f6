#pragma once

#include "nativeLayers/layers/Nuzzlepod/helpers/RVClient.h"

// A video watched for a mission skip or a tool: the scene hears the result on the reward.
class RVResultClient : public RVClient {
public:
    using RVClient::RVClient;

    void calculatePrize() override { result = true; }

protected:
    bool result = true;
};
