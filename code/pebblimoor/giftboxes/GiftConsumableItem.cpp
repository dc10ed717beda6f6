/*
 * Picks a tool, works out how many of it the budget buys, and announces the result when the item
 * is opened. calculate() has to run before open(), which only reports the stored tool and
 * quantity. The tool pool is shared through PlimboGift::consumableVector, so one item's draw
 * affects the next.
 */
#include "code/pebblimoor/giftboxes/GiftConsumableItem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "code/pebblimoor/giftboxes/PlimboGift.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"

namespace gc = GlobalConstants;

namespace {
const char* const kOpened = gc::Notifications::PlimboConsumableOpen;
}

void GiftConsumableItem::open(GameCharacterInterface&, int, const std::string& prefix,
                              const std::string& suffix) {
    engine::Dictionary* payload = payloadFor(kOpened, prefix, suffix);
    payload->setObject(engine::Integer::create(m_quantity), "plimboConsumableQuantity");
    payload->setString(m_toolId, "plimboConsumableItem");
    post(kOpened, payload);
}

// A tool without a price cannot be measured against the budget: one of it is given.
void GiftConsumableItem::calculate(int budget, GameCharacterInterface& model, int level) {
    const int worth = truncateToInt(budget * (getValueFactor() / 100));
    // The tool must be chosen before its price is asked for.
    produceRandomConsumableTool(model);
    const int price = model.getToolPrice(m_toolId, 0);
    const long quantity = price > 0 ? std::lround(static_cast<double>(worth) / price) : 1;
    // With a budget of 60, a factor of 50 and a price of 7, worth is 30, 30 / 7 rounds to 4, and
    // the share taken is 28.
    m_quantity = static_cast<int>(std::min<long>(std::max<long>(quantity, 1), getLevelRange(level).second));
    takeShare(static_cast<double>(m_quantity) * std::max(price, 0));
}

void GiftConsumableItem::produceRandomConsumableTool(GameCharacterInterface& model) {
    std::vector<std::string>& tools = PlimboGift::consumableVector;
    // A used-up pool is refilled, after which earlier tools can come up again.
    if (tools.empty()) tools = model.getAllUnlockedTools(model.getCurrentLevel());
    if (tools.empty()) return;
    const std::size_t index = static_cast<unsigned long>(lrand48()) % tools.size();
    m_toolId = tools[index];
    tools.erase(tools.begin() + static_cast<long>(index));
}

std::string GiftConsumableItem::getToolId() const { return m_toolId; }

int GiftConsumableItem::getQuantity() const { return m_quantity; }
