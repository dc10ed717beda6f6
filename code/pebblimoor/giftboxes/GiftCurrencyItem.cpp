/*
 * Settles an amount of one currency in calculate() and announces it in open(). Coins follow the
 * remaining budget, while gems ignore it and are drawn at random; the currency name given at
 * construction decides which.
 */
#include "code/pebblimoor/giftboxes/GiftCurrencyItem.h"

#include <algorithm>

#include "app/GlobalConstants.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"

namespace gc = GlobalConstants;

namespace {
const char* const kOpened = gc::Notifications::PlimboCurrencyOpen;
}

GiftCurrencyItem::GiftCurrencyItem(int probability, bool affectsBudget, float valueFactor,
                                   const std::string& currency)
    : GiftDecorator(probability, affectsBudget, valueFactor), m_currency(currency), m_amount(0) {}

void GiftCurrencyItem::open(GameCharacterInterface&, int, const std::string& prefix,
                            const std::string& suffix) {
    engine::Dictionary* payload = payloadFor(kOpened, prefix, suffix);
    payload->setString(prefix, "First");
    payload->setObject(engine::Integer::create(m_amount), "plimboCurrencyQuantity");
    payload->setString(m_currency, "plimboCurrencyItem");
    post(kOpened, payload);
}

// Any other currency keeps the amount it had.
void GiftCurrencyItem::calculate(int budget, GameCharacterInterface&, int level) {
    const Range range = getLevelRange(level);
    // For a range of 10 to 50, a budget of 60 is cut to 50 below, and an overspent budget of -5
    // still gives 10.
    if (m_currency == "Coins")
        m_amount = std::max(range.first, budget);
    else if (m_currency == "Gems")
        m_amount = drawWithin(range);
    m_amount = std::min(m_amount, range.second);
    // The factor multiplies the amount directly: 50 coins at a factor of 1 take a share of 50.
    takeShare(m_amount * getValueFactor());
}

std::string GiftCurrencyItem::getCurrency() const { return m_currency; }

int GiftCurrencyItem::getAmount() const { return m_amount; }
