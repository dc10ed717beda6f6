#pragma once

#include <string>

namespace KZS {
class ScoreInterface;
}
namespace qxzorb {
class QXDictionary;
}

// One mini-game: how its result turns into need points and coins, and its best score.
class MiniGame {
public:
    MiniGame(const std::string& id, KZS::ScoreInterface& highScore);

    // Reads "NeedMultiplier" and "CurrencyMultiplier", both required.
    bool build(qxzorb::QXDictionary* gameDict);

    const std::string& getId() const;
    float getNeedMultiplier() const;
    float getCurrencyMultiplier() const;
    int getHighScore() const;
    // Keeps the score only when it beats the stored one.
    void setHighScore(int score);

private:
    std::string m_id;
    float m_needMultiplier;
    float m_currencyMultiplier;
    KZS::ScoreInterface* m_highScore;
};
