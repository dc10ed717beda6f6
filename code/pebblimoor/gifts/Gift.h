#pragma once

class GameCharacterCallbacks;
namespace KZS {
class Clock;
class ScoreInterface;
}  // namespace KZS

// The periodic free gift. Its score holds the length of the current period in seconds and
// the score's save time the period's start; the gift is ready when the period has run out.
class Gift {
public:
    Gift(GameCharacterCallbacks& callbacks, KZS::Clock& clock, KZS::ScoreInterface& score);

    bool schedule();  // starts a period of the current level's length
    // -1 before the first period; never below 0 once the period has run out.
    int getRemainingTimeInSeconds() const;
    float getRemainingTimeInPercents() const;
    // From the level's MinPrize up to, not including, its MaxPrize; MinPrize when the
    // range is empty.
    int getRandomPrize() const;
    void applicationDidEnterBackground();  // reminds the player when the gift gets ready
    void applicationDidBecomeActive();

private:
    GameCharacterCallbacks& m_callbacks;
    KZS::Clock& m_clock;
    KZS::ScoreInterface& m_score;
};
