/*
 * Plays the part of a game character for a tutorial with canned answers: a handful depend on the
 * tool id, and the rest are constants that ignore their arguments. The tool answers rest on two
 * kinds of test on the id, exact matches for the few scripted tools and substring matches for
 * kinds of food. The only fields read here are level and xp, and no method here writes them, so a
 * setter, purchase or refill leaves later answers as they were. Consuming a tool is the one action
 * with an outside effect: it posts a notification carrying the tool id. Since nothing is
 * remembered between calls, the methods can be called in any order.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialGameCharacter.h"

#include <cstdlib>
#include <initializer_list>

#include "app/GlobalConstants.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "kzs/NotificationCenter.h"

namespace gc = GlobalConstants;

namespace {

// Compares whole ids by content, since the std::string on the left makes == compare characters and
// not pointers. "outfit1" therefore does not match "outfit10" or "outfit13"; each id wanted has to
// be listed.
bool isOneOf(const std::string& id, std::initializer_list<const char*> ids) {
    for (const char* candidate : ids)
        if (id == candidate) return true;
    // An empty list also ends here, so it matches no id.
    return false;
}

// Matches the part anywhere in the id, not just at its start, and is case-sensitive: "veg" is
// found in "veg12" but not in "Veg1".
bool contains(const std::string& id, const char* part) { return id.find(part) != std::string::npos; }

// Wider than isScriptedFood: "veg4" or "meal2" counts as food here and is placed in the kitchen,
// yet has a count of 0 and is not obtainable. The four parts are the same ones getToolCategory
// loops over, so a new kind of food has to be added in both places, or its category and location
// will disagree.
bool isFood(const std::string& id) {
    return contains(id, "veg") || contains(id, "meal") || contains(id, "drink") || contains(id, "sweet");
}

// These ids share their count and reaction. Adding an outfit here changes both getToolCount and
// getToolReaction, but not its location or category, which do not use this test.
bool isScriptedOutfit(const std::string& id) { return isOneOf(id, {"outfit1", "outfit13", "outfit14"}); }
// One list drives three answers, so that a scripted food is in stock, gets a reaction and is
// obtainable together. Adding an id here switches on all three.
bool isScriptedFood(const std::string& id) { return isOneOf(id, {"veg1", "veg2", "veg3"}); }

}  // namespace

// Wraps the payload in the notification data and posts it through the shared centre under the
// given name. The payload is passed on without a check, so receivers get whatever pointer the
// caller gave.
void TutorialGameCharacter::postNotification(const std::string& name, engine::Dictionary* payload) {
    KZS::NotificationData data;
    data.dictionary = payload;
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, nullptr);
}

// lrand48 returns no negative numbers, so the remainder is 0 or 1 and the two animations are about
// equally likely. Each call draws again, so two calls in a row may return different names; a
// caller that needs one name for longer must keep it.
std::string TutorialGameCharacter::getIdleAnimation() { return (lrand48() % 2) ? "idleNorm1" : "idleNorm2"; }

// The scripted answers

int TutorialGameCharacter::getToolCount(const std::string& toolId) {
    // The value -1 is distinct from the 0 given to unknown tools, so callers must not treat both
    // as "none left" with a test such as count <= 0. "hatHair1" is named separately because it
    // shares this count with the scripted outfits but not their reaction.
    if (isScriptedOutfit(toolId) || toolId == "hatHair1") return -1;
    return isScriptedFood(toolId) ? 100 : 0;
}

// Outfits are tested first, but the two lists have no id in common, so the order does not affect
// the result. "hatHair1" is in neither list and falls through to the last value, as does a food
// outside the script such as "meal1".
std::string TutorialGameCharacter::getToolReaction(const std::string& toolId) {
    if (isScriptedOutfit(toolId)) return "Impressed";
    return isScriptedFood(toolId) ? "giggle1" : "";
}

// Agrees with getToolCount: the ids that are obtainable are exactly those with a count of 100.
bool TutorialGameCharacter::isToolObtainable(const std::string& toolId) { return isScriptedFood(toolId); }

// The same price for each tool and each value of the second argument. Together with
// getToolPriceCurrency this reads as 100 coins, though buyTool charges nothing.
int TutorialGameCharacter::getToolPrice(const std::string&, int) { return 100; }

// The first match in the order of this list wins, not the first in the id: "sweetdrink" would give
// "drink", because "drink" is tried before "sweet". "veg2" gives "veg", dropping the number.
std::string TutorialGameCharacter::getToolCategory(const std::string& toolId) {
    for (const char* category : {"veg", "meal", "drink", "sweet"})
        if (contains(toolId, category)) return category;
    // "sponge" and "towel" are their own categories. Whatever is left gets "burnt", outfits
    // included, so this is a catch-all and not a sign that the tool is known.
    return isOneOf(toolId, {"sponge", "towel"}) ? toolId : "burnt";
}

// Food is tested before the bathroom tools, and anything else lands in the living room: "veg1"
// gives "kitchen", "towel" gives "bathroom", "outfit13" gives "livingroom". This does not go
// through getCategoryLocation, which answers "dressup" for any category, so the two can differ for
// the same tool.
std::string TutorialGameCharacter::getToolLocation(const std::string& toolId) {
    if (isFood(toolId)) return "kitchen";
    return isOneOf(toolId, {"sponge", "towel"}) ? "bathroom" : "livingroom";
}

// Nothing is consumed: the scene hears of the use and carries on.
bool TutorialGameCharacter::consumeTool(const std::string& toolId, ConsumeMode, int) {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create(toolId), "toolId");
    postNotification(gc::Notifications::ConsumeTool, payload);
    return true;
}

// Level and xp are plain reads of fields, unlike the constants around them. Nothing in the calls
// that would normally raise them, such as tryToLevelUp or boostLevel, touches either one.
int TutorialGameCharacter::getCurrentLevel() const { return level; }
int TutorialGameCharacter::getXp() { return xp; }
int TutorialGameCharacter::getVisualState() { return 1; }
// A fixed text, not worked out from getTotalPlayTime, which stays at 0.
std::string TutorialGameCharacter::getAgeString() { return "One month old"; }
std::string TutorialGameCharacter::getToolPriceCurrency(const std::string&) { return "Coins"; }
std::string TutorialGameCharacter::getCategoryLocation(const std::string&) { return "dressup"; }
std::string TutorialGameCharacter::getToolPlotOutComeCurrency(const std::string&) { return "Gems"; }
// Unaffected by setCharacterName, which drops the name it is given. A name typed during the
// tutorial has to be kept elsewhere if it is to be shown.
std::string TutorialGameCharacter::getCharacterName() const { return "Frosk"; }

// The fixed answers: nothing done, or the neutral value of the result, unless said

void TutorialGameCharacter::setIgnoreChangeVisualState(bool) {}
// Stays false even after setIgnoreChangeVisualState(true), as that setter keeps nothing.
bool TutorialGameCharacter::getIgnoreChangeVisualState() { return false; }
void TutorialGameCharacter::tryToLevelUp() {}
int TutorialGameCharacter::getNeedValue(const std::string&) const { return 0; }
int TutorialGameCharacter::getNeedValueInPercents(const std::string&) const { return 0; }
// Zero, so it must not be used as a divisor: working out a percentage as value * 100 / capacity
// would be an integer division by zero. getNeedValueInPercents gives its answer without dividing.
int TutorialGameCharacter::getNeedCapacity(const std::string&) const { return 0; }
int TutorialGameCharacter::getNeedCriticalRatio(const std::string&) { return 0; }
float TutorialGameCharacter::getAverageNeedValueInPercents() { return 0; }
std::string TutorialGameCharacter::getNeedWithLowestValue(const std::set<std::string>&) { return {}; }
int TutorialGameCharacter::getNeedOnGameTimeToMaxValue(const std::string&) { return 0; }
// Reports success although no need changes; getNeedValue still returns 0 afterwards. A caller
// should not loop until the need is full.
bool TutorialGameCharacter::refillNeed(const std::string&, ConsumeMode, bool) { return true; }
bool TutorialGameCharacter::isNeedBoostConfigurable() { return false; }
int TutorialGameCharacter::getNeedBoostRVMinTime() { return 0; }
int TutorialGameCharacter::getNeedBoostRVPercentage(int) { return 0; }
int TutorialGameCharacter::getNeedBoostRVMinTiming() { return 0; }
void TutorialGameCharacter::saveCloudInstance() const {}
void TutorialGameCharacter::applicationDidEnterBackground() {}
std::list<std::string> TutorialGameCharacter::getNeedsList() { return {}; }
int TutorialGameCharacter::getRemainingSkipTool(const std::string&) { return 0; }
int TutorialGameCharacter::getXpInPercents() { return 0; }
int TutorialGameCharacter::getXpOfLevelInPercents(int, int) { return 0; }
bool TutorialGameCharacter::isExcludeFromRefuseToPlay(const std::string&) { return false; }
int TutorialGameCharacter::getLevelUpPoints() { return 0; }
bool TutorialGameCharacter::boostLevel(int) { return false; }
int TutorialGameCharacter::getLevelReward(const std::string&) { return 0; }
// Empty for any key, including one just passed to setData, so data cannot be handed from one step
// to another through this pair.
std::string TutorialGameCharacter::loadData(const std::string&) const { return {}; }
void TutorialGameCharacter::setData(const std::string&, const std::string&) {}
bool TutorialGameCharacter::isProTool(const std::string&) { return false; }
// Level 1 and not 0, as for getCategoryRequiredLevel and getLocationRequiredLevel, so a test of
// current level >= required level passes from level 1 on.
int TutorialGameCharacter::getToolRequiredLevel(const std::string&) { return 1; }
int TutorialGameCharacter::getToolRefillTime(const std::string&) { return 1; }
void TutorialGameCharacter::increaseToolCount(const std::string&) {}
void TutorialGameCharacter::increaseToolCount(const std::string&, int) {}
bool TutorialGameCharacter::boostToolCount(const std::string&) { return false; }
int TutorialGameCharacter::getToolIncreaseUnits(const std::string&) { return 0; }
// Success without any currency being added: getCurrencyAmount still answers 0 for it.
bool TutorialGameCharacter::generateCurrency(const std::string&, int, ConsumeMode, const std::string&) {
    return true;
}
// Buying succeeds without looking at funds. A caller that compares funds first would see 0 against
// a price of 100 and never get here, so the purchase should be left to this call. Like obtainTool,
// it does not raise the count.
bool TutorialGameCharacter::buyTool(const std::string&, int) { return true; }
bool TutorialGameCharacter::obtainTool(const std::string&, int) { return true; }
bool TutorialGameCharacter::setToolInfluenceOnNeed(const std::string&, const std::string&, int) {
    return false;
}
int TutorialGameCharacter::getCategoryRequiredLevel(const std::string&) { return 1; }
std::list<std::string> TutorialGameCharacter::getUnlockedTools(int) { return {}; }
// Says false even for the scripted foods, although consumeTool accepts them. A caller that asks
// this first would skip the notification.
bool TutorialGameCharacter::isToolConsumable(const std::string&) { return false; }
std::list<std::string> TutorialGameCharacter::getAvailableUnlockedTools(const std::string&) { return {}; }
int TutorialGameCharacter::getTotalTools(int, const std::string&, const std::string&) { return 0; }
bool TutorialGameCharacter::isToolRVObtainable(const std::string&) { return false; }
bool TutorialGameCharacter::isToolAlwaysConsumed(const std::string&) { return false; }
bool TutorialGameCharacter::isUpdateToolOverlayOnConsume(const std::string&) { return false; }
bool TutorialGameCharacter::isToolNew(const std::string&) { return false; }
// Multiplying a price by this gives 0, whatever the price.
float TutorialGameCharacter::getToolPlotSkipPriceMultiplier(const std::string&) { return 0; }
std::string TutorialGameCharacter::getToolPlotSkipPriceCurrency(const std::string&) { return {}; }
int TutorialGameCharacter::getToolPlotOutComePrice(const std::string&) { return 0; }
int TutorialGameCharacter::getToolPlotTime(const std::string&) const { return 0; }
int TutorialGameCharacter::getToolPlotDecayTime(const std::string&) const { return 0; }
int TutorialGameCharacter::getToolPlotStagesNumber(const std::string&) const { return 0; }
void TutorialGameCharacter::activateSpots() {}
bool TutorialGameCharacter::activateSpot(const std::string&) { return false; }
void TutorialGameCharacter::reloadSpots() {}
void TutorialGameCharacter::increaseSpotLevel(const std::string&) {}
void TutorialGameCharacter::decreaseSpotLevel(const std::string&) {}
bool TutorialGameCharacter::isSpotActive(const std::string&) { return false; }
bool TutorialGameCharacter::isSpotGroupActive(const std::string&) { return false; }
int TutorialGameCharacter::getSpotSensitivity(const std::string&) { return 0; }
int TutorialGameCharacter::getSpotLevel(const std::string&) { return 0; }
bool TutorialGameCharacter::spotExists(const std::string&) { return false; }
// Told apart from the other overload by its argument alone: this one returns an empty name and
// leaves the string it is given unchanged, while the one without arguments picks a real animation.
std::string TutorialGameCharacter::getIdleAnimation(std::string&) { return {}; }
bool TutorialGameCharacter::isToyWon(const std::string&) { return false; }
void TutorialGameCharacter::winToy(const std::string&) {}
float TutorialGameCharacter::getToyRotateAccordingToX(const std::string&) { return 0; }
bool TutorialGameCharacter::isToyCatchable(const std::string&) { return false; }
std::string TutorialGameCharacter::getToyPhysicsFile(const std::string&) { return {}; }
std::string TutorialGameCharacter::getToyParticles(const std::string&) { return {}; }
std::string TutorialGameCharacter::getToySound(const std::string&, const std::string&) { return {}; }
std::string TutorialGameCharacter::getToyIdWonAtThisLevel(int) { return {}; }
bool TutorialGameCharacter::playToy(const std::string&, const std::string&, int) { return false; }
void TutorialGameCharacter::incrementAwardScore(const std::string&) {}
// None of the eight output references is written, so the caller's variables keep what they held
// before. They must be initialised before the call, or reading them afterwards gives indeterminate
// numbers and flags.
void TutorialGameCharacter::getAwardStatus(const std::string&, std::string&, std::string&, bool&, int&, int&,
                                           float&, bool&, int&) {}
void TutorialGameCharacter::applyAwardRewards(const std::string&) {}
void TutorialGameCharacter::toggleSleepingMode() {}
void TutorialGameCharacter::setSleepingMode(bool) {}
// Remains false after setSleepingMode(true) or toggleSleepingMode, so the sleeping state of a
// scene cannot be read back from here.
bool TutorialGameCharacter::isInSleepingMode() const { return false; }
float TutorialGameCharacter::getBabyWantsPeriod(const std::string&) { return 0; }
bool TutorialGameCharacter::isBabyWantsIntense(const std::string&) { return false; }
int TutorialGameCharacter::getBabyWantsIntensityPercentage(const std::string&) { return 0; }
void TutorialGameCharacter::increaseBabyWantsIntensity(const std::string&) {}
void TutorialGameCharacter::resetBabyWantsIntensity(const std::string&) {}
bool TutorialGameCharacter::doesBabyWantsPeriodExists(const std::string&) { return false; }
bool TutorialGameCharacter::isBabyWantsExpired(const std::string&, int) { return false; }
int TutorialGameCharacter::getBabyWantsLowerNeedLimit(const std::string&) { return 0; }
int TutorialGameCharacter::getBabyWantsUpperNeedLimit(const std::string&) { return 0; }
std::string TutorialGameCharacter::selectBabyWants(const std::set<std::string>&) { return {}; }
std::string TutorialGameCharacter::selectAlternativeWant(const std::string&, const std::string&) {
    return {};
}
// True, while selectAlternativeWant returns an empty string. Callers must check the string they
// get and not rely on this answer.
bool TutorialGameCharacter::hasAlternativeWant(const std::string&) { return true; }
// False even for "veg1", which has a count of 100; getToolCount is the call that tells the
// scripted tools apart.
bool TutorialGameCharacter::doesToolExists(const std::string&) { return false; }
// Goes with the empty getMiniGameRefuseReason: play is not refused, so there is no reason to give.
bool TutorialGameCharacter::isInTheMoodToPlay() { return true; }
std::string TutorialGameCharacter::getMiniGameRefuseReason() { return {}; }
bool TutorialGameCharacter::gotAnnouncmentRequiredLevel() { return false; }
bool TutorialGameCharacter::gotRateUsRequiredLevel() { return false; }
bool TutorialGameCharacter::rateUsPlayTimeDelayExpired() { return false; }
void TutorialGameCharacter::onShowRateUs() {}
std::string TutorialGameCharacter::getRateUsEmailSubject() { return {}; }
std::string TutorialGameCharacter::getRateUsEmailRecipient() { return {}; }
bool TutorialGameCharacter::gotDailyTasksRequiredLevel() { return false; }
int TutorialGameCharacter::getDailyTasksReward(const std::string&) { return 0; }
bool TutorialGameCharacter::updateDailyTasks(const std::string&, const std::string&) { return false; }
bool TutorialGameCharacter::isDailyTaskCompleted(const std::string&) { return false; }
bool TutorialGameCharacter::isAllDailyTasksCompleted() { return false; }
void TutorialGameCharacter::resetDailyTasks() {}
bool TutorialGameCharacter::scheduleGift() { return false; }
int TutorialGameCharacter::getGiftRandomPrize() { return 0; }
int TutorialGameCharacter::getGiftRemainingTimeInSeconds() { return 0; }
float TutorialGameCharacter::getGiftRemainingTimeInPercents() { return 0; }
int TutorialGameCharacter::getDailyBonusDay() { return 0; }
int TutorialGameCharacter::getBonusForDay(unsigned int, const std::string&) { return 0; }
int TutorialGameCharacter::calculateDailyBonusDay() { return 0; }
int TutorialGameCharacter::getDaysTillHoliday() { return 0; }
bool TutorialGameCharacter::applyInfluence(const std::string&, int) { return false; }
bool TutorialGameCharacter::applyInfluence(int) { return false; }
// False from this and both applyInfluence overloads, since createInfluence and createAutoInfluence
// store nothing that could be applied.
bool TutorialGameCharacter::applyAllInfluences() { return false; }
void TutorialGameCharacter::createInfluence(const std::string&, int) {}
void TutorialGameCharacter::createAutoInfluence(const std::string&, int) {}
int TutorialGameCharacter::getClickForCoinValue() { return 0; }
std::list<std::string> TutorialGameCharacter::getUnlockedToolsBelowLevel(int) { return {}; }
void TutorialGameCharacter::increaseCurrency(int, const std::string&) {}
// Does not grow with increaseCurrency or generateCurrency, so a label filled from here shows 0.
int TutorialGameCharacter::getCurrencyAmount(const std::string&) { return 0; }
std::list<std::string> TutorialGameCharacter::getCurrencyScores() { return {}; }
int TutorialGameCharacter::getInAppCurrencyValue(const std::string&) { return 0; }
std::string TutorialGameCharacter::getInAppCurrencyType(const std::string&) { return {}; }
bool TutorialGameCharacter::isInAppCurrencyProductExist(const std::string&) { return false; }
int TutorialGameCharacter::getCurrencyExchangeFromValue(const std::string&) { return 0; }
std::string TutorialGameCharacter::getCurrencyExchangeFromType(const std::string&) { return {}; }
int TutorialGameCharacter::getCurrencyExchangeToValue(const std::string&) { return 0; }
std::string TutorialGameCharacter::getCurrencyExchangeToType(const std::string&) { return {}; }
bool TutorialGameCharacter::isCurrencyExchangeProductExist(const std::string&) { return false; }
int TutorialGameCharacter::getAdReward() { return 0; }
int TutorialGameCharacter::getUnlockBoostLevel() { return 0; }
// As a factor this wipes out the product: a reward of 50 becomes 0. getMiniGameCurrencyMultiplier
// does the same.
float TutorialGameCharacter::getMiniGameNeedMultiplier(const std::string&) { return 0; }
float TutorialGameCharacter::getMiniGameCurrencyMultiplier(const std::string&) { return 0; }
// setMiniGameHighScore keeps nothing, so any score above 0 beats this one each time it is
// compared.
int TutorialGameCharacter::getMiniGameHighScore(const std::string&) { return 0; }
int TutorialGameCharacter::getMiniGamePlayOnDialogTimeout() { return 0; }
int TutorialGameCharacter::getMiniGamePoorThreshold() { return 0; }
int TutorialGameCharacter::getMiniGameMoodThreshold() { return 0; }
int TutorialGameCharacter::getMiniGamePlayOnPrice(int) { return 0; }
std::string TutorialGameCharacter::getMiniGamePlayOnCurrency(int) { return {}; }
int TutorialGameCharacter::getMiniGameTimesToShowPlayOnDialog() { return 0; }
void TutorialGameCharacter::setMiniGameHighScore(const std::string&, int) {}
int TutorialGameCharacter::getAutoHelpInitialDelay(const std::string&) { return 0; }
int TutorialGameCharacter::getAutoHelpPeriodicDelay(const std::string&) { return 0; }
bool TutorialGameCharacter::isAutoMapOnLevelUp(const std::string&) { return false; }
int TutorialGameCharacter::getAutoHelpToolInitialDelay(const std::string&) { return 0; }
int TutorialGameCharacter::getAutoHelpToolPeriodicDelay(const std::string&) { return 0; }
int TutorialGameCharacter::getPlotRequiredLevel(const std::string&) { return 0; }
int TutorialGameCharacter::getPlotPrice(const std::string&) { return 0; }
std::string TutorialGameCharacter::getPlotPriceCurrency(const std::string&) { return {}; }
bool TutorialGameCharacter::isPlotAvailable(const std::string&) { return false; }
bool TutorialGameCharacter::isDeltaDnaActive() const { return false; }
void TutorialGameCharacter::makePlotAvailable(const std::string&) {}
void TutorialGameCharacter::plotVisited(const std::string&, const std::string&) {}
void TutorialGameCharacter::activatePlot(const std::string&) {}
// No plot exists here, so the stage, times and tool of a plot are zeros or an empty string. Ask
// this or isPlotAvailable first, as a remaining time of 0 does not mean that something is ready.
bool TutorialGameCharacter::containsPlot(const std::string&) { return false; }
void TutorialGameCharacter::setSchedulersPlotTimes() const {}
void TutorialGameCharacter::skipPlot(const std::string&) {}
void TutorialGameCharacter::clearPlot(const std::string&) {}
int TutorialGameCharacter::getPlotProgressStage(const std::string&) { return 0; }
int TutorialGameCharacter::getPlotRemainingTime(const std::string&) { return 0; }
bool TutorialGameCharacter::shouldNotifyReady() { return false; }
bool TutorialGameCharacter::shouldNotifyDecay() { return false; }
int TutorialGameCharacter::getPlotDecayRemainingTime(const std::string&) { return 0; }
bool TutorialGameCharacter::plotCanDecay(const std::string&) { return false; }
void TutorialGameCharacter::reducePlotTime(const std::string&, int) {}
std::string TutorialGameCharacter::getToolInPlot(const std::string&) { return {}; }
bool TutorialGameCharacter::isBoostConfigurable() { return false; }
int TutorialGameCharacter::getBoostRVMinTime() { return 0; }
int TutorialGameCharacter::getBoostRVPercentage(int) { return 0; }
int TutorialGameCharacter::getNumberOfMissionPerLevel() { return 0; }
void TutorialGameCharacter::clearMissionsCache() {}
float TutorialGameCharacter::getTabSwitchDelay() { return 0; }
float TutorialGameCharacter::getTabEndDelay() { return 0; }
std::string TutorialGameCharacter::findNeedBabyWants(const std::string&) { return {}; }
bool TutorialGameCharacter::shouldShowMissionStack() { return false; }
// The question to ask before any other about a mission. Counter and target are both 0, so a test
// of counter >= target would hold at once for a mission that does not exist.
bool TutorialGameCharacter::hasMission(const std::string&) { return false; }
bool TutorialGameCharacter::isPlimboGiftInAutoCollectMode() { return false; }
// True although getPlimboGift returns null, so this mode alone does not mean there is a gift to
// show.
bool TutorialGameCharacter::isPlimboGiftInShowInstantRewardMode() { return true; }
void TutorialGameCharacter::shuffleMissions() {}
std::string TutorialGameCharacter::getMissionType(const std::string&) { return {}; }
std::string TutorialGameCharacter::getMissionTextDescription(const std::string&) { return {}; }
std::string TutorialGameCharacter::getMissionTool(const std::string&) { return {}; }
std::string TutorialGameCharacter::getMissionCategory(const std::string&) { return {}; }
std::string TutorialGameCharacter::getMissionScene(const std::string&) { return {}; }
std::string TutorialGameCharacter::getMissionRewardType(const std::string&) { return {}; }
std::string TutorialGameCharacter::getMissionSkipType(const std::string&) { return {}; }
int TutorialGameCharacter::getMissionMinPhaseId(const std::string&) { return 0; }
int TutorialGameCharacter::getMissionMinPhaseLevel(const std::string&) { return 0; }
int TutorialGameCharacter::getMissionMaxPhaseId(const std::string&) { return 0; }
int TutorialGameCharacter::getMissionCounterTarget(const std::string&) { return 0; }
int TutorialGameCharacter::getMissionRewardAmmount(const std::string&) { return 0; }
int TutorialGameCharacter::getMissionSkipAmmount(const std::string&) { return 0; }
void TutorialGameCharacter::setMissionCounter(const std::string&, int) {}
int TutorialGameCharacter::getMissionCounter(const std::string&) { return 0; }
void TutorialGameCharacter::setMissionProgressCounter(const std::string&, int) {}
int TutorialGameCharacter::getMissionProgressCounter(const std::string&) { return 0; }
bool TutorialGameCharacter::isMissionCompletitionPerformed(const std::string&) { return false; }
void TutorialGameCharacter::setMissionCompletitionPerformed(const std::string&, bool) {}
void TutorialGameCharacter::setDailyMissionAwardCollected(bool) {}
// True whatever was passed to setDailyMissionAwardCollected, so the award counts as already taken
// and is not on offer.
bool TutorialGameCharacter::isDailyMissionAwardCollected() { return true; }
void TutorialGameCharacter::createMission(const std::string&) {}
void TutorialGameCharacter::deleteMission(const std::string&) {}
void TutorialGameCharacter::setCharacterName(const std::string&) {}
std::list<std::string> TutorialGameCharacter::getToolsForLocation(const std::string&) { return {}; }
int TutorialGameCharacter::getLocationRequiredLevel(const std::string&) { return 1; }
int TutorialGameCharacter::getTotalPlayTime() { return 0; }
// Leaves level and xp as they are, with either value of the flag.
void TutorialGameCharacter::resetAll(bool) {}
void TutorialGameCharacter::setScoreValue(const std::string&, int) {}
int TutorialGameCharacter::getScoreValue(const std::string&) { return 0; }
void TutorialGameCharacter::setIgnoreEnteringBackground() {}
bool TutorialGameCharacter::getDressupPreviewRoom(const std::string&) { return false; }
bool TutorialGameCharacter::hasDressupSwitchCategory(const std::string&) { return false; }
// Null, not an empty array, so a caller must check it before iterating. hasDressupSwitchCategory
// answers false to match.
engine::Array* TutorialGameCharacter::getDressupSwitchCategories(const std::string&) { return nullptr; }
// Null for any name; check it before use.
PlimboGift* TutorialGameCharacter::getPlimboGift(const std::string&) { return nullptr; }
bool TutorialGameCharacter::shouldDisplayWantsOnConsume(const std::string&) { return true; }
std::vector<std::string> TutorialGameCharacter::getAllUnlockedTools(int) { return {}; }
// The name is passed by reference but comes back unchanged, and false is returned whatever the
// name.
bool TutorialGameCharacter::applyExternalNamesFilter(std::string&) { return false; }
bool TutorialGameCharacter::isResizableCharacter() { return false; }
// Meaningful only together with isResizableCharacter, which is false: used as a scale without that
// check, 0 would shrink the character to nothing.
float TutorialGameCharacter::getCharacterSize() { return 0; }
int TutorialGameCharacter::getToolInfluenceOnXp(const std::string&, int) { return 0; }
// Null, so offers must be asked about through the methods below, which answer without a manager.
SpecialOfferManager* TutorialGameCharacter::getSpecialOfferManager() { return nullptr; }
bool TutorialGameCharacter::shouldShowOfferButton(bool) { return false; }
bool TutorialGameCharacter::shouldShowOfferDialog() { return false; }
void TutorialGameCharacter::specialOfferFirstTimeShown() {}
std::string TutorialGameCharacter::getCurrentOfferNotificationId() { return {}; }
int TutorialGameCharacter::getCurrentOfferRemainingSeconds() { return 0; }
void TutorialGameCharacter::finishCurrentOffer() {}
bool TutorialGameCharacter::finishCurrentOfferIfExpired() { return false; }
void TutorialGameCharacter::purchaseCurrentOffer() {}
bool TutorialGameCharacter::isAlreadyPurchased() { return false; }
// An empty shared pointer, as from getInAppSpecialOffer. Test it before dereferencing;
// shouldShowOfferButton and shouldShowOfferDialog are false to match.
boost::shared_ptr<Offer> TutorialGameCharacter::getCurrentOffer() { return {}; }
boost::shared_ptr<Offer> TutorialGameCharacter::getInAppSpecialOffer(const std::string&) { return {}; }
std::string TutorialGameCharacter::getCurrentSpecialOfferTrigger() { return {}; }
std::string TutorialGameCharacter::getCurrentSpecialOfferStartTime() { return {}; }
std::string TutorialGameCharacter::getCurrentSpecialOfferEndTime() { return {}; }
std::string TutorialGameCharacter::getCurrentSpecialOfferImpressionSource() { return {}; }
// Both strings are references that could carry a result back, but they are left as the caller set
// them.
void TutorialGameCharacter::forceTriggerAndOffer(std::string&, std::string&) {}
bool TutorialGameCharacter::hasNeed(const std::string&) { return false; }
// Empty for any location, and setPendingLocation remembers nothing, so the two refusal call-backs
// below have no location to return and give empty strings too.
std::string TutorialGameCharacter::shouldRefuseLocationChange(const std::string&) { return {}; }
std::string TutorialGameCharacter::onLocationRefusalRVSuccess() { return {}; }
std::string TutorialGameCharacter::onLocationRefusalRVFail() { return {}; }
void TutorialGameCharacter::setPendingLocation(const std::string&) {}
bool TutorialGameCharacter::shouldUsePromotion(const std::string&) { return false; }
// Zero in step with shouldUsePromotion, which turns down any promotion.
int TutorialGameCharacter::getPromotionReward(const std::string&, const std::string&) { return 0; }
