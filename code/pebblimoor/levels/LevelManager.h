#pragma once

#include <memory>
#include <string>

#include "code/pebblimoor/levels/Level.h"

class GameCharacterCallbacks;

namespace KZS {
class ScoreInterface;
class ScoresInterface;
}  // namespace KZS
namespace qxzorb {
class QXArray;
class QXDictionary;
}  // namespace qxzorb

// The pet's level and experience, kept in the scores "Level" and "xp", and the current level's
// settings. Every level change sets experience to 0 and tells the character.
class LevelManager {
public:
    explicit LevelManager(GameCharacterCallbacks& callbacks);
    ~LevelManager();
    LevelManager(const LevelManager&) = delete;
    LevelManager& operator=(const LevelManager&) = delete;

    void init();
    bool build(qxzorb::QXArray* levels, KZS::ScoresInterface& scores);
    // Rebuilds the level the level score names.
    bool reset();

    // hold keeps a due level-up back.
    void increaseXp(int amount, bool hold);
    void resetXp();
    void forceMoveToNextLevel();
    // False when the pet is already at that level or above.
    bool boostLevel(int level);
    bool shouldMoveToNextLevel() const;

    int getXp() const;
    int getXpInPercents() const;
    int getXpOfLevelInPercents(int xp, int level) const;
    int getLevelUpPoints() const;
    int getElapsedLevelUpPoints() const;
    int getCurrentLevel() const;
    int getVisualState() const;
    std::string getAgeString() const;
    float getCharacterSize() const;
    int getNeedCapacity(const std::string& needId) const;
    int getGiftMinPrize() const;
    int getGiftMaxPrize() const;
    int getGiftPeriod() const;
    int getLevelReward(const std::string& currency) const;

private:
    int lastIndex() const;
    int entryIndexFor(int levelNumber) const;
    qxzorb::QXDictionary* entry(int index) const;
    bool buildLevel(int index);
    void moveToLevel(int levelNumber);
    void moveToNextLevel();
    void moveToPrevLevel();
    template <typename Result>
    Result fromLevel(Result (Level::*getter)() const, Result fallback) const;
    int fallbackNeedCapacity(const std::string& needId) const;

    GameCharacterCallbacks& m_callbacks;
    std::unique_ptr<Level> m_currentLevel;
    KZS::ScoreInterface* m_levelScore;
    KZS::ScoreInterface* m_xpScore;
    qxzorb::QXArray* m_levels;
};
