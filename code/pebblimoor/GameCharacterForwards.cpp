/*
 * Answers queries about the pet and passes orders on to the managers that GameCharacter holds as
 * members, so the state behind an answer lives in the manager and no result is cached here. The
 * level and the total play time are read afresh at the moment of the call, which lets the same
 * question get a new answer after a level-up. The care actions build on these methods: buying
 * reads price, currency and tool count through them, and consuming a tool reads its experience.
 * Ids and numbers go through as given, so existence and range checks are up to the caller or the
 * manager. The periodic gift is the one member reached through a pointer, and its methods test it
 * first. Hint settings are chosen between a specific table and the general one.
 */
#include "code/pebblimoor/GameCharacter.h"

// The operations that hand a question or an order to one manager, adding at most what the
// root knows (the pet's level, the play time, which hint table applies).

namespace {

// The key isDeltaDnaActive looks up in the service settings, so it has to match the name used
// there exactly, letter case included.
const char* const kDeltaDna = "DeltaDna";

}  // namespace

// ---- Needs ----------------------------------------------------------------------------------

int GameCharacter::getNeedValue(const std::string& needId) const { return m_needs.getNeedValue(needId); }

int GameCharacter::getNeedValueInPercents(const std::string& needId) const {
    return m_needs.getNeedValueInPercents(needId);
}

// This capacity comes from the level manager, while m_needs keeps a capacity of its own that
// onLevelCompletion brings up to date through updateNeedsCapacities. refillNeed measures what is
// missing against the one in m_needs, so the two sources have to agree for the same level.
int GameCharacter::getNeedCapacity(const std::string& needId) const {
    return m_levels.getNeedCapacity(needId);
}

int GameCharacter::getNeedCriticalRatio(const std::string& needId) {
    return m_needs.getNeedCriticalRatio(needId);
}

// The average is a float; getIdleAnimation cuts it to a whole number before choosing an animation.
float GameCharacter::getAverageNeedValueInPercents() { return m_needs.getAverageNeedValueInPercents(); }

std::string GameCharacter::getNeedWithLowestValue(const std::set<std::string>& excluded) {
    return m_needs.getNeedWithLowestValue(excluded);
}

int GameCharacter::getNeedOnGameTimeToMaxValue(const std::string& needId) {
    return m_needs.getNeedOnGameTimeToMaxValue(needId);
}

// Needs have boost settings of their own, read from m_needs by the methods with NeedBoost in their
// names. The similarly named isBoostConfigurable, getBoostRVMinTime and getBoostRVPercentage
// further down ask the garden plots instead, so the two sets must not be mixed.
bool GameCharacter::isNeedBoostConfigurable() { return m_needs.isBoostConfigurable(); }

int GameCharacter::getNeedBoostRVMinTime() { return m_needs.getBoostRVMinTime(); }

int GameCharacter::getNeedBoostRVPercentage(int seconds) { return m_needs.getBoostRVPercentage(seconds); }

int GameCharacter::getNeedBoostRVMinTiming() { return m_needs.getBoostRVMinTiming(); }

// Returned by value, so a caller may reorder or trim its list without touching the needs
// themselves.
std::list<std::string> GameCharacter::getNeedsList() { return m_needs.getNeedsList(); }

// A need flagged this way is skipped by isInTheMoodToPlay but still weighed by
// getMiniGameRefuseReason, so the reason can rest on a need that played no part in the refusal
// check.
bool GameCharacter::isExcludeFromRefuseToPlay(const std::string& needId) {
    return m_needs.isExcludeFromRefuseToPlay(needId);
}

// refillNeed asks the same question of m_needs before anything else, because an unknown need has
// nothing to refill.
bool GameCharacter::hasNeed(const std::string& needId) { return m_needs.hasNeed(needId); }

// ---- Experience and level -------------------------------------------------------------------

int GameCharacter::getXp() { return m_levels.getXp(); }

int GameCharacter::getXpInPercents() { return m_levels.getXpInPercents(); }

// Both figures come from the caller, so a level other than the pet's present one can be asked
// about.
int GameCharacter::getXpOfLevelInPercents(int xp, int level) {
    return m_levels.getXpOfLevelInPercents(xp, level);
}

// The single source of the level for the methods below that fill it in themselves: tool prices,
// obtainable and new tools, spots, the ad reward, and the level gates of rate-us, announcement and
// daily tasks.
int GameCharacter::getCurrentLevel() const { return m_levels.getCurrentLevel(); }

int GameCharacter::getVisualState() { return m_levels.getVisualState(); }

std::string GameCharacter::getAgeString() { return m_levels.getAgeString(); }

int GameCharacter::getLevelUpPoints() { return m_levels.getLevelUpPoints(); }

bool GameCharacter::boostLevel(int level) { return m_levels.boostLevel(level); }

// Reports an amount and credits nothing. onLevelCompletion makes no call to increaseCurrency
// either, so paying the reward is a separate step.
int GameCharacter::getLevelReward(const std::string& currency) { return m_levels.getLevelReward(currency); }

// The size doubles as the flag: zero or a negative size means the character is not resizable, and
// 0.5 for example means it is.
bool GameCharacter::isResizableCharacter() { return m_levels.getCharacterSize() > 0.0f; }

float GameCharacter::getCharacterSize() { return m_levels.getCharacterSize(); }

// The prize bounds and the period are level settings, not part of the gift object, so these three
// getters can be called while m_gift is still null.
int GameCharacter::getGiftMinPrize() const { return m_levels.getGiftMinPrize(); }

int GameCharacter::getGiftMaxPrize() const { return m_levels.getGiftMaxPrize(); }

int GameCharacter::getGiftPeriod() const { return m_levels.getGiftPeriod(); }

// ---- Influences and currencies --------------------------------------------------------------

int GameCharacter::getClickForCoinValue() { return m_influences.getClickForCoinValue(); }

int GameCharacter::getInAppCurrencyValue(const std::string& productId) {
    return m_inAppCurrency.getCurrencyValue(productId);
}

std::string GameCharacter::getInAppCurrencyType(const std::string& productId) {
    return m_inAppCurrency.getCurrencyType(productId);
}

bool GameCharacter::isInAppCurrencyProductExist(const std::string& productId) {
    return m_inAppCurrency.isInAppCurrencyProductExist(productId);
}

// An exchange is read through four look-ups with the same id: value and currency on the side
// given, value and currency on the side received. None of them moves any currency.
int GameCharacter::getCurrencyExchangeFromValue(const std::string& exchangeId) {
    return m_inAppCurrency.getCurrencyExchangeFromValue(exchangeId);
}

std::string GameCharacter::getCurrencyExchangeFromType(const std::string& exchangeId) {
    return m_inAppCurrency.getCurrencyExchangeFromType(exchangeId);
}

int GameCharacter::getCurrencyExchangeToValue(const std::string& exchangeId) {
    return m_inAppCurrency.getCurrencyExchangeToValue(exchangeId);
}

std::string GameCharacter::getCurrencyExchangeToType(const std::string& exchangeId) {
    return m_inAppCurrency.getCurrencyExchangeToType(exchangeId);
}

bool GameCharacter::isCurrencyExchangeProductExist(const std::string& exchangeId) {
    return m_inAppCurrency.isCurrencyExchangeProductExist(exchangeId);
}

// With a multiplier configured the reward grows with the pet's level: a base of 10, a multiplier
// of 2 and level 3 give 10 * 2 * 3 = 60. Without one the base of 10 is returned at any level.
int GameCharacter::getAdReward() {
    if (!m_inAppCurrency.hasAdMultiplier()) return m_inAppCurrency.getAdReward();
    return m_inAppCurrency.getAdReward() * m_inAppCurrency.getAdRewardMultiplier() * getCurrentLevel();
}

int GameCharacter::getUnlockBoostLevel() { return m_inAppCurrency.getUnlockBoostLevel(); }

// ---- Tools ----------------------------------------------------------------------------------

bool GameCharacter::doesToolExists(const std::string& toolId) { return m_tools.doesToolExists(toolId); }

// getNumberOfToolsForPurchase leaves such tools out of its count while getToolsForBuying still
// lists them, so the count can be smaller than the list.
bool GameCharacter::isProTool(const std::string& toolId) { return m_tools.isProTool(toolId); }

// The price depends on the current level as well as on pricedSeconds. buyTool reads it for the
// payment and createPurchaseExperience reads it again for the experience, so both must be given
// the same pricedSeconds and no level change may come between them.
int GameCharacter::getToolPrice(const std::string& toolId, int pricedSeconds) {
    return m_tools.getToolPrice(toolId, getCurrentLevel(), pricedSeconds);
}

// buyTool passes this on to currencyFor, which takes any name other than Gems as coins. A misspelt
// currency is therefore charged to the coins instead of being rejected.
std::string GameCharacter::getToolPriceCurrency(const std::string& toolId) {
    return m_tools.getToolPriceCurrency(toolId);
}

int GameCharacter::getToolRequiredLevel(const std::string& toolId) {
    return m_tools.getToolRequiredLevel(toolId);
}

int GameCharacter::getToolRefillTime(const std::string& toolId) { return m_tools.getToolRefillTime(toolId); }

// toolsForBuying takes a count of zero to mean that the player lacks the tool.
int GameCharacter::getToolCount(const std::string& toolId) { return m_tools.getToolCount(toolId); }

// How much is added is left to m_tools. Nothing is checked or charged here: buyTool and obtainTool
// test that the tool exists before they call this, and buyTool has already taken the price.
void GameCharacter::increaseToolCount(const std::string& toolId) { m_tools.increaseToolCount(toolId); }

// The count is passed on as it is, zero and negative values included.
void GameCharacter::increaseToolCount(const std::string& toolId, int count) {
    m_tools.increaseToolCount(toolId, count);
}

bool GameCharacter::boostToolCount(const std::string& location) { return m_tools.boostToolCount(location); }

int GameCharacter::getToolIncreaseUnits(const std::string& toolId) {
    return m_tools.getToolIncreaseUnits(toolId);
}

std::string GameCharacter::getToolCategory(const std::string& toolId) {
    return m_tools.getToolCategory(toolId);
}

std::string GameCharacter::getToolLocation(const std::string& toolId) {
    return m_tools.getToolLocation(toolId);
}

// Takes the influence without a multiplier, since getToolInfluenceOnNeed applies one when the
// value is read.
bool GameCharacter::setToolInfluenceOnNeed(const std::string& toolId, const std::string& needId, int value) {
    return m_tools.setToolInfluenceOnNeed(toolId, needId, value);
}

std::string GameCharacter::getToolReaction(const std::string& toolId) {
    return m_tools.getToolReaction(toolId);
}

int GameCharacter::getCategoryRequiredLevel(const std::string& category) {
    return m_tools.getCategoryRequiredLevel(category);
}

std::string GameCharacter::getCategoryLocation(const std::string& category) {
    return m_tools.getCategoryLocation(category);
}

// The caller names the level, which allows a look at levels the pet has not reached.
// getAvailableUnlockedTools uses the pet's own level instead.
std::list<std::string> GameCharacter::getUnlockedTools(int level) { return m_tools.getUnlockedTools(level); }

std::list<std::string> GameCharacter::getUnlockedToolsBelowLevel(int level) {
    return m_tools.getUnlockedToolsBelowLevel(level);
}

std::vector<std::string> GameCharacter::getAllUnlockedTools(int level) {
    return m_tools.getAllUnlockedTools(level);
}

std::list<std::string> GameCharacter::getToolsForLocation(const std::string& location) {
    return m_tools.getToolsForLocation(location);
}

std::list<std::string> GameCharacter::getAvailableUnlockedTools(const std::string& location) {
    return m_tools.getAvailableUnlockedTools(getCurrentLevel(), location);
}

int GameCharacter::getTotalTools(int level, const std::string& category, const std::string& location) {
    return m_tools.getTotalTools(level, category, location);
}

// toolsForBuying drops consumable tools, so what it offers are tools that stay with the player.
bool GameCharacter::isToolConsumable(const std::string& toolId) { return m_tools.isToolConsumable(toolId); }

// Outside immediate mode consumeTool asks this before it creates the pending experience, and
// creates none for a plot tool. In immediate mode the experience is added whatever the answer.
bool GameCharacter::isToolForPlot(const std::string& toolId) const { return m_tools.isToolForPlot(toolId); }

// The pet's level is part of the question, so the answer can change on a level-up.
// isToolRVObtainable passes no level.
bool GameCharacter::isToolObtainable(const std::string& toolId) {
    return m_tools.isToolObtainable(toolId, getCurrentLevel());
}

bool GameCharacter::isToolRVObtainable(const std::string& toolId) {
    return m_tools.isToolRVObtainable(toolId);
}

bool GameCharacter::isToolAlwaysConsumed(const std::string& toolId) {
    return m_tools.isToolAlwaysConsumed(toolId);
}

bool GameCharacter::isUpdateToolOverlayOnConsume(const std::string& toolId) {
    return m_tools.isUpdateToolOverlayOnConsume(toolId);
}

bool GameCharacter::isToolNew(const std::string& toolId) {
    return m_tools.isToolNew(toolId, getCurrentLevel());
}

bool GameCharacter::shouldDisplayWantsOnConsume(const std::string& toolId) {
    return m_tools.shouldDisplayWantsOnConsume(toolId);
}

// The answer is a factor, not an amount: the caller needs a base price to apply it to, and takes
// the currency from getToolPlotSkipPriceCurrency.
float GameCharacter::getToolPlotSkipPriceMultiplier(const std::string& toolId) {
    return m_tools.getToolPlotSkipPriceMultiplier(toolId);
}

std::string GameCharacter::getToolPlotSkipPriceCurrency(const std::string& toolId) {
    return m_tools.getToolPlotSkipPriceCurrency(toolId);
}

int GameCharacter::getToolPlotOutComePrice(const std::string& toolId) {
    return m_tools.getToolPlotOutComePrice(toolId);
}

std::string GameCharacter::getToolPlotOutComeCurrency(const std::string& toolId) {
    return m_tools.getToolPlotOutComeCurrency(toolId);
}

// Plot times, decay times and stages are settings of the tool and are looked up by tool id. The
// progress of a plot in use is asked by plot id through the garden plot methods.
int GameCharacter::getToolPlotTime(const std::string& toolId) const {
    return m_tools.getToolPlotTime(toolId);
}

int GameCharacter::getToolPlotDecayTime(const std::string& toolId) const {
    return m_tools.getToolPlotDecayTime(toolId);
}

int GameCharacter::getToolPlotStagesNumber(const std::string& toolId) const {
    return m_tools.getToolPlotStagesNumber(toolId);
}

int GameCharacter::getToolInfluenceOnNeed(const std::string& toolId, const std::string& needId,
                                          int multiplier) const {
    // An influence of 5 with a multiplier of 3 gives 15. A multiplier of 0 cancels the influence.
    return multiplier * m_tools.getToolInfluenceOnNeed(toolId, needId);
}

// consumeTool reads a negative result as a tool without experience of its own and falls back to
// the need effect. The multiplier must be above zero to keep that sign: -1 times 3 is -3 and still
// negative, whereas a multiplier of 0 gives 0, which counts as an experience influence of zero.
int GameCharacter::getToolInfluenceOnXp(const std::string& toolId, int multiplier) {
    return multiplier * m_tools.getToolInfluenceOnXp(toolId);
}

// A place without tools is open from the first level.
int GameCharacter::getLocationRequiredLevel(const std::string& location) {
    const std::list<std::string> tools = m_tools.getToolsForLocation(location);
    // Without this return an empty list would skip the loop and hand out the starting value of
    // 100000 as the required level.
    if (tools.empty()) return 1;
    // A starting value meant to lie above any real level, so that the first tool replaces it. It
    // is also the highest answer this method can give.
    int lowest = 100000;
    // A location opens with its least demanding tool: required levels 7, 4 and 9 take the value
    // from 100000 to 7, then 4, where it stays.
    for (const std::string& toolId : tools) lowest = std::min(lowest, m_tools.getToolRequiredLevel(toolId));
    return lowest;
}

// ---- Spots ----------------------------------------------------------------------------------

void GameCharacter::activateSpots() { m_spots.activateSpots(getCurrentLevel()); }

// Passes no level, unlike activateSpots, so a caller that cares about the pet's level has to check
// it first.
bool GameCharacter::activateSpot(const std::string& spotId) { return m_spots.activateSpot(spotId); }

void GameCharacter::reloadSpots() { m_spots.reloadSpots(); }

void GameCharacter::increaseSpotLevel(const std::string& spotId) { m_spots.increaseSpotLevel(spotId); }

void GameCharacter::decreaseSpotLevel(const std::string& spotId) { m_spots.decreaseSpotLevel(spotId); }

bool GameCharacter::isSpotActive(const std::string& spotId) { return m_spots.isSpotActive(spotId); }

// The group is looked up as a group: a spot-id look-up would miss every real group name.
bool GameCharacter::isSpotGroupActive(const std::string& group) {
    // The existence test comes first and stops the evaluation, so m_spots is not asked about the
    // activity of a group it does not know, and an unknown group answers false.
    return m_spots.spotGroupExists(group) && m_spots.isSpotGroupActive(group);
}

int GameCharacter::getSpotSensitivity(const std::string& spotId) {
    return m_spots.getSpotSensitivity(spotId);
}

int GameCharacter::getSpotLevel(const std::string& spotId) { return m_spots.getSpotLevel(spotId); }

bool GameCharacter::spotExists(const std::string& spotId) { return m_spots.spotExists(spotId); }

// ---- Toys -----------------------------------------------------------------------------------

bool GameCharacter::isToyWon(const std::string& toyId) { return m_toys.isToyWon(toyId); }

void GameCharacter::winToy(const std::string& toyId) { m_toys.winToy(toyId); }

float GameCharacter::getToyRotateAccordingToX(const std::string& toyId) {
    return m_toys.getToyRotateAccordingToX(toyId);
}

bool GameCharacter::isToyCatchable(const std::string& toyId) { return m_toys.isToyCatchable(toyId); }

std::string GameCharacter::getToyPhysicsFile(const std::string& toyId) {
    return m_toys.getToyPhysicsFile(toyId);
}

std::string GameCharacter::getToyParticles(const std::string& toyId) { return m_toys.getToyParticles(toyId); }

std::string GameCharacter::getToySound(const std::string& toyId, const std::string& kind) {
    return m_toys.getToySound(toyId, kind);
}

// The level is the caller's, not filled in from the pet, so the toy of a coming level can be
// looked up too.
std::string GameCharacter::getToyIdWonAtThisLevel(int level) { return m_toys.getToyIdWonAtThisLevel(level); }

// Asks what an influence would be without applying it; playToy is the method that has m_needs
// apply it, with the same kind and count.
int GameCharacter::getToyInfluenceOnNeed(const std::string& toyId, const std::string& needId,
                                         const std::string& kind, int count) const {
    return m_toys.getToyInfluenceOnNeed(toyId, needId, kind, count);
}

// ---- Awards and the periodic gift -----------------------------------------------------------

void GameCharacter::incrementAwardScore(const std::string& score) { m_awards.incrementAwardScore(score); }

void GameCharacter::getAwardStatus(const std::string& awardId, std::string& name, std::string& description,
                                   bool& achieved, int& progress, int& target, float& percent, bool& rewarded,
                                   int& reward) {
    // No output is set before this call and no result tells whether the award was found, so
    // callers do well to initialise their variables. Progress, target and reward are all int
    // references, as achieved and rewarded are both bool, so the compiler will not notice two of
    // them swapped.
    m_awards.getAwardStatus(awardId, name, description, achieved, progress, target, percent, rewarded,
                            reward);
}

void GameCharacter::applyAwardRewards(const std::string& awardId) { m_awards.applyRewards(awardId); }

// Before a build there is no gift: nothing to schedule, no prize, no period running.
bool GameCharacter::scheduleGift() { return m_gift && m_gift->schedule(); }

int GameCharacter::getGiftRandomPrize() { return m_gift ? m_gift->getRandomPrize() : 0; }

// The -1 marks a missing gift and keeps it apart from a gift with 0 seconds left.
int GameCharacter::getGiftRemainingTimeInSeconds() {
    return m_gift ? m_gift->getRemainingTimeInSeconds() : -1;
}

// Zero is a valid percentage as well as the answer without a gift. To tell the two apart, look for
// the -1 of getGiftRemainingTimeInSeconds.
float GameCharacter::getGiftRemainingTimeInPercents() {
    return m_gift ? m_gift->getRemainingTimeInPercents() : 0.0f;
}

// ---- Service settings, external names, refusals, promotions ---------------------------------

bool GameCharacter::isDeltaDnaActive() const { return m_serviceSettings.isServiceActive(kDeltaDna); }

// The text is taken by non-const reference and may be rewritten in place; keep a copy if the
// original is still needed.
bool GameCharacter::applyExternalNamesFilter(std::string& text) { return m_externalNames.applyFilter(text); }

std::string GameCharacter::shouldRefuseLocationChange(const std::string& location) {
    return m_refusals.shouldRefuseLocationChange(location);
}

// No location is handed over here or in onLocationRefusalRVFail. Both rely on what m_refusals
// already holds, which is why setPendingLocation goes to the same manager.
std::string GameCharacter::onLocationRefusalRVSuccess() { return m_refusals.locationRefusalRVSuccess(); }

std::string GameCharacter::onLocationRefusalRVFail() { return m_refusals.locationRefusalRVFail(); }

void GameCharacter::setPendingLocation(const std::string& location) {
    m_refusals.setPendingLocation(location);
}

bool GameCharacter::shouldUsePromotion(const std::string& promotion) {
    return m_promotions.shouldUsePromotion(promotion);
}

// Does not ask shouldUsePromotion first, so an amount from here does not mean that the promotion
// applies now.
int GameCharacter::getPromotionReward(const std::string& promotion, const std::string& currency) {
    return m_promotions.getPromotionReward(promotion, currency);
}

// ---- Mini-games -----------------------------------------------------------------------------

float GameCharacter::getMiniGameNeedMultiplier(const std::string& gameId) {
    return m_miniGames.getMiniGameNeedMultiplier(gameId);
}

float GameCharacter::getMiniGameCurrencyMultiplier(const std::string& gameId) {
    return m_miniGames.getMiniGameCurrencyMultiplier(gameId);
}

int GameCharacter::getMiniGameHighScore(const std::string& gameId) {
    return m_miniGames.getMiniGameHighScore(gameId);
}

// The score is handed on without comparing it with the stored one here. A caller that wants to
// keep the best result should compare with getMiniGameHighScore first.
void GameCharacter::setMiniGameHighScore(const std::string& gameId, int score) {
    m_miniGames.setMiniGameHighScore(gameId, score);
}

int GameCharacter::getMiniGamePlayOnDialogTimeout() { return m_miniGames.getPlayOnDialogTimeout(); }

int GameCharacter::getMiniGamePoorThreshold() { return m_miniGames.getPoorThreshold(); }

int GameCharacter::getMiniGameMoodThreshold() { return m_miniGames.getMoodThreshold(); }

// Price and currency are two look-ups, so use the same index here and in
// getMiniGamePlayOnCurrency. The index is not range-checked at this level.
int GameCharacter::getMiniGamePlayOnPrice(int index) { return m_miniGames.getPlayOnPrice(index); }

std::string GameCharacter::getMiniGamePlayOnCurrency(int index) {
    return m_miniGames.getPlayOnCurrency(index);
}

int GameCharacter::getMiniGameTimesToShowPlayOnDialog() { return m_miniGames.getTimesToShowPlayOnDialog(); }

// ---- Idle animations and baby wants ---------------------------------------------------------

std::string GameCharacter::getIdleAnimation(std::string& mood) {
    // The cast drops the fraction, so an average of 49.9 is looked up as 49 and does not reach a
    // limit of 50. The mood string is a non-const reference the manager may write to, and has
    // nothing to do with the Mood struct of moodToPlay.
    return m_idleAnimations.getAnimation(static_cast<int>(getAverageNeedValueInPercents()), mood);
}

// The period argument is a name used as a key, not a length of time. The intensity methods below
// take the same kind of key.
float GameCharacter::getBabyWantsPeriod(const std::string& period) { return m_babyWants.getPeriod(period); }

bool GameCharacter::isBabyWantsIntense(const std::string& period) { return m_babyWants.isIntense(period); }

int GameCharacter::getBabyWantsIntensityPercentage(const std::string& period) {
    return m_babyWants.getIntensityPercentage(period);
}

void GameCharacter::increaseBabyWantsIntensity(const std::string& period) {
    m_babyWants.increaseIntensity(period);
}

void GameCharacter::resetBabyWantsIntensity(const std::string& period) { m_babyWants.resetIntensity(period); }

// Worth asking before the other period methods when a name is uncertain, since they pass it on
// unchecked.
bool GameCharacter::doesBabyWantsPeriodExists(const std::string& period) {
    return m_babyWants.doesPeriodExists(period);
}

// The level has to be supplied by the caller; the pet's current one is not filled in here.
bool GameCharacter::isBabyWantsExpired(const std::string& want, int level) {
    return m_babyWants.isBabyWantsExpired(want, level);
}

int GameCharacter::getBabyWantsLowerNeedLimit(const std::string& needId) {
    return m_babyWants.getLowerNeedLimit(needId);
}

int GameCharacter::getBabyWantsUpperNeedLimit(const std::string& needId) {
    return m_babyWants.getUpperNeedLimit(needId);
}

std::string GameCharacter::selectBabyWants(const std::set<std::string>& excluded) {
    return m_babyWants.selectBabyWants(excluded);
}

std::string GameCharacter::selectAlternativeWant(const std::string& currentWant, const std::string& needId) {
    return m_babyWants.selectAlternativeWant(currentWant, needId);
}

bool GameCharacter::hasAlternativeWant(const std::string& needId) {
    return m_babyWants.hasAlternativeWant(needId);
}

std::string GameCharacter::findNeedBabyWants(const std::string& needId) {
    return m_babyWants.getNeedBabyWants(needId);
}

// ---- Daily bonus and holiday ----------------------------------------------------------------

int GameCharacter::getDailyBonusDay() { return m_dailyBonus.getDay(); }

// The day is unsigned while getDailyBonusDay returns a signed int. A negative day would convert to
// a huge number, -1 becoming 4294967295 with 32-bit integers, so rule it out before calling.
int GameCharacter::getBonusForDay(unsigned int day, const std::string& currency) {
    return m_dailyBonus.getBonusForDay(day, currency);
}

int GameCharacter::calculateDailyBonusDay() { return m_dailyBonus.calculateDay(); }

int GameCharacter::getDaysTillHoliday() { return m_holiday.getDaysTillHoliday(); }

// ---- Hints, rate-us, announcement -----------------------------------------------------------

// A location or tool with hint settings of its own uses them instead of the general ones.
int GameCharacter::getAutoHelpInitialDelay(const std::string& location) {
    // The choice is between whole sources: once a location has an entry in the table, both delays
    // and the auto-map flag are read from that entry, with no fallback here for a single value. An
    // empty location uses the general settings.
    return hasOwnHints(m_autoHelpPerLocation, location) ? m_autoHelpPerLocation.getInitialDelay(location)
                                                        : m_autoHelp.getInitialDelay();
}

int GameCharacter::getAutoHelpPeriodicDelay(const std::string& location) {
    return hasOwnHints(m_autoHelpPerLocation, location) ? m_autoHelpPerLocation.getPeriodicDelay(location)
                                                        : m_autoHelp.getPeriodicDelay();
}

bool GameCharacter::isAutoMapOnLevelUp(const std::string& location) {
    return hasOwnHints(m_autoHelpPerLocation, location) ? m_autoHelpPerLocation.isAutoMapOnLevelUp(location)
                                                        : m_autoHelp.isAutoMapOnLevelUp();
}

// Tools have a table separate from the one for locations. A tool without an entry goes straight to
// the general settings, not to those of the location it belongs to.
int GameCharacter::getAutoHelpToolInitialDelay(const std::string& toolId) {
    return hasOwnHints(m_autoHelpPerTool, toolId) ? m_autoHelpPerTool.getInitialDelay(toolId)
                                                  : m_autoHelp.getInitialDelay();
}

int GameCharacter::getAutoHelpToolPeriodicDelay(const std::string& toolId) {
    return hasOwnHints(m_autoHelpPerTool, toolId) ? m_autoHelpPerTool.getPeriodicDelay(toolId)
                                                  : m_autoHelp.getPeriodicDelay();
}

bool GameCharacter::hasOwnHints(const AutoHelpTable& table, const std::string& name) {
    // The empty name is ruled out before the look-up, so callers without a location or tool can
    // pass an empty string. The named getters of a table are called just after this has answered
    // true.
    return !name.empty() && table.doesSpecificAutoHelpExists(name);
}

bool GameCharacter::gotRateUsRequiredLevel() { return m_rateUs.gotRequiredLevel(getCurrentLevel()); }

// The delay is judged on total play time, so time spent away from the game should not be mixed in.
bool GameCharacter::rateUsPlayTimeDelayExpired() { return m_rateUs.playTimeDelayExpired(getTotalPlayTime()); }

// Hands over the same play time figure that rateUsPlayTimeDelayExpired uses. Both must stay on one
// clock, or the delay would be worked out from values that cannot be compared.
void GameCharacter::onShowRateUs() { m_rateUs.onShow(getTotalPlayTime()); }

std::string GameCharacter::getRateUsEmailSubject() { return m_rateUs.getEmailSubject(); }

std::string GameCharacter::getRateUsEmailRecipient() { return m_rateUs.getEmailRecipient(); }

bool GameCharacter::gotAnnouncmentRequiredLevel() {
    return m_announcement.gotRequiredLevel(getCurrentLevel());
}

// ---- Garden plots ---------------------------------------------------------------------------

bool GameCharacter::containsPlot(const std::string& plotId) { return m_plots.containsPlot(plotId); }

int GameCharacter::getPlotRequiredLevel(const std::string& plotId) {
    return m_plots.getRequiredLevel(plotId);
}

int GameCharacter::getPlotPrice(const std::string& plotId) { return m_plots.getPrice(plotId); }

std::string GameCharacter::getPlotPriceCurrency(const std::string& plotId) {
    return m_plots.getPriceCurrency(plotId);
}

bool GameCharacter::isPlotAvailable(const std::string& plotId) { return m_plots.isAvailable(plotId); }

// No payment is taken at this level, in contrast to buyTool, which checks and charges by itself.
// Read getPlotPrice and getPlotPriceCurrency and settle the price around this call.
void GameCharacter::makePlotAvailable(const std::string& plotId) { m_plots.makeAvailable(plotId); }

void GameCharacter::plotVisited(const std::string& plotId, const std::string& toolId) {
    m_plots.plotVisited(plotId, toolId);
}

void GameCharacter::activatePlot(const std::string& plotId) { m_plots.activatePlot(plotId); }

void GameCharacter::setSchedulersPlotTimes() const { m_plots.setSchedulersTimes(); }

void GameCharacter::skipPlot(const std::string& plotId) { m_plots.skipPlot(plotId); }

void GameCharacter::clearPlot(const std::string& plotId) { m_plots.clearPlot(plotId); }

int GameCharacter::getPlotProgressStage(const std::string& plotId) {
    return m_plots.getPlotProgressStage(plotId);
}

// The time left for the plot itself; the time left until decay is a separate figure from
// getPlotDecayRemainingTime.
int GameCharacter::getPlotRemainingTime(const std::string& plotId) {
    return m_plots.getPlotRemainingTime(plotId);
}

bool GameCharacter::shouldNotifyReady() { return m_plots.shouldNotifyReady(); }

bool GameCharacter::shouldNotifyDecay() { return m_plots.shouldNotifyDecay(); }

int GameCharacter::getPlotDecayRemainingTime(const std::string& plotId) {
    return m_plots.getDecayRemainingTime(plotId);
}

bool GameCharacter::plotCanDecay(const std::string& plotId) { return m_plots.plotCanDecay(plotId); }

// The percentage is not clamped here, so keep it between 0 and 100 on the calling side.
void GameCharacter::reducePlotTime(const std::string& plotId, int percent) {
    m_plots.reducePlotTime(plotId, percent);
}

// The returned id is the link from a plot to the settings kept by tool, such as getToolPlotTime
// and getToolPlotStagesNumber.
std::string GameCharacter::getToolInPlot(const std::string& plotId) { return m_plots.getPlotToolId(plotId); }

bool GameCharacter::isBoostConfigurable() { return m_plots.isBoostConfigurable(); }

int GameCharacter::getBoostRVMinTime() { return m_plots.getBoostRVMinTime(); }

int GameCharacter::getBoostRVPercentage(int seconds) { return m_plots.getBoostRVPercentage(seconds); }

// ---- Daily tasks ----------------------------------------------------------------------------

bool GameCharacter::gotDailyTasksRequiredLevel() { return m_dailyTasks.gotRequiredLevel(getCurrentLevel()); }

// Reads the amount for one currency and credits nothing.
int GameCharacter::getDailyTasksReward(const std::string& currency) {
    return m_dailyTasks.getReward(currency);
}

bool GameCharacter::updateDailyTasks(const std::string& location, const std::string& item) {
    return m_dailyTasks.updateTasks(location, item);
}

bool GameCharacter::isDailyTaskCompleted(const std::string& task) {
    return m_dailyTasks.isTaskCompleted(task);
}

bool GameCharacter::isAllDailyTasksCompleted() { return m_dailyTasks.isAllTasksCompleted(); }

void GameCharacter::resetDailyTasks() { m_dailyTasks.resetTasks(); }

// ---- Missions -------------------------------------------------------------------------------

bool GameCharacter::shouldShowMissionStack() { return m_missions.shouldShowMissionStack(); }

int GameCharacter::getNumberOfMissionPerLevel() { return m_missions.getNumberOfMissionPerLevel(); }

void GameCharacter::clearMissionsCache() { m_missions.clearCache(); }

float GameCharacter::getTabSwitchDelay() { return m_missions.getTabSwitchDelay(); }

float GameCharacter::getTabEndDelay() { return m_missions.getTabEndDelay(); }

// A null result from findMission means the slot holds no mission. The mission getters below pass
// the slot on without this test, so ask here first when a slot may be empty.
bool GameCharacter::hasMission(const std::string& slot) { return m_missions.findMission(slot) != nullptr; }

void GameCharacter::shuffleMissions() { m_missions.shuffleMissions(); }

// The second argument is fixed to true, so callers of this method cannot choose the other
// behaviour of the manager.
void GameCharacter::createMission(const std::string& slot) { m_missions.createMission(slot, true); }

void GameCharacter::deleteMission(const std::string& slot) { m_missions.deleteMission(slot); }

std::string GameCharacter::getMissionType(const std::string& slot) { return m_missions.getType(slot); }

std::string GameCharacter::getMissionTextDescription(const std::string& slot) {
    return m_missions.getTextDescription(slot);
}

std::string GameCharacter::getMissionTool(const std::string& slot) { return m_missions.getTool(slot); }

std::string GameCharacter::getMissionCategory(const std::string& slot) {
    return m_missions.getCategory(slot);
}

std::string GameCharacter::getMissionScene(const std::string& slot) { return m_missions.getScene(slot); }

std::string GameCharacter::getMissionRewardType(const std::string& slot) {
    return m_missions.getRewardType(slot);
}

std::string GameCharacter::getMissionSkipType(const std::string& slot) {
    return m_missions.getSkipType(slot);
}

int GameCharacter::getMissionMinPhaseId(const std::string& slot) { return m_missions.getMinPhaseId(slot); }

int GameCharacter::getMissionMinPhaseLevel(const std::string& slot) {
    return m_missions.getMinPhaseLevel(slot);
}

int GameCharacter::getMissionMaxPhaseId(const std::string& slot) { return m_missions.getMaxPhaseId(slot); }

// The target is what the manager calls getCounter. The values of getMissionCounter and
// getMissionProgressCounter are two further figures with their own setters, so the three must not
// be swapped despite their names.
int GameCharacter::getMissionCounterTarget(const std::string& slot) { return m_missions.getCounter(slot); }

int GameCharacter::getMissionRewardAmmount(const std::string& slot) {
    return m_missions.getRewardAmmount(slot);
}

int GameCharacter::getMissionSkipAmmount(const std::string& slot) { return m_missions.getSkipAmmount(slot); }

void GameCharacter::setMissionCounter(const std::string& slot, int value) {
    m_missions.setMissionCounter(slot, value);
}

int GameCharacter::getMissionCounter(const std::string& slot) { return m_missions.getMissionCounter(slot); }

// The value is not compared with the target here, and reaching the target does not set the
// completion flag in this method; that has its own setter, setMissionCompletitionPerformed.
void GameCharacter::setMissionProgressCounter(const std::string& slot, int value) {
    m_missions.setMissionProgressCounter(slot, value);
}

int GameCharacter::getMissionProgressCounter(const std::string& slot) {
    return m_missions.getMissionProgressCounter(slot);
}

bool GameCharacter::isMissionCompletitionPerformed(const std::string& slot) {
    return m_missions.isMissionCompletitionPerformed(slot);
}

void GameCharacter::setMissionCompletitionPerformed(const std::string& slot, bool performed) {
    m_missions.setMissionCompletitionPerformed(slot, performed);
}

// Takes no slot, unlike the completion flag: the award is tracked once for the missions together.
void GameCharacter::setDailyMissionAwardCollected(bool collected) {
    m_missions.setDailyMissionAwardCollected(collected);
}

bool GameCharacter::isDailyMissionAwardCollected() { return m_missions.isDailyMissionAwardCollected(); }

// ---- Gift boxes -----------------------------------------------------------------------------

PlimboGift* GameCharacter::getPlimboGift(const std::string& giftId) {
    // The raw pointer is passed on as received, null included, so test it before use. It does not
    // keep the gift alive the way the shared pointers of the offers do.
    return m_giftBoxes.getPlimboGift(giftId);
}

bool GameCharacter::isPlimboGiftInAutoCollectMode() { return m_giftBoxes.isAutoCollectMode(); }

bool GameCharacter::isPlimboGiftInShowInstantRewardMode() { return m_giftBoxes.isShowRewardInstant(); }

// ---- Special offers -------------------------------------------------------------------------

SpecialOfferManager* GameCharacter::getSpecialOfferManager() { return &m_specialOffers; }

bool GameCharacter::shouldShowOfferButton(bool levelUp) {
    return m_specialOffers.shouldShowOfferButton(levelUp);
}

bool GameCharacter::shouldShowOfferDialog() { return m_specialOffers.shouldShowOfferDialog(); }

void GameCharacter::specialOfferFirstTimeShown() { m_specialOffers.specialOfferFirstTimeShown(); }

std::string GameCharacter::getCurrentOfferNotificationId() {
    return m_specialOffers.getCurrentOfferNotificationId();
}

int GameCharacter::getCurrentOfferRemainingSeconds() {
    return m_specialOffers.getCurrentOfferRemainingSeconds();
}

// Ends the offer without asking here whether time is left; finishCurrentOfferIfExpired is the one
// to call from a periodic check.
void GameCharacter::finishCurrentOffer() { m_specialOffers.finishCurrentOffer(); }

bool GameCharacter::finishCurrentOfferIfExpired() { return m_specialOffers.finishCurrentOfferIfExpired(); }

void GameCharacter::purchaseCurrentOffer() { m_specialOffers.purchaseCurrentOffer(); }

bool GameCharacter::isAlreadyPurchased() { return m_specialOffers.isAlreadyPurchased(); }

// The shared pointer keeps the offer alive for as long as the caller holds it, even after the
// manager has moved on to another one. It can be empty, so test it before use.
boost::shared_ptr<Offer> GameCharacter::getCurrentOffer() { return m_specialOffers.getCurrentOffer(); }

// Looks an offer up by product id, so the result need not be the current offer.
boost::shared_ptr<Offer> GameCharacter::getInAppSpecialOffer(const std::string& productId) {
    return m_specialOffers.getInAppSpecialOffer(productId);
}

std::string GameCharacter::getCurrentSpecialOfferTrigger() {
    return m_specialOffers.getCurrentSpecialOfferTrigger();
}

// Start and end are handed out as strings; for arithmetic on the time left use
// getCurrentOfferRemainingSeconds.
std::string GameCharacter::getCurrentSpecialOfferStartTime() {
    return m_specialOffers.getCurrentSpecialOfferStartTime();
}

std::string GameCharacter::getCurrentSpecialOfferEndTime() {
    return m_specialOffers.getCurrentSpecialOfferEndTime();
}

std::string GameCharacter::getCurrentSpecialOfferImpressionSource() {
    return m_specialOffers.getCurrentSpecialOfferImpressionSource();
}

// Both parameters are non-const references, so callers need named strings, not literals, and
// should expect that their contents may change.
void GameCharacter::forceTriggerAndOffer(std::string& trigger, std::string& offer) {
    m_specialOffers.forceTriggerAndOffer(trigger, offer);
}
