#pragma once

#include <string>

#include "code/pebblimoor/giftboxes/GiftDecorator.h"

// Currency: coins take what is left of the budget (at least the level's minimum), gems are
// drawn from the level's range; both at most the range's maximum.
class GiftCurrencyItem : public GiftDecorator {
public:
    GiftCurrencyItem(int probability, bool affectsBudget, float valueFactor, const std::string& currency);

    void open(GameCharacterInterface& model, int level, const std::string& prefix,
              const std::string& suffix) override;
    void calculate(int budget, GameCharacterInterface& model, int level) override;

    std::string getCurrency() const;
    int getAmount() const;

private:
    std::string m_currency;
    int m_amount;
};
