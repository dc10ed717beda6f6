#pragma once

#include "code/pebblimoor/spots/Spot.h"

// A spot that climbs one level per activation and counts every level as an activation.
class GradualSpot : public Spot {
public:
    using Spot::Spot;

    bool activate() override;
    bool isActivated() const override;
    int getActivationCount() const override;
};
