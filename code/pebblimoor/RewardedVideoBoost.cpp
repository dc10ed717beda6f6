/*
 * Turns a settings dictionary into a table of time limits and answers which reward percentage fits
 * a remaining wait. build() fills the table, init() returns to the constructed state, and the
 * getters only read it.
 */
#include "code/pebblimoor/RewardedVideoBoost.h"

#include <algorithm>

#include "code/pebblimoor/AssertSource.h"
#include "common/services/QXDictionaryUtils.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"

namespace {

const char* const kAssertSource = "code/pebblimoor/needManager";
// Limits from this many minutes on never apply.
const int kNoLimitMinutes = 10000;
}  // namespace

RewardedVideoBoost::RewardedVideoBoost(int defaultRewardPercentage)
    : m_initialDefaultPercentage(defaultRewardPercentage),
      m_configurable(false),
      m_minTimeToDisplaySeconds(0),
      m_defaultRewardPercentage(defaultRewardPercentage) {}

void RewardedVideoBoost::init() {
    // The constructor's percentage is kept in its own field because build() may overwrite the
    // working default.
    m_configurable = false;
    m_minTimeToDisplaySeconds = 0;
    m_defaultRewardPercentage = m_initialDefaultPercentage;
    m_percentageByLimitMinutes.clear();
}

void RewardedVideoBoost::build(qxzorb::QXDictionary* settings) {
    m_configurable = true;
    QXDictUtils::readIntFromDictionary(settings, "RVModifier", "MinTimeToDisplaySeconds", false,
                                       m_minTimeToDisplaySeconds);
    QXDictUtils::readIntFromDictionary(settings, "RVModifier", "DefaultRewardPercentage", false,
                                       m_defaultRewardPercentage);
    auto* timingsObj = dynamic_cast<qxzorb::QXArray*>(settings->objectForKey("Timings"));
    QX_ASSERT_IN(kAssertSource, timingsObj);
    // Leaves before the clear, so limits from an earlier build() stay in place when the array is
    // absent or of another type.
    if (!timingsObj) return;
    m_percentageByLimitMinutes.clear();
    for (std::size_t i = 0; i < timingsObj->count(); ++i) {
        auto* timing = dynamic_cast<qxzorb::QXDictionary*>(timingsObj->objectAtIndex(i));
        if (!timing) continue;
        int limitMinutes = 0;
        int percentage = 0;
        QXDictUtils::readIntFromDictionary(timing, "", "HighLimitMinutes", false, limitMinutes);
        QXDictUtils::readIntFromDictionary(timing, "", "RewardPercentage", false, percentage);
        // Two entries with the same limit share a key, and the later one wins.
        m_percentageByLimitMinutes[limitMinutes] = percentage;
    }
}

bool RewardedVideoBoost::isConfigurable() const { return m_configurable; }

int RewardedVideoBoost::getMinTime() const { return m_minTimeToDisplaySeconds; }

int RewardedVideoBoost::getPercentage(int remainingSeconds) const {
    for (const auto& entry : m_percentageByLimitMinutes) {
        // The map is ordered by limit, so the first match is the smallest. With limits of 5 and 30
        // minutes, 299 seconds picks 5, but 300 picks 30 because the comparison is strict.
        if (entry.first < kNoLimitMinutes && entry.first * 60 > remainingSeconds) return entry.second;
    }
    return m_defaultRewardPercentage;
}

int RewardedVideoBoost::getMinTiming() const {
    int minutes = kNoLimitMinutes;
    // begin() is the smallest key. An empty table gives 10000 minutes, or 600000 seconds, which
    // also caps larger limits.
    if (!m_percentageByLimitMinutes.empty())
        minutes = std::min(minutes, m_percentageByLimitMinutes.begin()->first);
    return 60 * minutes;
}
