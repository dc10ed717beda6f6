/*
 * Gives the pet game one front door to its model: the view side asks here about needs, tools,
 * spots, gifts, missions and offers, and the managers behind the answers call back into the same
 * object. A character is constructed first and then built from a configuration dictionary; the
 * life cycle calls follow the application from launch to background and back. The managers are
 * members held by value and live exactly as long as the character, while scores are reached
 * through a reference and plain pointers. Where both base interfaces declare the same signature, a
 * single override serves callers on either side.
 */
#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "code/pebblimoor/ExternalNames.h"
#include "code/pebblimoor/GameCharacterCallbacks.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "code/pebblimoor/bonus/DailyBonus.h"
#include "code/pebblimoor/bonus/Holiday.h"
#include "code/pebblimoor/currencies/Currency.h"
#include "code/pebblimoor/currencies/InAppCurrency.h"
#include "code/pebblimoor/currencies/PromotionManager.h"
#include "code/pebblimoor/giftboxes/PlimboGiftModel.h"
#include "code/pebblimoor/gifts/AwardManager.h"
#include "code/pebblimoor/gifts/Gift.h"
#include "code/pebblimoor/hints/AutoHelp.h"
#include "code/pebblimoor/hints/AutoHelpPerLocation.h"
#include "code/pebblimoor/hints/AutoHelpPerTool.h"
#include "code/pebblimoor/idle/BabyWantsManager.h"
#include "code/pebblimoor/idle/IdleAnimationManager.h"
#include "code/pebblimoor/levels/InfluenceManager.h"
#include "code/pebblimoor/levels/LevelManager.h"
#include "code/pebblimoor/minigames/MiniGameManager.h"
#include "code/pebblimoor/missions/DailyMission.h"
#include "code/pebblimoor/missions/DailyTasks.h"
#include "code/pebblimoor/needs/NeedManager.h"
#include "code/pebblimoor/needs/RefusalManager.h"
#include "code/pebblimoor/offers/SpecialOfferManager.h"
#include "code/pebblimoor/plots/Plots.h"
#include "code/pebblimoor/prompts/Announcement.h"
#include "code/pebblimoor/prompts/RateUsManager.h"
#include "code/pebblimoor/reminders/Notification.h"
#include "code/pebblimoor/reminders/NotificationManager.h"
#include "code/pebblimoor/services/ServiceSettingsManager.h"
#include "code/pebblimoor/spots/SpotMap.h"
#include "code/pebblimoor/tools/ToolManager.h"
#include "code/pebblimoor/tools/ToyBox.h"
#include "kzs/SecondResolutionClock.h"

namespace KZS {
// The score types and QXDictionary appear below only behind pointers and references, so a
// declaration is enough. Code that calls into them has to include their definitions itself.
class ScoreInterface;
class ScoresInterface;
}  // namespace KZS
namespace qxzorb {
class QXArray;
class QXDictionary;
}  // namespace qxzorb

// The pet model's root: owns every model manager, builds them from the model configuration
// "GameModelConfiguration", follows the application's life cycle, and answers the view side
// (GameCharacterInterface) and the managers (GameCharacterCallbacks). The game uses the one
// instance(); other instances exist only in tests.
class GameCharacter : public GameCharacterInterface, public GameCharacterCallbacks {
public:
    // The constructor is public, so the language does not stop a second instance. Game code has to
    // come through here, or it would work on a character with its own managers and flags.
    static GameCharacter* instance();

    // m_scores is a reference and has to be bound in the initializer list. The plain bools and
    // m_totalPlayTime have no default values in this header, so the constructor must set them
    // before they are read; shared pointers left out of the list start empty.
    GameCharacter();
    // A member-wise copy would share the gift, both currencies and the score pointers with its
    // source. Deleting the copy operations also leaves the class without move operations, so a
    // character keeps its address for life, and whatever holds it as a callbacks reference stays
    // valid that long.
    GameCharacter(const GameCharacter&) = delete;
    GameCharacter& operator=(const GameCharacter&) = delete;

    // Fetches the configuration from the game-level-data service and builds from it.
    bool build();
    // Builds from a configuration at hand; the result is also what isBuilt() answers.
    bool build(qxzorb::QXDictionary* configuration);
    // A constructed character is not yet a built one, so code that may run early has to ask this
    // before it relies on configured values.
    bool isBuilt() const;

    // Launch and return to the foreground each begin a new stretch of play, the one that
    // calcElapsedPlayTime measures.
    void applicationDidFinishLaunching();
    void applicationWillEnterForeground();
    // The callbacks interface has no such call, so this override comes from the view side and can
    // be reached through a GameCharacterInterface pointer.
    void applicationDidEnterBackground() override;

    // The duration since the last launch or return to the game.
    boost::posix_time::time_duration calcElapsedPlayTime() const;
    // Posts the notification named by the id, with {"notificationId": id}.
    void notify(const std::string& notificationId);

    // Level hold and needs
    void setIgnoreChangeVisualState(bool hold) override;
    bool getIgnoreChangeVisualState() override;
    void tryToLevelUp() override;
    // Has to stay const, because the callbacks declare it so. Without const it would be a
    // different function, and the override would no longer compile.
    int getNeedValue(const std::string& needId) const override;
    // The result is an int, so fractions are lost: a value of 1 in a capacity of 3 cannot come out
    // as 33.3.
    int getNeedValueInPercents(const std::string& needId) const override;
    int getNeedCapacity(const std::string& needId) const override;
    int getNeedCriticalRatio(const std::string& needId) override;
    // Returned as a float because an average of whole percentages need not be whole: needs at 50
    // and 25 average 37.5.
    float getAverageNeedValueInPercents() override;
    // Adding each answer to the excluded set before the next call lets a caller walk through the
    // needs from the lowest upwards.
    std::string getNeedWithLowestValue(const std::set<std::string>& excluded) override;
    int getNeedOnGameTimeToMaxValue(const std::string& needId) override;
    bool refillNeed(const std::string& needId, ConsumeMode mode, bool noExperience) override;
    bool isNeedBoostConfigurable() override;
    int getNeedBoostRVMinTime() override;
    int getNeedBoostRVPercentage(int seconds) override;
    int getNeedBoostRVMinTiming() override;
    void saveCloudInstance() const override;
    std::list<std::string> getNeedsList() override;
    int getRemainingSkipTool(const std::string& toolId) override;

    // Experience and level
    int getXp() override;
    int getXpInPercents() override;
    // Both numbers come from the caller, so this can answer for a level other than the current
    // one, whereas getXpInPercents takes no arguments and speaks only for the present state.
    int getXpOfLevelInPercents(int xp, int level) override;
    int getCurrentLevel() const override;
    int getVisualState() override;
    bool isExcludeFromRefuseToPlay(const std::string& needId) override;
    std::string getAgeString() override;
    int getLevelUpPoints() override;
    bool boostLevel(int level) override;
    int getLevelReward(const std::string& currency) override;
    std::string loadData(const std::string& key) const override;
    // Write side of loadData. It returns nothing, so a caller that needs a result has to use
    // saveData, which gives back a bool and also takes a flag.
    void setData(const std::string& key, const std::string& value) override;

    // Tools
    bool isProTool(const std::string& toolId) override;
    // The int is the duration in seconds a tool priced by level and time is paid for.
    int getToolPrice(const std::string& toolId, int pricedSeconds) override;
    std::string getToolPriceCurrency(const std::string& toolId) override;
    int getToolRequiredLevel(const std::string& toolId) override;
    int getToolRefillTime(const std::string& toolId) override;
    int getToolCount(const std::string& toolId) override;
    void increaseToolCount(const std::string& toolId) override;
    // Both overloads are declared here because naming only one of them in this class would hide
    // the other from callers that hold a GameCharacter.
    void increaseToolCount(const std::string& toolId, int count) override;
    bool boostToolCount(const std::string& toolId) override;
    // The size of one purchase: with 5 increase units, a tool counted at 2 stands at 7 after a
    // successful buyTool.
    int getToolIncreaseUnits(const std::string& toolId) override;
    std::string getToolCategory(const std::string& toolId) override;
    std::string getToolLocation(const std::string& toolId) override;
    bool consumeTool(const std::string& toolId, ConsumeMode mode, int multiplier) override;
    bool generateCurrency(const std::string& source, int amount, ConsumeMode mode,
                          const std::string& currency) override;
    // One purchase adds the tool's increase units. The int is the duration in seconds a
    // tool priced by level and time is paid for (the skip tools); fixed prices ignore it.
    bool buyTool(const std::string& toolId, int pricedSeconds) override;
    // A purchase without payment.
    bool obtainTool(const std::string& toolId, int pricedSeconds) override;
    bool setToolInfluenceOnNeed(const std::string& toolId, const std::string& needId, int value) override;
    std::string getToolReaction(const std::string& toolId) override;
    int getCategoryRequiredLevel(const std::string& category) override;
    std::string getCategoryLocation(const std::string& category) override;
    std::list<std::string> getUnlockedTools(int level) override;
    bool isToolConsumable(const std::string& toolId) override;
    bool isToolForPlot(const std::string& toolId) const;
    std::list<std::string> getAvailableUnlockedTools(const std::string& location) override;
    int getTotalTools(int level, const std::string& category, const std::string& location) override;
    bool isToolObtainable(const std::string& toolId) override;
    bool isToolRVObtainable(const std::string& toolId) override;
    bool isToolAlwaysConsumed(const std::string& toolId) override;
    bool isUpdateToolOverlayOnConsume(const std::string& toolId) override;
    bool isToolNew(const std::string& toolId) override;
    // A multiplier with a fraction (a price per remaining second).
    float getToolPlotSkipPriceMultiplier(const std::string& toolId) override;
    // Currency of the amount that the multiplier above yields for the time left: a multiplier of
    // 0.5 with 90 seconds remaining gives 45, where an int multiplier would have been cut to 0.
    std::string getToolPlotSkipPriceCurrency(const std::string& toolId) override;
    int getToolPlotOutComePrice(const std::string& toolId) override;
    std::string getToolPlotOutComeCurrency(const std::string& toolId) override;
    // This call and the next two are const, unlike the price getters above, because the managers
    // also reach them through the callbacks, which declare them const.
    int getToolPlotTime(const std::string& toolId) const override;
    int getToolPlotDecayTime(const std::string& toolId) const override;
    int getToolPlotStagesNumber(const std::string& toolId) const override;

    // Spots
    void activateSpots() override;
    bool activateSpot(const std::string& spotId) override;
    void reloadSpots() override;
    void increaseSpotLevel(const std::string& spotId) override;
    void decreaseSpotLevel(const std::string& spotId) override;
    bool isSpotActive(const std::string& spotId) override;
    bool isSpotGroupActive(const std::string& group) override;  // false for a name that is no group
    int getSpotSensitivity(const std::string& spotId) override;
    int getSpotLevel(const std::string& spotId) override;
    bool spotExists(const std::string& spotId) override;

    // Idle animation and toys
    std::string getIdleAnimation(std::string& mood) override;
    bool isToyWon(const std::string& toyId) override;
    void winToy(const std::string& toyId) override;
    float getToyRotateAccordingToX(const std::string& toyId) override;
    bool isToyCatchable(const std::string& toyId) override;
    std::string getToyPhysicsFile(const std::string& toyId) override;
    std::string getToyParticles(const std::string& toyId) override;
    std::string getToySound(const std::string& toyId, const std::string& kind) override;
    std::string getToyIdWonAtThisLevel(int level) override;
    bool playToy(const std::string& toyId, const std::string& kind, int count) override;

    // Awards and sleep
    void incrementAwardScore(const std::string& score) override;
    // Everything after awardId is a non-const reference through which the answer comes back. The
    // call itself returns nothing, so give the variables starting values if the id might not be
    // known.
    void getAwardStatus(const std::string& awardId, std::string& name, std::string& description,
                        bool& achieved, int& progress, int& target, float& percent, bool& rewarded,
                        int& reward) override;
    void applyAwardRewards(const std::string& awardId) override;
    // The result depends on the current state, and two calls cancel each other out. A caller that
    // needs a definite state should use setSleepingMode, which can be repeated without harm.
    void toggleSleepingMode() override;
    void setSleepingMode(bool sleeping) override;
    bool isInSleepingMode() const override;

    // Baby wants
    float getBabyWantsPeriod(const std::string& period) override;
    bool isBabyWantsIntense(const std::string& want) override;
    int getBabyWantsIntensityPercentage(const std::string& want) override;
    void increaseBabyWantsIntensity(const std::string& want) override;
    void resetBabyWantsIntensity(const std::string& want) override;
    bool doesBabyWantsPeriodExists(const std::string& period) override;
    bool isBabyWantsExpired(const std::string& want, int level) override;
    int getBabyWantsLowerNeedLimit(const std::string& want) override;
    int getBabyWantsUpperNeedLimit(const std::string& want) override;
    std::string selectBabyWants(const std::set<std::string>& excluded) override;
    std::string selectAlternativeWant(const std::string& context, const std::string& needId) override;
    bool hasAlternativeWant(const std::string& want) override;
    bool doesToolExists(const std::string& toolId) override;

    // Mood, announcement, rate-us, daily tasks
    bool isInTheMoodToPlay() override;
    // Belongs to the case where isInTheMoodToPlay answers false. These are separate calls, so make
    // them in the same step, before a need can change between the answer and its reason.
    std::string getMiniGameRefuseReason() override;
    bool gotAnnouncmentRequiredLevel() override;
    bool gotRateUsRequiredLevel() override;
    bool rateUsPlayTimeDelayExpired() override;
    void onShowRateUs() override;
    std::string getRateUsEmailSubject() override;
    std::string getRateUsEmailRecipient() override;
    bool gotDailyTasksRequiredLevel() override;
    int getDailyTasksReward(const std::string& currency) override;
    bool updateDailyTasks(const std::string& location, const std::string& item) override;
    bool isDailyTaskCompleted(const std::string& task) override;
    bool isAllDailyTasksCompleted() override;
    void resetDailyTasks() override;

    // Gift, daily bonus, holiday
    bool scheduleGift() override;
    int getGiftRandomPrize() override;
    int getGiftRemainingTimeInSeconds() override;
    float getGiftRemainingTimeInPercents() override;
    int getDailyBonusDay() override;
    // The day is unsigned, so a negative int passed here does not stay negative: with a 32-bit
    // unsigned int, -1 arrives as 4294967295. Check a computed day before passing it.
    int getBonusForDay(unsigned int day, const std::string& currency) override;
    int calculateDailyBonusDay() override;
    int getDaysTillHoliday() override;

    // Influences and currencies
    bool applyInfluence(const std::string& influenceeId, int value) override;
    // Chosen by its single int argument: applyInfluence(3) names an influence by number, while the
    // two-argument form above takes the influencee's id and a value.
    bool applyInfluence(int influenceId) override;
    bool applyAllInfluences() override;
    void createInfluence(const std::string& influenceeId, int value) override;
    void createAutoInfluence(const std::string& influenceeId, int value) override;
    int getClickForCoinValue() override;
    std::list<std::string> getUnlockedToolsBelowLevel(int level) override;
    void increaseCurrency(int amount, const std::string& currency) override;
    int getCurrencyAmount(const std::string& currency) override;
    std::list<std::string> getCurrencyScores() override;
    int getInAppCurrencyValue(const std::string& productId) override;
    std::string getInAppCurrencyType(const std::string& productId) override;
    bool isInAppCurrencyProductExist(const std::string& productId) override;
    // This getter and the next three describe one exchange, a value and a type for each side, and
    // need the same exchangeId to belong together. Ask isCurrencyExchangeProductExist first, since
    // a bare number or string cannot reliably tell an unknown id from a real entry.
    int getCurrencyExchangeFromValue(const std::string& exchangeId) override;
    std::string getCurrencyExchangeFromType(const std::string& exchangeId) override;
    int getCurrencyExchangeToValue(const std::string& exchangeId) override;
    std::string getCurrencyExchangeToType(const std::string& exchangeId) override;
    bool isCurrencyExchangeProductExist(const std::string& exchangeId) override;
    int getAdReward() override;
    int getUnlockBoostLevel() override;

    // Mini-games (the multipliers are kept with their fraction)
    float getMiniGameNeedMultiplier(const std::string& gameId) override;
    float getMiniGameCurrencyMultiplier(const std::string& gameId) override;
    int getMiniGameHighScore(const std::string& gameId) override;
    int getMiniGamePlayOnDialogTimeout() override;
    int getMiniGamePoorThreshold() override;
    int getMiniGameMoodThreshold() override;
    // Use the same index for the price and for getMiniGamePlayOnCurrency, or an amount may be
    // shown with the currency of another entry.
    int getMiniGamePlayOnPrice(int index) override;
    std::string getMiniGamePlayOnCurrency(int index) override;
    int getMiniGameTimesToShowPlayOnDialog() override;
    void setMiniGameHighScore(const std::string& gameId, int score) override;

    // Hints
    int getAutoHelpInitialDelay(const std::string& location) override;
    int getAutoHelpPeriodicDelay(const std::string& location) override;
    bool isAutoMapOnLevelUp(const std::string& location) override;
    int getAutoHelpToolInitialDelay(const std::string& toolId) override;
    int getAutoHelpToolPeriodicDelay(const std::string& toolId) override;

    // Garden plots
    int getPlotRequiredLevel(const std::string& plotId) override;
    int getPlotPrice(const std::string& plotId) override;
    std::string getPlotPriceCurrency(const std::string& plotId) override;
    bool isPlotAvailable(const std::string& plotId) override;
    bool isDeltaDnaActive() const override;
    void makePlotAvailable(const std::string& plotId) override;
    void plotVisited(const std::string& plotId, const std::string& toolId) override;
    void activatePlot(const std::string& plotId) override;
    bool containsPlot(const std::string& plotId) override;
    // Inside this const method m_plots is const too, so plot times can be read but not changed
    // from here; only the mutable m_notifications is open to modification.
    void setSchedulersPlotTimes() const override;
    void skipPlot(const std::string& plotId) override;
    void clearPlot(const std::string& plotId) override;
    int getPlotProgressStage(const std::string& plotId) override;
    int getPlotRemainingTime(const std::string& plotId) override;
    bool shouldNotifyReady() override;
    bool shouldNotifyDecay() override;
    int getPlotDecayRemainingTime(const std::string& plotId) override;
    bool plotCanDecay(const std::string& plotId) override;
    void reducePlotTime(const std::string& plotId, int seconds) override;
    std::string getToolInPlot(const std::string& plotId) override;
    bool isBoostConfigurable() override;
    int getBoostRVMinTime() override;
    int getBoostRVPercentage(int seconds) override;

    // Missions and gift-box modes (the tab delays are seconds with a fraction)
    int getNumberOfMissionPerLevel() override;
    void clearMissionsCache() override;
    float getTabSwitchDelay() override;
    float getTabEndDelay() override;
    std::string findNeedBabyWants(const std::string& needId) override;
    bool shouldShowMissionStack() override;
    bool hasMission(const std::string& missionId) override;
    bool isPlimboGiftInAutoCollectMode() override;
    bool isPlimboGiftInShowInstantRewardMode() override;
    void shuffleMissions() override;
    std::string getMissionType(const std::string& missionId) override;
    std::string getMissionTextDescription(const std::string& missionId) override;
    std::string getMissionTool(const std::string& missionId) override;
    std::string getMissionCategory(const std::string& missionId) override;
    std::string getMissionScene(const std::string& missionId) override;
    std::string getMissionRewardType(const std::string& missionId) override;
    std::string getMissionSkipType(const std::string& missionId) override;
    int getMissionMinPhaseId(const std::string& missionId) override;
    int getMissionMinPhaseLevel(const std::string& missionId) override;
    int getMissionMaxPhaseId(const std::string& missionId) override;
    int getMissionCounterTarget(const std::string& missionId) override;
    int getMissionRewardAmmount(const std::string& missionId) override;
    int getMissionSkipAmmount(const std::string& missionId) override;
    // Takes the new total and not an increment: to move a mission from 2 to 3, pass 3. The
    // progress counter below has its own setter and getter and must not be confused with this one.
    void setMissionCounter(const std::string& missionId, int value) override;
    int getMissionCounter(const std::string& missionId) override;
    void setMissionProgressCounter(const std::string& missionId, int value) override;
    int getMissionProgressCounter(const std::string& missionId) override;
    bool isMissionCompletitionPerformed(const std::string& missionId) override;
    void setMissionCompletitionPerformed(const std::string& missionId, bool performed) override;
    void setDailyMissionAwardCollected(bool collected) override;
    bool isDailyMissionAwardCollected() override;
    void createMission(const std::string& missionId) override;
    void deleteMission(const std::string& missionId) override;

    // Name, locations, play time, scores, dress-up
    std::string getCharacterName() const override;
    void setCharacterName(const std::string& name) override;
    std::list<std::string> getToolsForLocation(const std::string& location) override;
    int getLocationRequiredLevel(const std::string& location) override;
    int getTotalPlayTime() override;
    void resetAll(bool debug) override;
    void setScoreValue(const std::string& score, int value) override;
    int getScoreValue(const std::string& score) override;
    // Takes no value, so a caller can only raise m_ignoreEnteringBackground and has no matching
    // call to lower it. The field is a bool, so raising it several times is the same as raising it
    // once.
    void setIgnoreEnteringBackground() override;
    bool getDressupPreviewRoom(const std::string& room) override;
    bool hasDressupSwitchCategory(const std::string& category) override;
    engine::Array* getDressupSwitchCategories(const std::string& category) override;
    PlimboGift* getPlimboGift(const std::string& giftId) override;
    bool shouldDisplayWantsOnConsume(const std::string& toolId) override;
    std::vector<std::string> getAllUnlockedTools(int level) override;
    // The text is edited in place through the reference, so pass a copy if the unfiltered string
    // is still needed afterwards.
    bool applyExternalNamesFilter(std::string& text) override;
    bool isResizableCharacter() override;
    float getCharacterSize() override;
    int getToolInfluenceOnXp(const std::string& toolId, int multiplier) override;

    // Special offers
    SpecialOfferManager* getSpecialOfferManager() override;
    bool shouldShowOfferButton(bool check) override;
    bool shouldShowOfferDialog() override;
    void specialOfferFirstTimeShown() override;
    std::string getCurrentOfferNotificationId() override;
    int getCurrentOfferRemainingSeconds() override;
    void finishCurrentOffer() override;
    bool finishCurrentOfferIfExpired() override;
    void purchaseCurrentOffer() override;
    bool isAlreadyPurchased() override;
    // This is a boost::shared_ptr, whereas the gift and the currencies below use std::shared_ptr;
    // the two kinds do not convert into each other. Holding the result keeps the Offer object
    // alive even after the current offer has been finished.
    boost::shared_ptr<Offer> getCurrentOffer() override;
    boost::shared_ptr<Offer> getInAppSpecialOffer(const std::string& productId) override;
    std::string getCurrentSpecialOfferTrigger() override;
    std::string getCurrentSpecialOfferStartTime() override;
    std::string getCurrentSpecialOfferEndTime() override;
    std::string getCurrentSpecialOfferImpressionSource() override;
    // Both parameters are non-const references, so string literals cannot be passed and the
    // caller's strings may be different after the call.
    void forceTriggerAndOffer(std::string& trigger, std::string& offer) override;

    // Needs, refusals, promotions
    bool hasNeed(const std::string& needId) override;
    // Answers with a string and not a bool, so it cannot stand as a condition by itself. The two
    // outcome calls below also answer with strings.
    std::string shouldRefuseLocationChange(const std::string& location) override;
    std::string onLocationRefusalRVSuccess() override;
    std::string onLocationRefusalRVFail() override;
    void setPendingLocation(const std::string& location) override;
    bool shouldUsePromotion(const std::string& promotion) override;
    int getPromotionReward(const std::string& promotion, const std::string& currency) override;

    // The character's own operations beyond the view side's
    int getToolInfluenceOnNeed(const std::string& toolId, const std::string& needId,
                               int multiplier) const override;
    int getToyInfluenceOnNeed(const std::string& toyId, const std::string& needId, const std::string& kind,
                              int count) const override;
    float getInfluenceReductionRate(int repeats) const override;
    void onLevelCompletion() override;
    void postNotification(const std::string& name, engine::Dictionary* payload) const override;
    bool scheduleNotification(const std::string& id, int seconds) const override;
    void unscheduleNotification(const std::string& id) const override;
    std::string getData(const std::string& key) const override;
    bool saveData(const std::string& key, const std::string& value, bool flag) const override;
    void removeData(const std::string& key, bool flag) const override;
    int getGiftMinPrize() const override;
    int getGiftMaxPrize() const override;
    int getGiftPeriod() const override;
    // The parameters are taken by value because the callbacks declare them that way, and an
    // override has to match. Each call therefore makes its own strings.
    int getNumberOfToolsForPurchase(std::string category, std::string location) const override;
    // The batch form asked for by the callbacks; the two-argument createInfluence above serves the
    // view side with one influencee at a time.
    void createInfluence(const std::list<std::pair<std::string, int>>& influencees) override;
    // The virtual build steps can be replaced by a subclass, but only once construction is over: a
    // virtual call made from this class's constructor would still run this class's version.
    // Building in a separate call after construction is what lets a replacement take effect.
    virtual bool buildDressUpRooms(qxzorb::QXDictionary* section);
    virtual bool buildDressUpSwitchCategories(qxzorb::QXDictionary* section);
    virtual bool buildLootsCrate(qxzorb::QXDictionary* section);
    virtual bool buildServiceSettings(qxzorb::QXDictionary* section);
    // Not const, so const methods such as getNumberOfToolsForPurchase cannot call it. They need
    // the private const toolsForBuying, which a subclass does not replace by overriding this one.
    virtual std::vector<std::string> getToolsForBuying(const std::string& category,
                                                       const std::string& location);

private:
    // A configuration section as the build steps take it.
    using Section = qxzorb::QXDictionary;
    // Only declared here; the full type has to be visible where kBuildSteps is defined.
    struct BuildStep;
    // The pet's mood over a set of its needs.
    struct Mood {
        // Zero means that no need was counted, a case in which an average would have no divisor.
        int countedNeeds = 0;
        // A single low need can set this while the average stays high: needs at 5, 95 and 95
        // average 65. That is why the two flags are kept apart.
        bool needBelowThreshold = false;
        bool lowAverage = false;
    };

    // Takes a callable and not a finished dictionary, so the configuration is fetched at the
    // moment this method chooses and not before it is entered.
    bool buildFetching(const std::function<qxzorb::QXDictionary*()>& fetchConfiguration);
    void init();
    bool buildConfiguration(qxzorb::QXDictionary* configuration);
    // Const, so it can look for gaps in the configuration but cannot alter the managers while
    // doing so.
    bool reportMissingSections(qxzorb::QXDictionary* configuration) const;
    bool buildSections(qxzorb::QXDictionary* configuration);
    bool bindScores();
    // Not const, unlike findScore, although both hand out a plain pointer. The character holds no
    // owning pointer to a score, so such a result must not be deleted here.
    KZS::ScoreInterface* bindScore(const std::string& name);
    void becomeActive(const char* stepTracePrefix);
    void addPlayTime();
    std::vector<std::string> toolsForBuying(const std::string& category, const std::string& location) const;
    void createPurchaseExperience(const std::string& toolId, int pricedSeconds);
    // Over every need, or only over those a refusal to play may rest on.
    Mood moodToPlay(bool excludedNeedsCount) const;
    Notification::Parameters reminderParameters() const;
    // Static and given its table, so the check depends on the arguments alone and can serve any
    // AutoHelpTable, whatever its names stand for.
    static bool hasOwnHints(const AutoHelpTable& table, const std::string& name);
    // Hands out a modifiable Currency from a const method. That compiles because constness of the
    // character does not pass through a shared_ptr to the object it points to.
    Currency* currencyFor(const std::string& currency) const;
    KZS::ScoreInterface* findScore(const std::string& name) const;

    // Private and not virtual, unlike the four build steps above, so a subclass cannot replace it.
    bool buildDailyBonus(qxzorb::QXDictionary* section);

    // The bound is left open, so the number of steps is known only after the definition. A
    // range-based loop or sizeof over the table has to stand in that source file, below the
    // definition.
    static const BuildStep kBuildSteps[];

    // In construction order. The reminders are mutable: scheduling one is no change of the
    // character, and the managers schedule through the character's const callbacks.
    KZS::SecondResolutionClock m_clock;
    // Not owned: the scores object has to outlive the character. As with a pointer, constness does
    // not pass through the reference, so const methods can still reach modifiable scores.
    KZS::ScoresInterface& m_scores;
    // Members are constructed from top to bottom and destroyed in reverse. A manager that calls
    // back into the character from its own constructor could reach members further down that do
    // not exist yet, as m_levels would with m_needs. Check such dependencies before changing the
    // order.
    InfluenceManager m_influences;
    LevelManager m_levels;
    ToolManager m_tools;
    NeedManager m_needs;
    ToyBox m_toys;
    mutable NotificationManager m_notifications;
    AwardManager m_awards;
    SpotMap m_spots;
    IdleAnimationManager m_idleAnimations;
    BabyWantsManager m_babyWants;
    DailyBonus m_dailyBonus;
    PlimboGiftModel m_giftBoxes;
    Holiday m_holiday;
    MiniGameManager m_miniGames;
    InAppCurrency m_inAppCurrency;
    AutoHelp m_autoHelp;
    AutoHelpPerLocation m_autoHelpPerLocation;
    AutoHelpPerTool m_autoHelpPerTool;
    Announcement m_announcement;
    DailyTasks m_dailyTasks;
    RateUsManager m_rateUs;
    Plots m_plots;
    DailyMission m_missions;
    ExternalNames m_externalNames;
    // Held by value, so code that has been given a pointer to it must neither delete it nor keep
    // it beyond the character's life.
    SpecialOfferManager m_specialOffers;
    RefusalManager m_refusals;
    ServiceSettingsManager m_serviceSettings;
    PromotionManager m_promotions;
    // Unlike the managers above, the gift and the currencies sit behind pointers that can be
    // empty, so they have to be set before they are dereferenced.
    std::shared_ptr<Gift> m_gift;
    std::shared_ptr<Currency> m_coins;
    std::shared_ptr<Currency> m_gems;
    // Look rooms up with find or count: operator[] would insert a missing room as false and so
    // change the map by merely asking.
    std::map<std::string, bool> m_dressupPreviewRooms;
    // A multimap because one category can lead to several others: inserting two values under the
    // same key keeps both, where a map would hold only one. Read a category with equal_range to
    // get them all.
    std::multimap<std::string, std::string> m_dressupSwitchCategories;
    KZS::ScoreInterface* m_totalPlayTime;
    // Marks only the current stretch of play, while m_totalPlayTime carries the sum, so a stretch
    // has to be added before this mark moves. A default ptime is not_a_date_time, and a difference
    // taken with it is no usable duration. From 12:00:00 to 12:05:30 the stretch is 330 seconds.
    boost::posix_time::ptime m_playStart;
    bool m_built;
    bool m_sleeping;
    bool m_ignoreEnteringBackground;
    // A bool and not a counter, so nested holds do not add up: after two calls with true, one call
    // with false releases the hold.
    bool m_ignoreChangeVisualState;
    std::string m_configuredName;
};
