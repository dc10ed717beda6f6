/*
 * Holds what the items of a gift box have in common: their draw settings, the recording of a
 * budget share, and the notification sent on opening. A subclass works out its amount in
 * calculate() and hands the worth to takeShare(), and the box reads that share back to lower the
 * budget for the next item. In open() it starts from payloadFor(), adds its own entries and passes
 * the result to post().
 */
#include "code/pebblimoor/giftboxes/GiftDecorator.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/base/Dictionary.h"
#include "kzs/NotificationCenter.h"
#include "kzs/NotificationData.h"

GiftDecorator::GiftDecorator(int probability, bool affectsBudget, float valueFactor)
    : m_probability(probability),
      m_affectsBudget(affectsBudget),
      m_budgetShare(0),
      m_valueFactor(valueFactor),
      m_orderId(0),
      m_levelRanges(Range(0, INT_MAX)) {}

int GiftDecorator::truncateToInt(double value) {
    // Clamping lets NaN through, and casting NaN or an out-of-range double to int is undefined, so
    // both are dealt with before the cast.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(value, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

void GiftDecorator::open(GameCharacterInterface&, int, const std::string&, const std::string&) {}

void GiftDecorator::calculate(int, GameCharacterInterface&, int) {}

bool GiftDecorator::compareFunc(const GiftDecorator* a, const GiftDecorator* b) {
    return a->getOrderId() < b->getOrderId();
}

int GiftDecorator::getProbability() const { return m_probability; }

bool GiftDecorator::affectsBudget() const { return m_affectsBudget; }

int GiftDecorator::getBudgetShare() const { return m_budgetShare; }

int GiftDecorator::getOrderId() const { return m_orderId; }

void GiftDecorator::setOrderId(int orderId) { m_orderId = orderId; }

void GiftDecorator::addLevelRange(const Range& range) { m_levelRanges.add(range); }

GiftDecorator::Range GiftDecorator::getLevelRange(int level) const { return m_levelRanges.at(level); }

float GiftDecorator::getValueFactor() const { return m_valueFactor; }

void GiftDecorator::takeShare(double share) {
    // An item that does not affect the budget keeps its share of 0.
    if (m_affectsBudget) m_budgetShare = truncateToInt(share);
}

// Wide arithmetic: the default maximum is the largest int.
int GiftDecorator::drawWithin(const Range& range) {
    // The default range of 0 to INT_MAX has a span of 2147483648, one more than an int holds. A
    // range of 3 to 5 has a span of 3, and a reversed range gets a span of 1, which gives its
    // first value.
    const long long span =
        range.second <= range.first ? 1 : static_cast<long long>(range.second) - range.first + 1;
    const long long amount = range.first + lrand48() % span;
    return static_cast<int>(std::min<long long>(amount, INT_MAX));
}

engine::Dictionary* GiftDecorator::payloadFor(const std::string& name, const std::string& prefix,
                                              const std::string& suffix) {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setString(prefix + name, "notificationId");
    payload->setString(prefix, "prefix");
    payload->setString(suffix, "suffix");
    return payload;
}

void GiftDecorator::post(const std::string& name, engine::Dictionary* payload) {
    KZS::NotificationData data;
    data.dictionary = payload;
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, nullptr);
}
