/*
 * Declares a single abstract class through which callers query and change the pet by string ids,
 * so they compile without knowing the class that implements it. Apart from the destructor each
 * member is pure virtual, and there is no data here, so state and rules live in the implementer.
 * Results come back mostly by value; a few calls write into reference parameters, and a few hand
 * out pointers to types that are only declared in advance. Price and currency, or value and
 * existence, are often separate calls that must be given the same id.
 */
#pragma once

#include <boost/shared_ptr.hpp>
#include <list>
#include <set>
#include <string>
#include <vector>

#include "code/pebblimoor/ConsumeMode.h"

namespace engine {
// A declaration in advance is enough because only a pointer to Array appears below. Code that
// looks inside the array must include its full definition.
class Array;
}

// boost::shared_ptr accepts an incomplete type in a return value, since it fixes its deleter when
// the pointer is first created. Callers need the full Offer only to use its members.
class Offer;
class PlimboGift;
class SpecialOfferManager;

// The one way the view side (scenes, helpers, tool nodes, tutorials) reads and changes the
// pet model. Operations shared with GameCharacterCallbacks carry the same signature, so one
// override answers both. Nothing is ever deleted through this interface.
class GameCharacterInterface {
public:
    // Level hold and needs
    virtual void setIgnoreChangeVisualState(bool hold) = 0;
    // A caller that sets the hold for a short while can read the earlier value here first and put
    // it back afterwards, so it doesn't end a hold that something else began.
    virtual bool getIgnoreChangeVisualState() = 0;
    // Returns nothing, so a caller that must know whether the level moved compares
    // getCurrentLevel() before and after the call.
    virtual void tryToLevelUp() = 0;
    // The const queries can be called through a const reference to the model;
    // getNeedCriticalRatio() below can't. Adding or dropping const changes the signature, so
    // overrides must change with it.
    virtual int getNeedValue(const std::string& needId) const = 0;
    virtual int getNeedValueInPercents(const std::string& needId) const = 0;
    virtual int getNeedCapacity(const std::string& needId) const = 0;
    virtual int getNeedCriticalRatio(const std::string& needId) = 0;
    virtual float getAverageNeedValueInPercents() = 0;
    // The caller fills the set with needs to pass over. The answer is a bare string with no
    // separate flag, so a caller that may exclude all needs has to allow for that case itself.
    virtual std::string getNeedWithLowestValue(const std::set<std::string>& excluded) = 0;
    virtual int getNeedOnGameTimeToMaxValue(const std::string& needId) = 0;
    // ConsumeMode is passed by value, here and in the tool calls, and its header is included above
    // for that. The result must be checked by callers that go on to show or count a refill.
    virtual bool refillNeed(const std::string& needId, ConsumeMode mode, bool noExperience) = 0;
    virtual bool isNeedBoostConfigurable() = 0;
    virtual int getNeedBoostRVMinTime() = 0;
    // Takes seconds and returns a percentage, the same shape as
    // RewardedVideoBoost::getPercentage(), whose limits are stored in minutes. Convert before
    // calling if the wait at hand is in another unit.
    virtual int getNeedBoostRVPercentage(int seconds) = 0;
    virtual int getNeedBoostRVMinTiming() = 0;
    // An override has to repeat the const. Without it the function is a different one, and the
    // implementing class stays abstract.
    virtual void saveCloudInstance() const = 0;
    // Counts the play time and stores what the absence needs, once until the next return.
    virtual void applicationDidEnterBackground() = 0;
    // The list is returned by value, so a caller may sort or trim its copy without touching the
    // model.
    virtual std::list<std::string> getNeedsList() = 0;
    virtual int getRemainingSkipTool(const std::string& toolId) = 0;

    // Experience and level
    virtual int getXp() = 0;
    virtual int getXpInPercents() = 0;
    // Both parameters are int, so swapping xp and level still compiles. Unlike getXpInPercents(),
    // this asks about values the caller supplies rather than the pet's present ones.
    virtual int getXpOfLevelInPercents(int xp, int level) = 0;
    virtual int getCurrentLevel() const = 0;
    virtual int getVisualState() = 0;
    virtual bool isExcludeFromRefuseToPlay(const std::string& needId) = 0;
    virtual std::string getAgeString() = 0;
    virtual int getLevelUpPoints() = 0;
    virtual bool boostLevel(int level) = 0;
    virtual int getLevelReward(const std::string& currency) = 0;
    // Values travel as strings in both directions, so a caller storing a number converts it before
    // setData() and parses it after loadData(). The return value has no separate sign for an
    // absent key.
    virtual std::string loadData(const std::string& key) const = 0;
    virtual void setData(const std::string& key, const std::string& value) = 0;

    // Tools
    virtual bool isProTool(const std::string& toolId) = 0;
    virtual int getToolPrice(const std::string& toolId, int count) = 0;
    virtual std::string getToolPriceCurrency(const std::string& toolId) = 0;
    virtual int getToolRequiredLevel(const std::string& toolId) = 0;
    virtual int getToolRefillTime(const std::string& toolId) = 0;
    virtual int getToolCount(const std::string& toolId) = 0;
    virtual void increaseToolCount(const std::string& toolId) = 0;
    // The two overloads are separate pure virtuals and an implementer must define both. Overriding
    // just one in a further derived class hides the other from calls made through that class's own
    // type.
    virtual void increaseToolCount(const std::string& toolId, int count) = 0;
    virtual bool boostToolCount(const std::string& toolId) = 0;
    virtual int getToolIncreaseUnits(const std::string& toolId) = 0;
    virtual std::string getToolCategory(const std::string& toolId) = 0;
    virtual std::string getToolLocation(const std::string& toolId) = 0;
    // The mode comes before the multiplier here, while generateCurrency() below puts its mode
    // between the amount and the currency.
    virtual bool consumeTool(const std::string& toolId, ConsumeMode mode, int multiplier) = 0;
    // The first and last parameters are both strings, so exchanging source and currency compiles
    // without a warning.
    virtual bool generateCurrency(const std::string& source, int amount, ConsumeMode mode,
                                  const std::string& currency) = 0;
    virtual bool buyTool(const std::string& toolId, int count) = 0;
    virtual bool obtainTool(const std::string& toolId, int count) = 0;
    // Tool id comes first, then need id. Both are strings, so the compiler can't catch a swap.
    virtual bool setToolInfluenceOnNeed(const std::string& toolId, const std::string& needId, int value) = 0;
    virtual std::string getToolReaction(const std::string& toolId) = 0;
    virtual int getCategoryRequiredLevel(const std::string& category) = 0;
    virtual std::string getCategoryLocation(const std::string& category) = 0;
    // The level is an argument, so lists can be asked for levels other than the pet's current one.
    // getAvailableUnlockedTools() below takes a location instead and no level.
    virtual std::list<std::string> getUnlockedTools(int level) = 0;
    virtual bool isToolConsumable(const std::string& toolId) = 0;
    virtual std::list<std::string> getAvailableUnlockedTools(const std::string& location) = 0;
    virtual int getTotalTools(int level, const std::string& category, const std::string& location) = 0;
    virtual bool isToolObtainable(const std::string& toolId) = 0;
    virtual bool isToolRVObtainable(const std::string& toolId) = 0;
    virtual bool isToolAlwaysConsumed(const std::string& toolId) = 0;
    virtual bool isUpdateToolOverlayOnConsume(const std::string& toolId) = 0;
    virtual bool isToolNew(const std::string& toolId) = 0;
    // A multiplier with a fraction (a price per remaining second).
    virtual float getToolPlotSkipPriceMultiplier(const std::string& toolId) = 0;
    // The currency is fetched apart from the multiplier, so both calls need the same toolId. Keep
    // the multiplier as a float until the product is formed: 0.25 over 40 seconds gives 10, but
    // 0.25 cut to an int first gives 0.
    virtual std::string getToolPlotSkipPriceCurrency(const std::string& toolId) = 0;
    virtual int getToolPlotOutComePrice(const std::string& toolId) = 0;
    virtual std::string getToolPlotOutComeCurrency(const std::string& toolId) = 0;
    virtual int getToolPlotTime(const std::string& toolId) const = 0;
    virtual int getToolPlotDecayTime(const std::string& toolId) const = 0;
    virtual int getToolPlotStagesNumber(const std::string& toolId) const = 0;

    // Spots
    virtual void activateSpots() = 0;
    // Reports success for one spot, whereas activateSpots() returns nothing. After the bulk call,
    // ask isSpotActive() to learn the state of a given spot.
    virtual bool activateSpot(const std::string& spotId) = 0;
    virtual void reloadSpots() = 0;
    virtual void increaseSpotLevel(const std::string& spotId) = 0;
    virtual void decreaseSpotLevel(const std::string& spotId) = 0;
    virtual bool isSpotActive(const std::string& spotId) = 0;
    virtual bool isSpotGroupActive(const std::string& group) = 0;
    virtual int getSpotSensitivity(const std::string& spotId) = 0;
    virtual int getSpotLevel(const std::string& spotId) = 0;
    virtual bool spotExists(const std::string& spotId) = 0;

    // Idle animation and toys
    virtual std::string getIdleAnimation(std::string& mood) = 0;
    virtual bool isToyWon(const std::string& toyId) = 0;
    virtual void winToy(const std::string& toyId) = 0;
    virtual float getToyRotateAccordingToX(const std::string& toyId) = 0;
    virtual bool isToyCatchable(const std::string& toyId) = 0;
    virtual std::string getToyPhysicsFile(const std::string& toyId) = 0;
    virtual std::string getToyParticles(const std::string& toyId) = 0;
    // kind is a second string key next to the toy id, as in playToy(), so the order of the two
    // matters and isn't checked by the compiler.
    virtual std::string getToySound(const std::string& toyId, const std::string& kind) = 0;
    virtual std::string getToyIdWonAtThisLevel(int level) = 0;
    virtual bool playToy(const std::string& toyId, const std::string& kind, int count) = 0;

    // Awards and sleep
    virtual void incrementAwardScore(const std::string& score) = 0;
    // Eight results come back through the reference parameters, and no return value tells whether
    // awardId was found. Give the variables starting values before the call so they are defined in
    // any case. Neighbours of one type, such as progress and target, can be swapped unnoticed.
    // achieved and rewarded are separate flags, so one can't stand in for the other.
    virtual void getAwardStatus(const std::string& awardId, std::string& name, std::string& description,
                                bool& achieved, int& progress, int& target, float& percent, bool& rewarded,
                                int& reward) = 0;
    virtual void applyAwardRewards(const std::string& awardId) = 0;
    virtual void toggleSleepingMode() = 0;
    // Takes the wanted state, so the caller needn't know the present one. The result of a toggle
    // depends on the state before it, which makes this the better choice where a call may be
    // repeated.
    virtual void setSleepingMode(bool sleeping) = 0;
    virtual bool isInSleepingMode() const = 0;

    // Baby wants
    virtual float getBabyWantsPeriod(const std::string& period) = 0;
    virtual bool isBabyWantsIntense(const std::string& want) = 0;
    virtual int getBabyWantsIntensityPercentage(const std::string& want) = 0;
    virtual void increaseBabyWantsIntensity(const std::string& want) = 0;
    virtual void resetBabyWantsIntensity(const std::string& want) = 0;
    virtual bool doesBabyWantsPeriodExists(const std::string& period) = 0;
    virtual bool isBabyWantsExpired(const std::string& want, int level) = 0;
    virtual int getBabyWantsLowerNeedLimit(const std::string& want) = 0;
    virtual int getBabyWantsUpperNeedLimit(const std::string& want) = 0;
    // Takes an exclusion set in the same way as getNeedWithLowestValue(), but the set is about
    // wants rather than needs. The chosen want comes back as a string that the other want calls
    // accept as their key.
    virtual std::string selectBabyWants(const std::set<std::string>& excluded) = 0;
    // The first string is a context and the second a need id, while hasAlternativeWant() takes a
    // want. The keys are of different kinds although their types agree.
    virtual std::string selectAlternativeWant(const std::string& context, const std::string& needId) = 0;
    virtual bool hasAlternativeWant(const std::string& want) = 0;
    virtual bool doesToolExists(const std::string& toolId) = 0;

    // Mood, announcement, rate-us, daily tasks
    virtual bool isInTheMoodToPlay() = 0;
    virtual std::string getMiniGameRefuseReason() = 0;
    virtual bool gotAnnouncmentRequiredLevel() = 0;
    virtual bool gotRateUsRequiredLevel() = 0;
    virtual bool rateUsPlayTimeDelayExpired() = 0;
    virtual void onShowRateUs() = 0;
    virtual std::string getRateUsEmailSubject() = 0;
    virtual std::string getRateUsEmailRecipient() = 0;
    virtual bool gotDailyTasksRequiredLevel() = 0;
    virtual int getDailyTasksReward(const std::string& currency) = 0;
    // Location comes before item. The bool is the direct answer to this update;
    // isDailyTaskCompleted() and isAllDailyTasksCompleted() can be asked for the state afterwards.
    virtual bool updateDailyTasks(const std::string& location, const std::string& item) = 0;
    virtual bool isDailyTaskCompleted(const std::string& task) = 0;
    virtual bool isAllDailyTasksCompleted() = 0;
    virtual void resetDailyTasks() = 0;

    // Gift, daily bonus, holiday
    virtual bool scheduleGift() = 0;
    virtual int getGiftRandomPrize() = 0;
    virtual int getGiftRemainingTimeInSeconds() = 0;
    virtual float getGiftRemainingTimeInPercents() = 0;
    virtual int getDailyBonusDay() = 0;
    // day is unsigned while getDailyBonusDay() returns a signed int. A negative day would convert
    // silently to a huge one, with 32 bits -1 becoming 4294967295, so check the sign before
    // passing it on.
    virtual int getBonusForDay(unsigned int day, const std::string& currency) = 0;
    virtual int calculateDailyBonusDay() = 0;
    virtual int getDaysTillHoliday() = 0;

    // Influences and currencies
    virtual bool applyInfluence(const std::string& influenceeId, int value) = 0;
    // The number of arguments selects the overload: a lone int is an influence id, while a string
    // with an int names the influencee and gives the value. The value in one and the id in the
    // other are both int, so they are easily confused when editing calls.
    virtual bool applyInfluence(int influenceId) = 0;
    virtual bool applyAllInfluences() = 0;
    virtual void createInfluence(const std::string& influenceeId, int value) = 0;
    virtual void createAutoInfluence(const std::string& influenceeId, int value) = 0;
    virtual int getClickForCoinValue() = 0;
    virtual std::list<std::string> getUnlockedToolsBelowLevel(int level) = 0;
    // The amount comes first and the currency second, the reverse of the id-then-value order used
    // by most setters here.
    virtual void increaseCurrency(int amount, const std::string& currency) = 0;
    virtual int getCurrencyAmount(const std::string& currency) = 0;
    virtual std::list<std::string> getCurrencyScores() = 0;
    virtual int getInAppCurrencyValue(const std::string& productId) = 0;
    virtual std::string getInAppCurrencyType(const std::string& productId) = 0;
    // The matching getters return a plain int or string, which can't mark an unknown product. Ask
    // this first when the id comes from elsewhere.
    virtual bool isInAppCurrencyProductExist(const std::string& productId) = 0;
    virtual int getCurrencyExchangeFromValue(const std::string& exchangeId) = 0;
    virtual std::string getCurrencyExchangeFromType(const std::string& exchangeId) = 0;
    virtual int getCurrencyExchangeToValue(const std::string& exchangeId) = 0;
    virtual std::string getCurrencyExchangeToType(const std::string& exchangeId) = 0;
    // Plays the same part for exchanges: the from and to getters return four separate values for
    // one exchangeId, with no sign of an unknown id.
    virtual bool isCurrencyExchangeProductExist(const std::string& exchangeId) = 0;
    virtual int getAdReward() = 0;
    virtual int getUnlockBoostLevel() = 0;

    // Mini-games (the multipliers are kept with their fraction)
    virtual float getMiniGameNeedMultiplier(const std::string& gameId) = 0;
    virtual float getMiniGameCurrencyMultiplier(const std::string& gameId) = 0;
    virtual int getMiniGameHighScore(const std::string& gameId) = 0;
    virtual int getMiniGamePlayOnDialogTimeout() = 0;
    virtual int getMiniGamePoorThreshold() = 0;
    virtual int getMiniGameMoodThreshold() = 0;
    virtual int getMiniGamePlayOnPrice(int index) = 0;
    // Use the index given to getMiniGamePlayOnPrice(), or the price and currency will belong to
    // different steps.
    virtual std::string getMiniGamePlayOnCurrency(int index) = 0;
    virtual int getMiniGameTimesToShowPlayOnDialog() = 0;
    virtual void setMiniGameHighScore(const std::string& gameId, int score) = 0;

    // Hints
    virtual int getAutoHelpInitialDelay(const std::string& location) = 0;
    virtual int getAutoHelpPeriodicDelay(const std::string& location) = 0;
    virtual bool isAutoMapOnLevelUp(const std::string& location) = 0;
    virtual int getAutoHelpToolInitialDelay(const std::string& toolId) = 0;
    virtual int getAutoHelpToolPeriodicDelay(const std::string& toolId) = 0;

    // Garden plots
    virtual int getPlotRequiredLevel(const std::string& plotId) = 0;
    virtual int getPlotPrice(const std::string& plotId) = 0;
    virtual std::string getPlotPriceCurrency(const std::string& plotId) = 0;
    virtual bool isPlotAvailable(const std::string& plotId) = 0;
    virtual bool isDeltaDnaActive() const = 0;
    virtual void makePlotAvailable(const std::string& plotId) = 0;
    virtual void plotVisited(const std::string& plotId, const std::string& toolId) = 0;
    virtual void activatePlot(const std::string& plotId) = 0;
    virtual bool containsPlot(const std::string& plotId) = 0;
    // const covers the implementing object's own members only. An override may still act on other
    // objects, so the call can have effects even through a const reference.
    virtual void setSchedulersPlotTimes() const = 0;
    virtual void skipPlot(const std::string& plotId) = 0;
    virtual void clearPlot(const std::string& plotId) = 0;
    virtual int getPlotProgressStage(const std::string& plotId) = 0;
    virtual int getPlotRemainingTime(const std::string& plotId) = 0;
    virtual bool shouldNotifyReady() = 0;
    virtual bool shouldNotifyDecay() = 0;
    virtual int getPlotDecayRemainingTime(const std::string& plotId) = 0;
    virtual bool plotCanDecay(const std::string& plotId) = 0;
    // The second argument is an amount of seconds to take off, not the new remaining time.
    // skipPlot() takes no amount.
    virtual void reducePlotTime(const std::string& plotId, int seconds) = 0;
    virtual std::string getToolInPlot(const std::string& plotId) = 0;
    virtual bool isBoostConfigurable() = 0;
    virtual int getBoostRVMinTime() = 0;
    // This trio mirrors the need boost calls near the top but carries its own names, so a change
    // to one set of signatures doesn't carry over to the other.
    virtual int getBoostRVPercentage(int seconds) = 0;

    // Missions and gift-box modes (the tab delays are seconds with a fraction)
    virtual int getNumberOfMissionPerLevel() = 0;
    virtual void clearMissionsCache() = 0;
    virtual float getTabSwitchDelay() = 0;
    virtual float getTabEndDelay() = 0;
    virtual std::string findNeedBabyWants(const std::string& needId) = 0;
    virtual bool shouldShowMissionStack() = 0;
    virtual bool hasMission(const std::string& missionId) = 0;
    virtual bool isPlimboGiftInAutoCollectMode() = 0;
    virtual bool isPlimboGiftInShowInstantRewardMode() = 0;
    virtual void shuffleMissions() = 0;
    virtual std::string getMissionType(const std::string& missionId) = 0;
    virtual std::string getMissionTextDescription(const std::string& missionId) = 0;
    virtual std::string getMissionTool(const std::string& missionId) = 0;
    virtual std::string getMissionCategory(const std::string& missionId) = 0;
    virtual std::string getMissionScene(const std::string& missionId) = 0;
    virtual std::string getMissionRewardType(const std::string& missionId) = 0;
    virtual std::string getMissionSkipType(const std::string& missionId) = 0;
    virtual int getMissionMinPhaseId(const std::string& missionId) = 0;
    virtual int getMissionMinPhaseLevel(const std::string& missionId) = 0;
    // The lower phase bound has both an id and a level, while the upper one has just an id. Code
    // comparing ranges can't treat the two ends alike.
    virtual int getMissionMaxPhaseId(const std::string& missionId) = 0;
    virtual int getMissionCounterTarget(const std::string& missionId) = 0;
    virtual int getMissionRewardAmmount(const std::string& missionId) = 0;
    virtual int getMissionSkipAmmount(const std::string& missionId) = 0;
    // Takes a value rather than a step, so adding one means reading getMissionCounter() first. The
    // progress counter below has its own pair of calls; writing one through the other's setter
    // compiles just as well.
    virtual void setMissionCounter(const std::string& missionId, int value) = 0;
    virtual int getMissionCounter(const std::string& missionId) = 0;
    virtual void setMissionProgressCounter(const std::string& missionId, int value) = 0;
    virtual int getMissionProgressCounter(const std::string& missionId) = 0;
    virtual bool isMissionCompletitionPerformed(const std::string& missionId) = 0;
    // The bool lets the same call set the mark or clear it again.
    virtual void setMissionCompletitionPerformed(const std::string& missionId, bool performed) = 0;
    virtual void setDailyMissionAwardCollected(bool collected) = 0;
    virtual bool isDailyMissionAwardCollected() = 0;
    virtual void createMission(const std::string& missionId) = 0;
    virtual void deleteMission(const std::string& missionId) = 0;

    // Name, locations, play time, scores, dress-up
    virtual std::string getCharacterName() const = 0;
    virtual void setCharacterName(const std::string& name) = 0;
    virtual std::list<std::string> getToolsForLocation(const std::string& location) = 0;
    virtual int getLocationRequiredLevel(const std::string& location) = 0;
    virtual int getTotalPlayTime() = 0;
    virtual void resetAll(bool debug) = 0;
    virtual void setScoreValue(const std::string& score, int value) = 0;
    virtual int getScoreValue(const std::string& score) = 0;
    virtual void setIgnoreEnteringBackground() = 0;
    virtual bool getDressupPreviewRoom(const std::string& room) = 0;
    virtual bool hasDressupSwitchCategory(const std::string& category) = 0;
    // A raw pointer says nothing about ownership or null. Callers check it before use and don't
    // delete it.
    virtual engine::Array* getDressupSwitchCategories(const std::string& category) = 0;
    virtual PlimboGift* getPlimboGift(const std::string& giftId) = 0;
    virtual bool shouldDisplayWantsOnConsume(const std::string& toolId) = 0;
    // Returns a vector, unlike the lists from getUnlockedTools(), so callers can index it
    // directly; the two results can't be assigned to each other.
    virtual std::vector<std::string> getAllUnlockedTools(int level) = 0;
    // text is a non-const reference, so the filter can rewrite the caller's string. Keep a copy if
    // the original wording is still needed.
    virtual bool applyExternalNamesFilter(std::string& text) = 0;
    virtual bool isResizableCharacter() = 0;
    virtual float getCharacterSize() = 0;
    virtual int getToolInfluenceOnXp(const std::string& toolId, int multiplier) = 0;

    // Special offers
    virtual SpecialOfferManager* getSpecialOfferManager() = 0;
    virtual bool shouldShowOfferButton(bool check) = 0;
    virtual bool shouldShowOfferDialog() = 0;
    virtual void specialOfferFirstTimeShown() = 0;
    virtual std::string getCurrentOfferNotificationId() = 0;
    virtual int getCurrentOfferRemainingSeconds() = 0;
    virtual void finishCurrentOffer() = 0;
    // Joins the expiry check and the finishing in one call and reports the outcome, while
    // finishCurrentOffer() has no such condition in its name or result.
    virtual bool finishCurrentOfferIfExpired() = 0;
    virtual void purchaseCurrentOffer() = 0;
    virtual bool isAlreadyPurchased() = 0;
    // The caller shares ownership, so the Offer object stays alive while the pointer is held, even
    // if the model has moved on to another. Test it for empty before use.
    virtual boost::shared_ptr<Offer> getCurrentOffer() = 0;
    virtual boost::shared_ptr<Offer> getInAppSpecialOffer(const std::string& productId) = 0;
    virtual std::string getCurrentSpecialOfferTrigger() = 0;
    virtual std::string getCurrentSpecialOfferStartTime() = 0;
    virtual std::string getCurrentSpecialOfferEndTime() = 0;
    virtual std::string getCurrentSpecialOfferImpressionSource() = 0;
    // Both strings are non-const references, so the call may change them. Pass variables and read
    // them again afterwards.
    virtual void forceTriggerAndOffer(std::string& trigger, std::string& offer) = 0;

    // Needs, refusals, promotions
    virtual bool hasNeed(const std::string& needId) = 0;
    virtual std::string shouldRefuseLocationChange(const std::string& location) = 0;
    virtual std::string onLocationRefusalRVSuccess() = 0;
    virtual std::string onLocationRefusalRVFail() = 0;
    virtual void setPendingLocation(const std::string& location) = 0;
    virtual bool shouldUsePromotion(const std::string& promotion) = 0;
    virtual int getPromotionReward(const std::string& promotion, const std::string& currency) = 0;

protected:
    // Being protected, it makes delete on an interface pointer a compile error, which is why it
    // needn't be virtual. Making it public without virtual would allow deletes with undefined
    // behaviour.
    ~GameCharacterInterface() = default;
};
