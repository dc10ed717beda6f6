#pragma once

#include <string>
#include <utility>

#include "code/pebblimoor/giftboxes/PerLevelValues.h"

class GameCharacterInterface;
namespace engine {
class Dictionary;
}

// One item a gift box can hold (experience, a consumable tool, currency): how likely it is
// drawn, whether it takes its share of the box's budget, and its amount range per level.
// The base holds nothing and announces nothing.
class GiftDecorator {
public:
    using Range = std::pair<int, int>;  // minimum, maximum

    GiftDecorator(int probability, bool affectsBudget, float valueFactor);
    virtual ~GiftDecorator() = default;

    // Announces the opened item; prefix "First", "Last" or empty, suffix counting 1, 2, 1, 2 ...
    virtual void open(GameCharacterInterface& model, int level, const std::string& prefix,
                      const std::string& suffix);
    // Decides the item's amount from what is left of the budget.
    virtual void calculate(int budget, GameCharacterInterface& model, int level);

    static bool compareFunc(const GiftDecorator* a, const GiftDecorator* b);
    // Truncated toward zero and held within the int range, so a huge budget or share never wraps.
    static int truncateToInt(double value);

    int getProbability() const;
    bool affectsBudget() const;
    int getBudgetShare() const;
    int getOrderId() const;
    void setOrderId(int orderId);
    void addLevelRange(const Range& range);

protected:
    Range getLevelRange(int level) const;
    float getValueFactor() const;
    // Becomes the item's budget share when it takes one.
    void takeShare(double share);
    // An amount drawn between the range's ends, both included.
    static int drawWithin(const Range& range);
    // A payload with the entries every opened item carries.
    static engine::Dictionary* payloadFor(const std::string& name, const std::string& prefix,
                                          const std::string& suffix);
    static void post(const std::string& name, engine::Dictionary* payload);

private:
    int m_probability;
    bool m_affectsBudget;
    int m_budgetShare;
    float m_valueFactor;
    int m_orderId;
    PerLevelValues<Range> m_levelRanges;
};
