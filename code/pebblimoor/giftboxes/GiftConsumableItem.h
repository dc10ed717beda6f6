#pragma once

#include <string>

#include "code/pebblimoor/giftboxes/GiftDecorator.h"

// A number of one consumable tool, drawn from the unlocked tools without repeats within a
// box; worth a part of the budget (its value factor, in percent) at the tool's price.
class GiftConsumableItem : public GiftDecorator {
public:
    using GiftDecorator::GiftDecorator;

    void open(GameCharacterInterface& model, int level, const std::string& prefix,
              const std::string& suffix) override;
    void calculate(int budget, GameCharacterInterface& model, int level) override;
    void produceRandomConsumableTool(GameCharacterInterface& model);

    std::string getToolId() const;
    int getQuantity() const;

private:
    std::string m_toolId = "Sponge";
    int m_quantity = 1;
};
