#pragma once

#include <memory>
#include <vector>

#include "code/pebblimoor/giftboxes/GiftDecorator.h"
#include "code/pebblimoor/giftboxes/PerLevelValues.h"

// One present of a gift box: taken always (mandatory) or by its chance at the level, and
// giving all its items or one drawn by their probabilities.
struct GiftPresent {
    int orderId = 0;
    bool mandatory = false;
    bool randomizedItems = false;
    std::vector<std::shared_ptr<GiftDecorator>> items;
    PerLevelValues<int> levelProbabilities{100};
};
