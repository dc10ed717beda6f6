/*
 * Draws an experience amount from the level's range in calculate(), without looking at the budget,
 * and announces that stored amount in open().
 */
#include "code/pebblimoor/giftboxes/GiftExperienceItem.h"

#include <algorithm>

#include "app/GlobalConstants.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"

namespace gc = GlobalConstants;

namespace {
const char* const kOpened = gc::Notifications::PlimboExperienceOpen;
}

void GiftExperienceItem::open(GameCharacterInterface&, int, const std::string& prefix,
                              const std::string& suffix) {
    engine::Dictionary* payload = payloadFor(kOpened, prefix, suffix);
    payload->setObject(engine::Integer::create(m_amount), "plimboExperienceQuantity");
    post(kOpened, payload);
}

void GiftExperienceItem::calculate(int, GameCharacterInterface&, int level) {
    // The floor of 1 also overrides a range whose maximum is 0, so an opened item does not
    // announce zero experience.
    m_amount = std::max(drawWithin(getLevelRange(level)), 1);
    takeShare(m_amount * getValueFactor());
}

int GiftExperienceItem::getAmount() const { return m_amount; }
