/*
 * Prepares a gift box and steps through its opening. initBox() goes from presents to items, lets
 * each item work out its amount from the remaining budget, and sorts the items for display.
 * Opening then only advances m_openedCount, from which the remaining, first, last and collected
 * queries are derived. The pool of consumable tools is static, so preparing one box refills it for
 * all of them.
 */
#include "code/pebblimoor/giftboxes/PlimboGift.h"

#include <algorithm>
#include <cstdlib>

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "kzs/NotificationCenter.h"

namespace gc = GlobalConstants;

std::vector<std::string> PlimboGift::consumableVector;

namespace {
const int kDefaultExpectedBoxValue = 60;

// A draw below the total; 0 when there is nothing to choose between.
long drawBelow(long total) { return total < 2 ? 0 : lrand48() % total; }
}  // namespace

PlimboGift::PlimboGift(const std::string& name)
    : m_openedCount(0), m_expectedBoxValue(0), m_expectedBoxValues(kDefaultExpectedBoxValue), m_name(name) {}

// Posts on each call while the box is collected, not just once. A box without items and with a
// count of 0 is collected from the start.
void PlimboGift::update() {
    if (isCollected())
        KZS::NotificationCenter::sharedNotificationCenter()->post(gc::Notifications::PlimboGiftFinish,
                                                                  nullptr);
}

int PlimboGift::getNumberOfDecorations() { return static_cast<int>(m_decorations.size()) - m_openedCount; }

void PlimboGift::initBox(GameCharacterInterface& model, int level) {
    // The pool and the budget must both be set before relabelEBV(), whose calculate() calls draw
    // from the one and spend the other.
    consumableVector = model.getAllUnlockedTools(model.getCurrentLevel());
    initExpectedBoxValue(getExpectedBoxValueByLevel(level));
    m_decorations = filterDecorations(filterPresents(m_presents, level));
    relabelEBV(model, level);
    // Sorting comes after the budget is shared out, so items are served in the order they were
    // configured, not by order id. The stable sort keeps that order among equal ids.
    std::stable_sort(m_decorations.begin(), m_decorations.end(), GiftDecorator::compareFunc);
}

GiftDecorator* PlimboGift::nextGiftDecoration() {
    if (m_decorations.empty()) return nullptr;
    // The count stops at the number of items: with three items all opened, a further call returns
    // the third again.
    m_openedCount = std::min(m_openedCount + 1, static_cast<int>(m_decorations.size()));
    return m_decorations[m_openedCount - 1];
}

int PlimboGift::getOpenedCount() const { return m_openedCount; }

void PlimboGift::setOpenedCount(int count) { m_openedCount = count; }

bool PlimboGift::isCollected() const { return m_openedCount == static_cast<int>(m_decorations.size()); }

bool PlimboGift::isFirstItemOnPress() const { return m_openedCount == 0; }

// Asks about the item about to be opened: with three items it is true once two are open. In a box
// of one item, that item is both first and last.
bool PlimboGift::isLastItemOnPress() const {
    return static_cast<int>(m_decorations.size()) == m_openedCount + 1;
}

int PlimboGift::getExpectedBoxValueByLevel(int level) const { return m_expectedBoxValues.at(level); }

void PlimboGift::addExpectedBoxValue(int value) { m_expectedBoxValues.add(value); }

void PlimboGift::initExpectedBoxValue(int value) { m_expectedBoxValue = value; }

int PlimboGift::getExpectedBoxValue() const { return m_expectedBoxValue; }

void PlimboGift::insert(const std::shared_ptr<GiftPresent>& present) { m_presents.push_back(present); }

std::string PlimboGift::getName() const { return m_name; }

// Every mandatory present, and the first other one whose running chance reaches the draw.
PlimboGift::Presents PlimboGift::filterPresents(const Presents& presents, int level) const {
    long total = 0;
    for (const auto& present : presents)
        if (!present->mandatory) total += present->levelProbabilities.at(level);
    // The chances are weighed against each other, not against 100, so a lone optional present with
    // a chance of 40 is taken. With chances 30 and 70 and a draw of 50, the running sum goes 30,
    // 100 and the second is chosen.
    const long draw = drawBelow(total);
    Presents chosen;
    long running = 0;
    bool drawn = false;
    for (const auto& present : presents) {
        if (present->mandatory) {
            chosen.push_back(present);
        } else if (!drawn) {
            running += present->levelProbabilities.at(level);
            drawn = running >= draw;
            if (drawn) chosen.push_back(present);
        }
    }
    return chosen;
}

// Returns raw pointers into items owned by the presents, so m_presents must keep those presents as
// long as the result is in use.
std::vector<GiftDecorator*> PlimboGift::filterDecorations(const Presents& presents) const {
    std::vector<GiftDecorator*> taken;
    for (const auto& present : presents) {
        for (GiftDecorator* item : drawItems(*present)) {
            item->setOrderId(present->orderId);
            taken.push_back(item);
        }
    }
    return taken;
}

std::vector<GiftDecorator*> PlimboGift::drawItems(const GiftPresent& present) {
    std::vector<GiftDecorator*> items;
    // Without randomizing, each item is given and the probabilities play no part.
    if (!present.randomizedItems) {
        for (const auto& item : present.items) items.push_back(item.get());
        return items;
    }
    long total = 0;
    for (const auto& item : present.items) total += item->getProbability();
    const long draw = drawBelow(total);
    long running = 0;
    for (const auto& item : present.items) {
        // With probabilities 20, 30 and 50 and a draw of 45, the sum reaches 50 at the second
        // item, which is returned alone.
        running += item->getProbability();
        if (running >= draw) return {item.get()};
    }
    return items;
}

void PlimboGift::relabelEBV(GameCharacterInterface& model, int level) {
    for (GiftDecorator* decoration : m_decorations) {
        // Starting from 60, an item that takes 28 leaves 32 for the next. A share larger than the
        // budget leaves it negative, and m_expectedBoxValue ends up holding the remainder.
        decoration->calculate(m_expectedBoxValue, model, level);
        if (decoration->affectsBudget())
            m_expectedBoxValue = GiftDecorator::truncateToInt(static_cast<double>(m_expectedBoxValue) -
                                                              decoration->getBudgetShare());
    }
}
