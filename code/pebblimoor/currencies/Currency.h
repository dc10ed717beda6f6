#pragma once

namespace KZS {
class ScoreInterface;
}

// One currency the player holds, kept in its framework score.
class Currency {
public:
    explicit Currency(KZS::ScoreInterface& score);

    int getValue() const;
    // A negative amount spends.
    void increaseValue(int amount);

private:
    KZS::ScoreInterface& m_score;
};
