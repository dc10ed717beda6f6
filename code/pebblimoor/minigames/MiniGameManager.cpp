/*
 * Turns the mini-game section of the configuration into game objects and shared settings, then
 * answers queries from them. build walks the section's keys: "Common" goes to buildCommon for the
 * play-on offer and thresholds, and each other key becomes a MiniGame tied to its high score. It
 * stops at the first entry that fails, and what was read up to then stays. build does not clear
 * earlier results, so init has to run before a repeated build, or the play-on prices are appended
 * a second time.
 */
#include "code/pebblimoor/minigames/MiniGameManager.h"

#include "code/pebblimoor/ConfigurationSection.h"
#include "code/pebblimoor/minigames/MiniGame.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/ScoresInterface.h"
#include "kzs/diagnostics/Alert.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"

using ConfigurationSection::kOptionalKey;
using ConfigurationSection::kRequiredKey;

namespace {
const int kDefaultPlayOnDialogTimeout = 4;
const int kDefaultPoorThreshold = 100;
const char* const kCommonKey = "Common";
const char* const kPlayOnKey = "PlayOn";
const char* const kReaderSection = "MiniGameManager";
const char* const kSection = "MiniGames";
const char* const kAlertTitle = "Mini Games Configuration Error";
const char* const kNodes = "Mini Game";
}  // namespace

MiniGameManager::MiniGameManager() { init(); }

// Also run by the constructor, so the queries have defined answers before any build: a timeout of
// 4, a poor threshold of 100, a mood threshold of 0 and no offers or games.
void MiniGameManager::init() {
    m_playOnDialogTimeout = kDefaultPlayOnDialogTimeout;
    m_poorThreshold = kDefaultPoorThreshold;
    m_moodThreshold = 0;
    m_playOnPrices.clear();
    m_needThresholds.clear();
    m_miniGames.clear();
}

bool MiniGameManager::build(qxzorb::QXDictionary* miniGames, KZS::ScoresInterface& scores) {
    if (!ConfigurationSection::hasEntries(miniGames)) return false;
    for (const std::string& key : miniGames->keys()) {
        qxzorb::QXDictionary* entryDict = ConfigurationSection::entry(miniGames, key, kAlertTitle, kNodes);
        if (!entryDict) return false;
        // The key itself is the game's id, which makes "Common" unavailable as a game name.
        const bool built = key == kCommonKey ? buildCommon(entryDict) : buildGame(entryDict, key, scores);
        if (!built) return false;
    }
    return true;
}

// The thresholds stand beside "PlayOn" in "Common" and are read again for each such key; a
// "Common" holding nothing but "PlayOn" keeps their defaults.
bool MiniGameManager::buildCommon(qxzorb::QXDictionary* common) {
    // The build call stands before "&& ok", so a failure is remembered while the remaining keys
    // are still processed. In the other order, the first failure would skip them.
    bool ok = true;
    for (const std::string& key : common->keys())
        ok = (key == kPlayOnKey ? buildPlayOn(common) : buildThresholds(common)) && ok;
    return ok;
}

bool MiniGameManager::buildPlayOn(qxzorb::QXDictionary* common) {
    qxzorb::QXDictionary* playOn = ConfigurationSection::entry(common, kPlayOnKey, kAlertTitle, kNodes);
    if (!playOn) return false;
    const bool timeoutRead = QXDictUtils::readIntFromDictionary(playOn, kReaderSection, "PlayOnDialogTimeout",
                                                                kOptionalKey, m_playOnDialogTimeout);
    // The prices are built whether or not the timeout was read, since the earlier result is only
    // joined in afterwards.
    return buildPlayOnPrices(playOn) && timeoutRead;
}

bool MiniGameManager::buildPlayOnPrices(qxzorb::QXDictionary* playOn) {
    auto* prices = ConfigurationSection::arrayOrRefuse(playOn, kSection, "PlayOnPrice");
    if (!prices) return false;
    for (std::size_t i = 0; i < prices->count(); ++i) {
        auto* key = dynamic_cast<qxzorb::QXDictionary*>(prices->objectAtIndex(i));
        QX_ASSERT(key);
        // An entry that is no dictionary is skipped without failing the build, and later prices
        // move up: if the second of three is skipped, two offers remain and the third price
        // answers to index 1. A dictionary that does not build as a price fails the whole section
        // instead.
        if (!key) continue;
        auto price = std::make_shared<CurrencyUnit>();
        if (!price->build(key))
            return ConfigurationSection::refuse(kSection, "PlayOnPrice", "holds a price that does not build");
        m_playOnPrices.push_back(price);
    }
    return true;
}

// Only the need thresholds decide the build; the poor and mood thresholds alert when absent.
bool MiniGameManager::buildThresholds(qxzorb::QXDictionary* common) {
    QXDictUtils::readIntFromDictionary(common, kReaderSection, "PoorCoinsThreshold", kRequiredKey,
                                       m_poorThreshold);
    QXDictUtils::readIntFromDictionary(common, kReaderSection, "MoodThreshold", kRequiredKey,
                                       m_moodThreshold);
    return QXDictUtils::readStrToIntDictFromDictionary(common, kReaderSection, "NeedThresholds", kRequiredKey,
                                                       m_needThresholds);
}

bool MiniGameManager::buildGame(qxzorb::QXDictionary* gameDict, const std::string& gameId,
                                KZS::ScoresInterface& scores) {
    // The score's name is derived from the id: a game under "race" needs a score "raceHighScore".
    // Without it the game is refused, because MiniGame takes the score by reference and reads it
    // unchecked.
    KZS::ScoreInterface* highScore = scores.getScore(gameId + "HighScore");
    if (!highScore)
        return ConfigurationSection::refuse(kSection, gameId, "has no score " + gameId + "HighScore");
    auto game = std::make_shared<MiniGame>(gameId, *highScore);
    if (!game->build(gameDict)) {
        KZS::qx_alert_user("Mini Game Configuration Error", "Missing attributes\n");
        return false;
    }
    // Entered only once fully built, so a lookup does not meet a game with missing multipliers. An
    // id already present gets the new game.
    m_miniGames[gameId] = game;
    return true;
}

// The map stays the owner; the returned pointer is good only until init or a new build of the same
// id drops the game. An unknown id asserts and gives null, which the callers turn into 0 or
// ignore.
MiniGame* MiniGameManager::findGame(const std::string& gameId) const {
    auto itr = m_miniGames.find(gameId);
    QX_ASSERT(itr != m_miniGames.end());
    return itr == m_miniGames.end() ? nullptr : itr->second.get();
}

float MiniGameManager::getMiniGameNeedMultiplier(const std::string& gameId) const {
    const MiniGame* game = findGame(gameId);
    return game ? game->getNeedMultiplier() : 0.0f;
}

float MiniGameManager::getMiniGameCurrencyMultiplier(const std::string& gameId) const {
    const MiniGame* game = findGame(gameId);
    return game ? game->getCurrencyMultiplier() : 0.0f;
}

int MiniGameManager::getMiniGameHighScore(const std::string& gameId) const {
    const MiniGame* game = findGame(gameId);
    return game ? game->getHighScore() : 0;
}

void MiniGameManager::setMiniGameHighScore(const std::string& gameId, int score) {
    if (MiniGame* game = findGame(gameId)) game->setHighScore(score);
}

int MiniGameManager::getPlayOnDialogTimeout() const { return m_playOnDialogTimeout; }

int MiniGameManager::getPoorThreshold() const { return m_poorThreshold; }

int MiniGameManager::getMoodThreshold() const { return m_moodThreshold; }

// The offers are exactly the prices, so valid indexes run from 0 to one less than this count.
int MiniGameManager::getTimesToShowPlayOnDialog() const { return static_cast<int>(m_playOnPrices.size()); }

const CurrencyUnit* MiniGameManager::findPlayOnPrice(int index) const {
    // Checked while still signed: after the cast to an unsigned size, -1 would become a huge
    // index.
    const bool inRange = index >= 0 && index < getTimesToShowPlayOnDialog();
    QX_ASSERT(inRange);
    return inRange ? m_playOnPrices[static_cast<std::size_t>(index)].get() : nullptr;
}

int MiniGameManager::getPlayOnPrice(int index) const {
    const CurrencyUnit* price = findPlayOnPrice(index);
    return price ? price->getValue() : 0;
}

std::string MiniGameManager::getPlayOnCurrency(int index) const {
    const CurrencyUnit* price = findPlayOnPrice(index);
    return price ? price->getCurrencyType() : "";
}

// Unlike the game lookups this does not assert, as a need without a threshold is a normal case.
int MiniGameManager::getNeedThreshold(const std::string& needId) const {
    auto itr = m_needThresholds.find(needId);
    return itr == m_needThresholds.end() ? 0 : itr->second;
}
