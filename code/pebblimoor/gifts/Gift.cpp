/*
 * Runs a countdown from one saved score, without a timer of its own. schedule stores the period's
 * length, and the remaining time is worked out on demand from that value, its save time and the
 * clock. Going to the background turns what is left into a notification, and coming back withdraws
 * it.
 */
#include "code/pebblimoor/gifts/Gift.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "code/pebblimoor/GameCharacterCallbacks.h"
#include "kzs/Clock.h"
#include "kzs/ScoreInterface.h"

namespace {

const char* const kReminderId = "GiftReady";

}  // namespace

Gift::Gift(GameCharacterCallbacks& callbacks, KZS::Clock& clock, KZS::ScoreInterface& score)
    : m_callbacks(callbacks), m_clock(clock), m_score(score) {}

bool Gift::schedule() {
    m_score.setValue(m_callbacks.getGiftPeriod());
    return true;
}

int Gift::getRemainingTimeInSeconds() const {
    boost::posix_time::ptime periodStart;
    if (!m_score.getSaveTime(periodStart)) return -1;
    // With a stored value of 3600 and 1000 seconds elapsed, 2600 remain.
    long elapsed = (m_clock.getLocalTime() - periodStart).total_seconds();
    // Held to an int: with the clock set far back it would wrap and the gift turn ready.
    long remaining = m_score.getValue() - elapsed;
    return remaining < 1 ? 0 : static_cast<int>(std::min<long>(remaining, INT_MAX));
}

float Gift::getRemainingTimeInPercents() const {
    int period = m_score.getValue();
    // A stored value below 1 cannot be divided by, so the current level's period stands in.
    if (period < 1) period = m_callbacks.getGiftPeriod();
    if (period < 1) return 0.0f;
    return 100.0f * static_cast<float>(getRemainingTimeInSeconds()) / static_cast<float>(period);
}

int Gift::getRandomPrize() const {
    int minPrize = m_callbacks.getGiftMinPrize();
    int maxPrize = m_callbacks.getGiftMaxPrize();
    if (maxPrize <= minPrize) return minPrize;
    // With prizes 10 and 15 the remainder runs from 0 to 4, giving 10 to 14.
    return minPrize + static_cast<int>(lrand48() % (maxPrize - minPrize));
}

void Gift::applicationDidEnterBackground() {
    int remaining = getRemainingTimeInSeconds();
    // Neither 0 (ready) nor -1 (no period yet) schedules anything.
    if (remaining >= 1) m_callbacks.scheduleNotification(kReminderId, remaining);
}

void Gift::applicationDidBecomeActive() { m_callbacks.unscheduleNotification(kReminderId); }
