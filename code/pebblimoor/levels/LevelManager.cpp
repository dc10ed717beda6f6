/*
 * Keeps the pet's current level in step with two borrowed scores, "Level" and "xp". build takes
 * hold of the configured array and the scores, then reset builds the Level object for the stored
 * level number. Gains and losses come in through increaseXp; they meet forced and boosted moves in
 * moveToLevel, which builds the new Level first, then writes both scores and tells the character.
 * The getters read the scores or the current Level and return a fallback where these are absent.
 */
#include "code/pebblimoor/levels/LevelManager.h"

#include <algorithm>

#include "code/pebblimoor/AssertSource.h"
#include "code/pebblimoor/GameCharacterCallbacks.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/ScoreInterface.h"
#include "kzs/ScoresInterface.h"
#include "kzs/diagnostics/Alert.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"

namespace {

const char* const kAssertSource = "code/pebblimoor/levelManager";
const int kCapacityWithoutLevels = 50;
}  // namespace

LevelManager::LevelManager(GameCharacterCallbacks& callbacks)
    : m_callbacks(callbacks), m_levelScore(nullptr), m_xpScore(nullptr), m_levels(nullptr) {}

// Gives back the reference on the array that build retained.
LevelManager::~LevelManager() { init(); }

// The array is reference-counted and so released; the scores belong to others and are merely
// forgotten. The cleared pointer keeps a second call from releasing the array twice.
void LevelManager::init() {
    if (m_levels) m_levels->release();
    m_levels = nullptr;
    m_currentLevel.reset();
    m_levelScore = nullptr;
    m_xpScore = nullptr;
}

bool LevelManager::build(qxzorb::QXArray* levelsArray, KZS::ScoresInterface& scores) {
    init();
    QX_ASSERT_IN(kAssertSource, levelsArray);
    if (!levelsArray) return false;
    // Retained because later level moves and getXpOfLevelInPercents still read entries after build
    // has returned.
    levelsArray->retain();
    m_levels = levelsArray;
    // A missing score would leave the level unusable; ask first so none is taken blind.
    m_xpScore = scores.scoreExists("xp") ? scores.getScore("xp") : nullptr;
    m_levelScore = scores.scoreExists("Level") ? scores.getScore("Level") : nullptr;
    QX_ASSERT_IN(kAssertSource, m_xpScore);
    QX_ASSERT_IN(kAssertSource, m_levelScore);
    if (!m_xpScore || !m_levelScore) return false;
    return reset();
}

bool LevelManager::reset() {
    if (!m_levelScore || !m_levels) return false;
    m_levelScore->setMinValue(1);
    return buildLevel(entryIndexFor(m_levelScore->getValue()));
}

int LevelManager::lastIndex() const { return m_levels ? static_cast<int>(m_levels->count()) - 1 : -1; }

// Level numbers index the array directly, so level 1 is entry 1. With 11 entries the last index is
// 10: level 7 gives 7 and level 14 gives 10.
int LevelManager::entryIndexFor(int levelNumber) const { return std::min(levelNumber, lastIndex()); }

qxzorb::QXDictionary* LevelManager::entry(int index) const {
    // A cast of null yields null, so a missing array and an entry of another type both end in the
    // alert.
    auto* levelDict =
        dynamic_cast<qxzorb::QXDictionary*>(m_levels ? m_levels->objectAtIndex(index) : nullptr);
    if (!levelDict) {
        KZS::qx_alert_user("Level Configuration Error",
                           "level # " + std::to_string(index) + " is not a dictionary\n");
    }
    return levelDict;
}

bool LevelManager::buildLevel(int index) {
    qxzorb::QXDictionary* levelDict = entry(index);
    if (!levelDict) return false;
    // Built aside and moved in only on success, so a broken entry leaves the running level and the
    // score limits untouched.
    auto level = std::make_unique<Level>(index);
    if (!level->build(levelDict)) return false;
    m_currentLevel = std::move(level);
    // The maximum is the experience that completes this level; increaseXp compares against it to
    // detect a level-up.
    m_xpScore->setMaxValue(m_currentLevel->getLevelUpPoints());
    m_xpScore->setMinValue(0);
    return true;
}

void LevelManager::increaseXp(int amount, bool hold) {
    QX_ASSERT_IN(kAssertSource, m_xpScore);
    if (!m_xpScore) return;
    // Kept for the loss test below, which uses the plain sum: 10 with a loss of 15 gives -5, under
    // the minimum of 0, even if the score itself stops at 0.
    int before = m_xpScore->getValue();
    m_xpScore->increaseValue(amount);
    int after = m_xpScore->getValue();
    // One call moves up at most one level and moveToLevel sets experience to 0, so a surplus is
    // dropped: at 90 of 100, a gain of 30 starts the next level at 0, not 20.
    if (after >= m_xpScore->getMaxValue() && !hold)
        moveToNextLevel();
    else if (amount + before < m_xpScore->getMinValue())
        moveToPrevLevel();
}

void LevelManager::resetXp() {
    QX_ASSERT_IN(kAssertSource, m_xpScore);
    if (m_xpScore) m_xpScore->setValue(0);
}

// A level whose entry does not build is not entered: level, experience and settings stay
// together as they were.
void LevelManager::moveToLevel(int levelNumber) {
    if (!buildLevel(entryIndexFor(levelNumber))) return;
    // The real number is stored, not the capped entry index, so levels past the last entry keep
    // counting. The callback comes last and finds the new level in place; it runs on a move down
    // too.
    m_levelScore->setValue(levelNumber);
    m_xpScore->setValue(0);
    m_callbacks.onLevelCompletion();
}

void LevelManager::moveToNextLevel() { moveToLevel(getCurrentLevel() + 1); }

// One level number down, also from beyond the configured entries.
void LevelManager::moveToPrevLevel() {
    int levelNumber = getCurrentLevel();
    // Level 1 is the floor: a loss there changes neither the level nor its settings.
    if (levelNumber < 2) return;
    moveToLevel(levelNumber - 1);
}

// Carries out a level-up that increaseXp was told to hold back.
void LevelManager::forceMoveToNextLevel() {
    if (shouldMoveToNextLevel()) moveToNextLevel();
}

bool LevelManager::boostLevel(int level) {
    if (getCurrentLevel() >= level) return false;
    // Jumps straight to the target, so the character is told once however many levels are skipped.
    moveToLevel(level);
    return true;
}

bool LevelManager::shouldMoveToNextLevel() const { return getXp() >= getLevelUpPoints(); }

int LevelManager::getXp() const {
    QX_ASSERT_IN(kAssertSource, m_xpScore);
    return m_xpScore ? m_xpScore->getValue() : 0;
}

// Level-up points of 0 are allowed by the configuration; the share is then 0.
int LevelManager::getXpInPercents() const {
    int levelUpPoints = getLevelUpPoints();
    // Integer division rounds down: 45 of 120 points is 37 percent.
    return levelUpPoints < 1 ? 0 : getXp() * 100 / levelUpPoints;
}

// The level asked about need not be the current one, so its points are read from its own entry
// instead of m_currentLevel.
int LevelManager::getXpOfLevelInPercents(int xp, int level) const {
    int index = entryIndexFor(level);
    qxzorb::QXDictionary* levelDict = entry(index);
    if (!levelDict) return 0;
    int levelUpPoints = 0;
    QXDictUtils::readIntFromDictionary(levelDict, "Level" + std::to_string(index), "LevelUpPoints", false,
                                       levelUpPoints);
    return levelUpPoints < 1 ? 0 : xp * 100 / levelUpPoints;
}

template <typename Result>
Result LevelManager::fromLevel(Result (Level::*getter)() const, Result fallback) const {
    // Shared path of the plain getters: without a built level it asserts, then still returns the
    // fallback.
    QX_ASSERT_IN(kAssertSource, m_currentLevel);
    return m_currentLevel ? ((*m_currentLevel).*getter)() : fallback;
}

int LevelManager::getLevelUpPoints() const { return fromLevel(&Level::getLevelUpPoints, 0); }

// The points still missing, not those gained: 30 experience of 100 gives 70.
int LevelManager::getElapsedLevelUpPoints() const { return getLevelUpPoints() - getXp(); }

int LevelManager::getCurrentLevel() const {
    QX_ASSERT_IN(kAssertSource, m_levelScore);
    return m_levelScore ? m_levelScore->getValue() : 1;
}

int LevelManager::getVisualState() const { return fromLevel(&Level::getVisualState, 0); }

std::string LevelManager::getAgeString() const { return fromLevel(&Level::getAgeString, std::string()); }

float LevelManager::getCharacterSize() const { return fromLevel(&Level::getCharacterSize, 0.0f); }

int LevelManager::getNeedCapacity(const std::string& needId) const {
    return m_currentLevel ? m_currentLevel->getNeedCapacity(needId) : fallbackNeedCapacity(needId);
}

// Before any level is built: what level 1 gives, or 50 without configured levels.
int LevelManager::fallbackNeedCapacity(const std::string& needId) const {
    // Level 1 sits at index 1, so the array needs at least two entries before it can be asked.
    if (!m_levels || m_levels->count() < 2) return kCapacityWithoutLevels;
    auto* firstLevel = dynamic_cast<qxzorb::QXDictionary*>(m_levels->objectAtIndex(1));
    std::map<std::string, int> capacities;
    if (firstLevel)
        QXDictUtils::readStrToIntDictFromDictionary(firstLevel, "Level1", "NeedCapacities", true, capacities);
    auto itr = capacities.find(needId);
    return itr == capacities.end() ? kCapacityWithoutLevels : itr->second;
}

int LevelManager::getGiftMinPrize() const { return fromLevel(&Level::getGiftMinPrize, 0); }

int LevelManager::getGiftMaxPrize() const { return fromLevel(&Level::getGiftMaxPrize, 0); }

int LevelManager::getGiftPeriod() const { return fromLevel(&Level::getGiftPeriod, 0); }

int LevelManager::getLevelReward(const std::string& currency) const {
    QX_ASSERT_IN(kAssertSource, m_currentLevel);
    return m_currentLevel ? m_currentLevel->getReward(currency) : 0;
}
