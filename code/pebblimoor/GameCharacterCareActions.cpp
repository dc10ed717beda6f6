#include <algorithm>
#include <cstdlib>

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacter.h"
#include "engine/base/Dictionary.h"
#include "kzs/diagnostics/Log.h"

namespace gc = GlobalConstants;

// The care actions: what the player does to the pet and what follows from it across the
// managers (a tool used or bought, a need refilled, a toy played with, the pending influence
// applied, the experience, the level-up, the currencies), and the pet's mood to play.

namespace {

const char* const kTag = "QX";
const char* const kCoins = "Coins";
const char* const kGems = "Gems";
const char* const kXp = "xp";
const char* const kNumberOfSkipsSuffix = "numberOfSkips";
const int kUnlimited = 2147483647;

}  // namespace

// ---- Care actions ---------------------------------------------------------------------------

// A tool without an experience influence of its own gives the need effect as experience.
bool GameCharacter::consumeTool(const std::string& toolId, ConsumeMode mode, int multiplier) {
    if (!m_tools.consumeTool(toolId)) return false;
    int ownXp = getToolInfluenceOnXp(toolId, multiplier);
    int needEffect = mode == ConsumeDeferred ? m_needs.createToolInfluence(toolId, multiplier)
                                             : m_needs.applyToolInfluence(toolId, multiplier);
    int xp = ownXp >= 0 ? ownXp : needEffect;
    if (mode == ConsumeImmediate)
        m_levels.increaseXp(xp, false);
    else if (!isToolForPlot(toolId))
        createInfluence(kXp, xp);
    qxLog(kLogTrace, kTag, "Applying tool %s influence on XP: %d", toolId.c_str(), xp);
    const std::string awardScore = m_tools.getToolIncrementsScore(toolId);
    if (!awardScore.empty()) m_awards.incrementAwardScore(awardScore);
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setString(toolId, "toolId");
    postNotification(gc::Notifications::ConsumeTool, payload);
    postNotification(toolId + ".consume", payload);
    return true;
}

// An unknown need answers false: there is nothing to refill or to reward.
bool GameCharacter::refillNeed(const std::string& needId, ConsumeMode mode, bool noExperience) {
    if (!m_needs.hasNeed(needId)) {
        qxLog(kLogError, kTag, "GameCharacter::refillNeed: no need %s", needId.c_str());
        return false;
    }
    int missing = m_needs.getNeedCapacity(needId) - getNeedValue(needId);
    if (mode == ConsumeDeferred) {
        if (missing < 1) return false;
        createInfluence(needId, missing);
        createInfluence(kXp, missing);
        return true;
    }
    bool refilled = m_needs.refillNeed(needId);
    if (mode == ConsumeImmediate) {
        if (missing > 0) m_levels.increaseXp(missing, false);
    } else if (!noExperience) {
        createInfluence(kXp, missing);
    }
    return refilled;
}

bool GameCharacter::generateCurrency(const std::string&, int amount, ConsumeMode mode,
                                     const std::string& currency) {
    if (amount < 1) return false;
    if (mode == ConsumeImmediate)
        increaseCurrency(amount, currency);
    else
        createInfluence(currency, amount);
    return true;
}

// The price is checked before anything is spent. An unknown tool cannot be bought.
bool GameCharacter::buyTool(const std::string& toolId, int pricedSeconds) {
    if (!m_tools.doesToolExists(toolId)) return false;
    int price = getToolPrice(toolId, pricedSeconds);
    const std::string currency = getToolPriceCurrency(toolId);
    if (getCurrencyAmount(currency) < price) return false;
    increaseCurrency(-price, currency);
    increaseToolCount(toolId);
    createPurchaseExperience(toolId, pricedSeconds);
    return true;
}

// An unknown tool answers false instead of counting a tool that does not exist.
bool GameCharacter::obtainTool(const std::string& toolId, int pricedSeconds) {
    if (!m_tools.doesToolExists(toolId)) return false;
    increaseToolCount(toolId);
    createPurchaseExperience(toolId, pricedSeconds);
    return true;
}

// The experience of a purchase is its price weighed by the currency's experience factor.
void GameCharacter::createPurchaseExperience(const std::string& toolId, int pricedSeconds) {
    float factor = m_inAppCurrency.getXPFactor(getToolPriceCurrency(toolId));
    createInfluence(kXp, static_cast<int>(getToolPrice(toolId, pricedSeconds) * factor));
}

bool GameCharacter::playToy(const std::string& toyId, const std::string& kind, int count) {
    if (!m_toys.playToy(toyId)) return false;
    m_needs.applyToyInfluence(toyId, kind, count);
    return true;
}

// The same influence repeated in a row wears down: 75, 50 and 25 percent, then 5 percent.
float GameCharacter::getInfluenceReductionRate(int repeats) const {
    static const float kRates[] = {1.0f, 1.0f, 0.75f, 0.5f, 0.25f};
    const int kRateCount = sizeof(kRates) / sizeof(kRates[0]);
    if (repeats < 0) return kRates[0];
    return repeats < kRateCount ? kRates[repeats] : 0.05f;
}

// Tools of the pet's level and below, in that place and category, that the player lacks
// and keeps for good once bought.
std::vector<std::string> GameCharacter::toolsForBuying(const std::string& category,
                                                       const std::string& location) const {
    std::vector<std::string> tools;
    for (const std::string& toolId : m_tools.getUnlockedToolsBelowLevel(getCurrentLevel())) {
        if (m_tools.getToolCategory(toolId) == category && m_tools.getToolLocation(toolId) == location &&
            m_tools.getToolCount(toolId) == 0 && !m_tools.isToolConsumable(toolId))
            tools.push_back(toolId);
    }
    return tools;
}

std::vector<std::string> GameCharacter::getToolsForBuying(const std::string& category,
                                                          const std::string& location) {
    return toolsForBuying(category, location);
}

// Without a category and a place to count in there is no limit.
int GameCharacter::getNumberOfToolsForPurchase(std::string category, std::string location) const {
    if (category.empty() || location.empty() || !m_tools.isCategory(category)) return kUnlimited;
    const std::vector<std::string> tools = toolsForBuying(category, location);
    return static_cast<int>(std::count_if(tools.begin(), tools.end(), [this](const std::string& toolId) {
        return !m_tools.isProTool(toolId);
    }));
}

int GameCharacter::getRemainingSkipTool(const std::string& toolId) {
    const std::string skips = getData(toolId + kNumberOfSkipsSuffix);
    return skips.empty() ? kUnlimited : std::atoi(skips.c_str());
}

// ---- Influences and currencies --------------------------------------------------------------

bool GameCharacter::applyInfluence(const std::string& influenceeId, int value) {
    if (influenceeId == kXp) {
        m_levels.increaseXp(value, m_ignoreChangeVisualState);
    } else if (influenceeId == kCoins || influenceeId == kGems) {
        // An influence on a currency the game data does not define answers false, as one on a
        // need that changes nothing does, instead of reporting a change that never happened.
        if (!currencyFor(influenceeId)) return false;
        increaseCurrency(value, influenceeId);
    } else if (m_needs.applyInfluenceOnNeed(influenceeId, value) == 0) {
        return false;
    }
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setString(influenceeId, "influenceeId");
    payload->setString(std::to_string(value), "influenceValue");
    postNotification(gc::Notifications::ApplyInfluence, payload);
    return true;
}

bool GameCharacter::applyInfluence(int influenceId) { return m_influences.applyInfluence(influenceId); }

bool GameCharacter::applyAllInfluences() { return m_influences.applyAllInfluences(); }

void GameCharacter::createInfluence(const std::string& influenceeId, int value) {
    if (value >= 1) m_influences.createInfluence({{influenceeId, value}});
}

void GameCharacter::createAutoInfluence(const std::string& influenceeId, int value) {
    if (value >= 1) m_influences.createAutoInfluence({{influenceeId, value}});
}

void GameCharacter::createInfluence(const std::list<std::pair<std::string, int>>& influencees) {
    m_influences.createInfluence(influencees);
}

Currency* GameCharacter::currencyFor(const std::string& currency) const {
    return currency == kGems ? m_gems.get() : m_coins.get();
}

// The change is announced also for a currency the game data does not define.
void GameCharacter::increaseCurrency(int amount, const std::string& currency) {
    if (Currency* held = currencyFor(currency)) held->increaseValue(amount);
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setString(std::to_string(amount), "amount");
    payload->setString(currency, "currency");
    postNotification(gc::Notifications::CurrencyChanged, payload);
}

int GameCharacter::getCurrencyAmount(const std::string& currency) {
    Currency* held = currencyFor(currency);
    return held ? held->getValue() : 0;
}

// ---- Experience and level -------------------------------------------------------------------

void GameCharacter::setIgnoreChangeVisualState(bool hold) { m_ignoreChangeVisualState = hold; }

bool GameCharacter::getIgnoreChangeVisualState() { return m_ignoreChangeVisualState; }

void GameCharacter::tryToLevelUp() {
    m_levels.forceMoveToNextLevel();
    applyInfluence(kXp, 0);
}

void GameCharacter::onLevelCompletion() {
    postNotification(gc::Notifications::LevelUp, nullptr);
    m_needs.updateNeedsCapacities(m_levels.getCurrentLevel());
    m_babyWants.onLevelCompletion();
}

// ---- Mood for a mini-game -------------------------------------------------------------------

GameCharacter::Mood GameCharacter::moodToPlay(bool excludedNeedsCount) const {
    Mood mood;
    float sum = 0.0f;
    for (const std::string& needId : m_needs.getNeedsList()) {
        if (!excludedNeedsCount && m_needs.isExcludeFromRefuseToPlay(needId)) continue;
        int percent = m_needs.getNeedValueInPercents(needId);
        mood.needBelowThreshold = mood.needBelowThreshold || percent < m_miniGames.getNeedThreshold(needId);
        sum += percent;
        ++mood.countedNeeds;
    }
    mood.lowAverage = mood.countedNeeds > 0 && sum / mood.countedNeeds < m_miniGames.getMoodThreshold();
    return mood;
}

// The needs flagged as excluded from a refusal do not keep the pet from playing.
bool GameCharacter::isInTheMoodToPlay() {
    Mood mood = moodToPlay(false);
    return !mood.needBelowThreshold && !mood.lowAverage;
}

// The reason weighs every need, the excluded ones too.
std::string GameCharacter::getMiniGameRefuseReason() {
    Mood mood = moodToPlay(true);
    if (mood.needBelowThreshold) return "Sleep";
    return mood.lowAverage ? gc::Notifications::Need : "Coins";
}
