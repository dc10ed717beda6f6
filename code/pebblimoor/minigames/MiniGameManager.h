#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "code/pebblimoor/currencies/CurrencyUnit.h"

class MiniGame;
namespace KZS {
class ScoresInterface;
}
namespace qxzorb {
class QXDictionary;
}

// The mini-games of the playground ("MiniGames"): each game's multipliers and best score,
// and the settings they share under "Common" (play-on offer, poor and mood thresholds).
class MiniGameManager {
public:
    MiniGameManager();

    void init();
    bool build(qxzorb::QXDictionary* miniGames, KZS::ScoresInterface& scores);

    // Per-game queries assert for a game that is not configured.
    float getMiniGameNeedMultiplier(const std::string& gameId) const;
    float getMiniGameCurrencyMultiplier(const std::string& gameId) const;
    int getMiniGameHighScore(const std::string& gameId) const;
    void setMiniGameHighScore(const std::string& gameId, int score);

    int getPlayOnDialogTimeout() const;
    int getPoorThreshold() const;
    int getMoodThreshold() const;
    // The number of play-on offers: one per play-on price.
    int getTimesToShowPlayOnDialog() const;
    // The index-th play-on price (from 0); an index outside the offers asserts.
    int getPlayOnPrice(int index) const;
    std::string getPlayOnCurrency(int index) const;
    int getNeedThreshold(const std::string& needId) const;  // 0 for a need not listed

private:
    bool buildCommon(qxzorb::QXDictionary* common);
    bool buildPlayOn(qxzorb::QXDictionary* common);
    bool buildPlayOnPrices(qxzorb::QXDictionary* playOn);
    bool buildThresholds(qxzorb::QXDictionary* common);
    bool buildGame(qxzorb::QXDictionary* gameDict, const std::string& gameId, KZS::ScoresInterface& scores);
    MiniGame* findGame(const std::string& gameId) const;
    const CurrencyUnit* findPlayOnPrice(int index) const;

    int m_playOnDialogTimeout;
    int m_poorThreshold;
    int m_moodThreshold;
    std::vector<std::shared_ptr<CurrencyUnit>> m_playOnPrices;
    std::map<std::string, int> m_needThresholds;
    std::map<std::string, std::shared_ptr<MiniGame>> m_miniGames;
};
