/*
 * Declares the gift item whose amount does not depend on the box's budget, though it can still
 * take a share of it.
 */
#pragma once

#include "code/pebblimoor/giftboxes/GiftDecorator.h"

// Experience drawn from the level's range, at least 1.
class GiftExperienceItem : public GiftDecorator {
public:
    using GiftDecorator::GiftDecorator;

    void open(GameCharacterInterface& model, int level, const std::string& prefix,
              const std::string& suffix) override;
    void calculate(int budget, GameCharacterInterface& model, int level) override;

    int getAmount() const;

private:
    // Stays 0 until calculate() runs.
    int m_amount = 0;
};
