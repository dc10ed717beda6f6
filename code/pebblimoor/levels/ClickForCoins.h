#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace KZS {
class Clock;
}
namespace qxzorb {
class QXDictionary;
}

// Coins for tapping the scenery: every ClicksForCoin-th tap pays CoinValue, at most
// ClicksSeriesLength times in a series; a pause longer than DelayBetweenSeries seconds
// since the last coin starts a new series.
class ClickForCoins {
public:
    explicit ClickForCoins(KZS::Clock& clock);

    void init();
    bool build(qxzorb::QXDictionary* coins);
    // The coins this tap earns.
    int getCoinValue();
    // Records a coin at that time and answers CoinValue.
    int getCoin(const boost::posix_time::ptime& time);

private:
    KZS::Clock& m_clock;
    int m_coinValue;
    int m_clicksForCoin;
    int m_clicksSeriesLength;
    int m_delayBetweenSeries;
    int m_clicks;
    int m_seriesCoins;
    boost::posix_time::ptime m_lastCoinTime;
};
