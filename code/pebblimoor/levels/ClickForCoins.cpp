/*
 * Counts taps and pays a coin value on every configured number of them, holding back once a series
 * is full until enough time has passed since the last payout. build must supply the settings
 * first, as a zero coin value or click count turns paying off. init resets only those settings;
 * the tap count, the series count and the last coin time carry on through a rebuild.
 */
#include "code/pebblimoor/levels/ClickForCoins.h"

#include "common/services/QXDictionaryUtils.h"
#include "kzs/Clock.h"

namespace {
const char* const kSettingsName = "ClickForCoins";
}

ClickForCoins::ClickForCoins(KZS::Clock& clock)
    : m_clock(clock),
      m_coinValue(0),
      m_clicksForCoin(0),
      m_clicksSeriesLength(0),
      m_delayBetweenSeries(0),
      m_clicks(0),
      m_seriesCoins(0),
      m_lastCoinTime(clock.getLocalTime()) {}

void ClickForCoins::init() {
    m_coinValue = 0;
    m_clicksForCoin = 0;
    m_clicksSeriesLength = 0;
    m_delayBetweenSeries = 0;
}

bool ClickForCoins::build(qxzorb::QXDictionary* coins) {
    bool ok = QXDictUtils::readIntFromDictionary(coins, kSettingsName, "CoinValue", false, m_coinValue);
    ok &= QXDictUtils::readIntFromDictionary(coins, kSettingsName, "ClicksForCoin", false, m_clicksForCoin);
    ok &= QXDictUtils::readIntFromDictionary(coins, kSettingsName, "ClicksSeriesLength", false,
                                             m_clicksSeriesLength);
    ok &= QXDictUtils::readIntFromDictionary(coins, kSettingsName, "DelayBetweenSeries", false,
                                             m_delayBetweenSeries);
    return ok;
}

int ClickForCoins::getCoinValue() {
    if (m_clicksForCoin == 0 || m_coinValue == 0) return 0;
    // The count rises before the test, so with 5 clicks for a coin taps 5, 10 and 15 get past. One
    // of them refused below for a full series still counts, and the next chance comes 5 taps
    // later.
    if (++m_clicks % m_clicksForCoin != 0) return 0;
    boost::posix_time::ptime now = m_clock.getLocalTime();
    // The comparison is strict: with a delay of 60, exactly 60 seconds still belongs to the old
    // series. Refused taps leave m_lastCoinTime alone, so tapping on does not prolong the wait.
    if ((now - m_lastCoinTime).total_seconds() > m_delayBetweenSeries) {
        m_seriesCoins = 1;
        return getCoin(now);
    }
    if (m_seriesCoins >= m_clicksSeriesLength) return 0;
    ++m_seriesCoins;
    return getCoin(now);
}

int ClickForCoins::getCoin(const boost::posix_time::ptime& time) {
    m_lastCoinTime = time;
    return m_coinValue;
}
