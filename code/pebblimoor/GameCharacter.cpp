#include "code/pebblimoor/GameCharacter.h"

#include <algorithm>
#include <cstdlib>

#include "app/bridges/GameLevelData.h"
#include "common/services/QXDictionaryUtils.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "kzs/GameDataManager.h"
#include "kzs/NotificationCenter.h"
#include "kzs/NotificationData.h"
#include "kzs/ScoreInterface.h"
#include "kzs/ScoresInterface.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/UserDataService.h"
#include "kzs/diagnostics/Alert.h"
#include "kzs/diagnostics/Log.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"
#include "qxzorb/QXString.h"

namespace {

const char* const kTag = "QX";
const int kTrace = 3;
const char* const kConfigurationName = "GameModelConfiguration";
const char* const kConfigurationAlertTitle = "Game Model Configuration Error";
const char* const kDefaultName = "Ondi";
const char* const kSleepingModeKey = "sleepingMode";
const char* const kCharacterNameKey = "characterName";
const char* const kGiftScore = "Gift";
const char* const kCoinsScore = "Currency";
const char* const kDailyBonusScore = "DailyBonus";
const char* const kGemsScore = "Gems";
const char* const kTotalPlayTimeScore = "TotalPlayTime";
const char* const kCoins = "Coins";
const char* const kGems = "Gems";
const char* const kXp = "xp";
const char* const kBabyNameParameter = "#babyName";
const char* const kDeltaDna = "DeltaDna";
const char* const kNumberOfSkipsSuffix = "numberOfSkips";
const int kUnlimited = 2147483647;

// The sections the "Missing attributes for" alert names, in its order.
struct NamedSection {
    const char* key;
    const char* alertName;
    bool mandatory;
};
const NamedSection kNamedSections[] = {
    {"Levels", " levels", true},
    {"Needs", " needs", true},
    {"Tools", " tools", true},
    {"Notifications", " notifications", true},
    {"Spots", " spots", true},
    {"IdleAnimations", " idleAnimations", true},
    {"BabyWants", " babyWants", true},
    {"Influence", " influence", true},
    {"DailyBonus", " dailyBonus", true},
    {"Holiday", " holiday", false},
    {"InAppCurrency", " inAppCurrency", true},
    {"MiniGames", " miniGames", true},
    {"Plots", " plots", false},
    {"MissionStack", " missionStack", false},
};

qxzorb::QXArray* levelsSection(qxzorb::QXDictionary* configuration) {
    return dynamic_cast<qxzorb::QXArray*>(configuration->objectForKey("Levels"));
}

// "Levels" must be an array, every other section a dictionary; another kind counts as absent.
qxzorb::QXDictionary* dictionarySection(qxzorb::QXDictionary* configuration, const std::string& key) {
    return dynamic_cast<qxzorb::QXDictionary*>(configuration->objectForKey(key));
}

bool isPresent(qxzorb::QXDictionary* configuration, const std::string& key) {
    return key == "Levels" ? levelsSection(configuration) != nullptr
                           : dictionarySection(configuration, key) != nullptr;
}

void trace(const std::string& text) { qxLog(kTrace, kTag, "%s", text.c_str()); }

}  // namespace

// One section of the build: its key, its builder and whether its result counts.
struct GameCharacter::BuildStep {
    const char* key;
    SectionBuilder build;
    bool resultCounts;
};

const GameCharacter::BuildStep GameCharacter::kBuildSteps[] = {
    {"Tools", &GameCharacter::buildTools, true},
    {"Needs", &GameCharacter::buildNeeds, true},
    {"Notifications", &GameCharacter::buildNotifications, true},
    {"Spots", &GameCharacter::buildSpots, true},
    {"Plots", &GameCharacter::buildPlots, true},
    {"IdleAnimations", &GameCharacter::buildIdleAnimations, true},
    {"BabyWants", &GameCharacter::buildBabyWants, true},
    {"Influence", &GameCharacter::buildInfluence, true},
    {"DailyBonus", &GameCharacter::buildDailyBonus, true},
    {"MiniGames", &GameCharacter::buildMiniGames, true},
    {"InAppCurrency", &GameCharacter::buildInAppCurrency, true},
    {"DailyMission", &GameCharacter::buildDailyMission, true},
    {"AutoHelp", &GameCharacter::buildAutoHelp, false},
    {"AutoHelpPerLocation", &GameCharacter::buildAutoHelpPerLocation, false},
    {"AutoHelpPerTool", &GameCharacter::buildAutoHelpPerTool, false},
    {"Holiday", &GameCharacter::buildHoliday, true},
    {"RateUs", &GameCharacter::buildRateUs, true},
    {"Announcement", &GameCharacter::buildAnnouncement, true},
    {"DailyTasks", &GameCharacter::buildDailyTasks, true},
    {"DressupPreviewRooms", &GameCharacter::buildDressUpRooms, true},
    {"DressupSwitchCategories", &GameCharacter::buildDressUpSwitchCategories, true},
    {"LootCrate", &GameCharacter::buildLootsCrate, true},
    {"ServiceSettings", &GameCharacter::buildServiceSettings, true},
    {"ExternalNames", &GameCharacter::buildExternalNames, true},
    {"SpecialOffers", &GameCharacter::buildSpecialOffers, true},
    {"LocationRefusals", &GameCharacter::buildLocationRefusals, true},
    {"Promotions", &GameCharacter::buildPromotions, true},
};

GameCharacter* GameCharacter::instance() {
    static GameCharacter* m_pThis = new GameCharacter();
    return m_pThis;
}

GameCharacter::GameCharacter()
    : m_scores(KZS::GameDataManager::sharedGameDataManager()->scores()),
      m_influences(*this, m_clock),
      m_levels(*this),
      m_tools(*this, m_scores),
      m_needs(*this, m_clock),
      m_toys(*this),
      m_awards(m_scores, KZS::GameDataManager::sharedGameDataManager()->milestones()),
      m_spots(*this),
      m_idleAnimations(*this),
      m_babyWants(*this),
      m_dailyBonus(m_clock),
      m_holiday(m_clock),
      m_autoHelp(*this),
      m_autoHelpPerLocation(*this),
      m_autoHelpPerTool(*this),
      m_dailyTasks(*this),
      m_rateUs(*this),
      m_plots(*this),
      m_missions(*this),
      m_specialOffers(*this),
      m_refusals(*this),
      m_totalPlayTime(nullptr),
      m_built(false),
      m_sleeping(false),
      m_ignoreEnteringBackground(false),
      m_ignoreChangeVisualState(false),
      m_configuredName(kDefaultName) {
    m_sleeping = getData(kSleepingModeKey) == "1";
}

// ---- Building -------------------------------------------------------------------------------

bool GameCharacter::build() { return build(GameLevelData::getData(kConfigurationName)); }

bool GameCharacter::build(qxzorb::QXDictionary* configuration) {
    trace("GameCharacter::build() -->");
    init();
    m_built = buildConfiguration(configuration);
    trace("GameCharacter::build() <--");
    return m_built;
}

bool GameCharacter::isBuilt() const { return m_built; }

void GameCharacter::init() {
    trace("GameCharacter::init -->");
    m_levels.init();
    m_tools.init();
    m_needs.init();
    m_notifications.init();
    m_spots.init();
    m_idleAnimations.init();
    m_babyWants.init();
    m_influences.init();
    m_dailyBonus.init();
    m_holiday.init();
    m_miniGames.init();
    m_inAppCurrency.init();
    m_plots.init();
    m_autoHelp.init();
    m_autoHelpPerLocation.init();
    m_autoHelpPerTool.init();
    // The managers without an init of their own start afresh, so a rebuild keeps nothing
    // of a section the new configuration leaves out.
    m_externalNames = ExternalNames();
    m_serviceSettings = ServiceSettingsManager();
    m_promotions = PromotionManager();
    m_dressupPreviewRooms.clear();
    m_dressupSwitchCategories.clear();
    m_gift.reset();
    m_totalPlayTime = nullptr;
    trace("GameCharacter::init <--");
}

bool GameCharacter::buildConfiguration(qxzorb::QXDictionary* configuration) {
    trace("GameCharacter::build -->");
    if (!configuration || configuration->count() == 0) {
        KZS::qx_alert_user(kConfigurationAlertTitle,
                           std::string("GameCharacter::build(): can't find configuration file ") +
                               kConfigurationName + "\n");
        return false;
    }
    if (!reportMissingSections(configuration)) return false;
    bool result = QXDictUtils::readStringFromDictionary(configuration, "gameDataDict", "CharacterName", true,
                                                        m_configuredName);
    result &= buildSections(configuration);
    result &= bindScores();
    trace("GameCharacter::build <--");
    return result;
}

// False, with one alert naming every absent section of the list, when a mandatory one is absent.
bool GameCharacter::reportMissingSections(qxzorb::QXDictionary* configuration) const {
    bool mandatoryMissing = false;
    std::string missing;
    for (const NamedSection& section : kNamedSections) {
        if (isPresent(configuration, section.key)) continue;
        missing += section.alertName;
        mandatoryMissing = mandatoryMissing || section.mandatory;
    }
    if (mandatoryMissing)
        KZS::qx_alert_user(kConfigurationAlertTitle, "Missing attributes for" + missing + "\n");
    return !mandatoryMissing;
}

// Every section builds, whatever the result of the ones before it.
bool GameCharacter::buildSections(qxzorb::QXDictionary* configuration) {
    bool result = buildLevels(levelsSection(configuration));
    for (const BuildStep& step : kBuildSteps) {
        qxzorb::QXDictionary* section = dictionarySection(configuration, step.key);
        if (!section) continue;
        bool built = (this->*step.build)(section);
        if (step.resultCounts) result &= built;
    }
    return result;
}

// Every score the root binds must be defined by the game data; only the gems may be missing.
bool GameCharacter::bindScores() {
    KZS::ScoreInterface* gift = bindScore(kGiftScore);
    m_gift = gift ? std::make_shared<Gift>(*this, m_clock, *gift) : nullptr;
    KZS::ScoreInterface* coins = bindScore(kCoinsScore);
    m_coins = coins ? std::make_shared<Currency>(*coins) : nullptr;
    m_gems = m_scores.scoreExists(kGemsScore) ? std::make_shared<Currency>(*m_scores.getScore(kGemsScore))
                                              : nullptr;
    m_totalPlayTime = bindScore(kTotalPlayTimeScore);
    return gift && coins && m_totalPlayTime;
}

KZS::ScoreInterface* GameCharacter::bindScore(const std::string& name) {
    if (m_scores.scoreExists(name)) return m_scores.getScore(name);
    KZS::qx_alert_user(kConfigurationAlertTitle, "The game data has no score " + name + "\n");
    return nullptr;
}

bool GameCharacter::buildLevels(qxzorb::QXArray* section) { return m_levels.build(section, m_scores); }

bool GameCharacter::buildTools(qxzorb::QXDictionary* section) { return m_tools.build(section); }

bool GameCharacter::buildNeeds(qxzorb::QXDictionary* section) { return m_needs.build(section, m_scores); }

bool GameCharacter::buildNotifications(qxzorb::QXDictionary* section) {
    return m_notifications.build(section);
}

bool GameCharacter::buildSpots(qxzorb::QXDictionary* section) { return m_spots.build(section, m_scores); }

bool GameCharacter::buildPlots(qxzorb::QXDictionary* section) { return m_plots.build(section, m_scores); }

bool GameCharacter::buildIdleAnimations(qxzorb::QXDictionary* section) {
    return m_idleAnimations.build(section);
}

bool GameCharacter::buildBabyWants(qxzorb::QXDictionary* section) { return m_babyWants.build(section); }

bool GameCharacter::buildDailyBonus(qxzorb::QXDictionary* section) {
    KZS::ScoreInterface* day = bindScore(kDailyBonusScore);
    return day && m_dailyBonus.build(section, *day);
}

bool GameCharacter::buildMiniGames(qxzorb::QXDictionary* section) {
    return m_miniGames.build(section, m_scores);
}

bool GameCharacter::buildInfluence(qxzorb::QXDictionary* section) { return m_influences.build(section); }

bool GameCharacter::buildInAppCurrency(qxzorb::QXDictionary* section) {
    return m_inAppCurrency.build(section);
}

bool GameCharacter::buildAutoHelp(qxzorb::QXDictionary* section) { return m_autoHelp.build(section); }

bool GameCharacter::buildAutoHelpPerLocation(qxzorb::QXDictionary* section) {
    return m_autoHelpPerLocation.build(section);
}

bool GameCharacter::buildAutoHelpPerTool(qxzorb::QXDictionary* section) {
    return m_autoHelpPerTool.build(section);
}

bool GameCharacter::buildDailyMission(qxzorb::QXDictionary* section) { return m_missions.build(section); }

bool GameCharacter::buildHoliday(qxzorb::QXDictionary* section) { return m_holiday.build(section); }

bool GameCharacter::buildRateUs(qxzorb::QXDictionary* section) { return m_rateUs.build(section); }

bool GameCharacter::buildAnnouncement(qxzorb::QXDictionary* section) { return m_announcement.build(section); }

bool GameCharacter::buildDailyTasks(qxzorb::QXDictionary* section) { return m_dailyTasks.build(section); }

bool GameCharacter::buildLootsCrate(qxzorb::QXDictionary* section) { return m_giftBoxes.build(section); }

bool GameCharacter::buildServiceSettings(qxzorb::QXDictionary* section) {
    return m_serviceSettings.build(section);
}

bool GameCharacter::buildExternalNames(qxzorb::QXDictionary* section) {
    return m_externalNames.build(section);
}

bool GameCharacter::buildLocationRefusals(qxzorb::QXDictionary* section) {
    return m_refusals.buildRefusals(section);
}

bool GameCharacter::buildPromotions(qxzorb::QXDictionary* section) { return m_promotions.build(section); }

bool GameCharacter::buildSpecialOffers(qxzorb::QXDictionary* section) {
    return m_specialOffers.build(section);
}

bool GameCharacter::buildDressUpRooms(qxzorb::QXDictionary* section) {
    for (const std::string& room : section->keys()) {
        bool preview = false;
        QXDictUtils::readBoolFromDictionary(section, "DressupPreviewRooms", room, false, preview);
        m_dressupPreviewRooms[room] = preview;
    }
    return true;
}

bool GameCharacter::buildDressUpSwitchCategories(qxzorb::QXDictionary* section) {
    for (const std::string& category : section->keys()) {
        std::string other;
        if (!QXDictUtils::readStringFromDictionary(section, "DressupSwitchCategories", category, false,
                                                   other))
            continue;
        m_dressupSwitchCategories.emplace(category, other);
        m_dressupSwitchCategories.emplace(other, category);
    }
    return true;
}

// ---- Life cycle -----------------------------------------------------------------------------

void GameCharacter::applicationDidFinishLaunching() {
    trace("GameCharacter::applicationDidFinishLaunching -->");
    if (!m_built) return;
    trace("GameCharacter::applicationDidFinishLaunching");
    becomeActive(nullptr);
    trace("GameCharacter::applicationDidFinishLaunching <--");
}

void GameCharacter::applicationWillEnterForeground() {
    trace("GameCharacter::applicationWillEnterForeground -->");
    if (!m_built) return;
    trace("GameCharacter::applicationWillEnterForeground 1");
    becomeActive("GameCharacter::applicationWillEnterForeground ");
    postNotification("applicationWillEnterForeground", nullptr);
    trace("GameCharacter::applicationWillEnterForeground <--");
}

// Starts a play session and catches up with the time away; with a prefix each step is traced
// with its number (2 to 6).
void GameCharacter::becomeActive(const char* stepTracePrefix) {
    int step = 2;
    auto stepDone = [&]() {
        if (stepTracePrefix) trace(stepTracePrefix + std::to_string(step++));
    };
    // A session an ignored background did not end (a rewarded video) goes on.
    if (m_playStart.is_not_a_date_time()) m_playStart = m_clock.getLocalTime();
    stepDone();
    m_notifications.unscheduleAutoNotifications();
    stepDone();
    m_needs.applicationDidBecomeActive();
    stepDone();
    m_gift->applicationDidBecomeActive();
    stepDone();
    m_dailyTasks.applicationDidBecomeActive();
    stepDone();
}

// A second call without a return to the game in between (termination after the background,
// the back button's exit) finds no play session and adds nothing: neither the same play time
// again nor the time away as need drift.
void GameCharacter::applicationDidEnterBackground() {
    trace("GameCharacter::applicationDidEnterBackground -->");
    postNotification("applicationDidEnterBackground", nullptr);
    if (!m_built) return;
    if (m_ignoreEnteringBackground) {
        m_ignoreEnteringBackground = false;
        return;
    }
    if (m_playStart.is_not_a_date_time()) {
        trace("GameCharacter::applicationDidEnterBackground: already in the background");
        return;
    }
    trace("GameCharacter::applicationDidEnterBackground 1");
    addPlayTime();
    trace("GameCharacter::applicationDidEnterBackground 2");
    m_needs.applicationDidEnterBackground();
    trace("GameCharacter::applicationDidEnterBackground 3");
    m_gift->applicationDidEnterBackground();
    trace("GameCharacter::applicationDidEnterBackground 4");
    m_notifications.scheduleAutoNotifications(reminderParameters());
    trace("GameCharacter::applicationDidEnterBackground <--");
}

void GameCharacter::setIgnoreEnteringBackground() { m_ignoreEnteringBackground = true; }

// ---- Play time ------------------------------------------------------------------------------

boost::posix_time::time_duration GameCharacter::calcElapsedPlayTime() const {
    if (m_playStart.is_not_a_date_time()) return boost::posix_time::seconds(0);
    return std::max(m_clock.getLocalTime() - m_playStart, boost::posix_time::time_duration(0, 0, 0));
}

// Ends the play session.
void GameCharacter::addPlayTime() {
    QX_ASSERT(m_totalPlayTime);
    if (m_totalPlayTime)
        m_totalPlayTime->increaseValue(static_cast<int>(calcElapsedPlayTime().total_seconds()));
    m_playStart = boost::posix_time::ptime();
}

int GameCharacter::getTotalPlayTime() {
    QX_ASSERT(m_totalPlayTime);
    int stored = m_totalPlayTime ? m_totalPlayTime->getValue() : 0;
    return stored + static_cast<int>(calcElapsedPlayTime().total_seconds());
}

void GameCharacter::resetAll(bool debug) {
    trace("GameCharacter::resetAll -->");
    m_scores.resetAllScores();
    if (debug) {
        m_awards.reset();
        KZS::UserDataService* localData = KZS::UserDataService::instance();
        localData->put("debugInterstitials", "yes");
        localData->put("rvDebugActive", "true");
        localData->put("rvDebugAvailable", "true");
        localData->save();
    }
    m_levels.reset();
    m_needs.updateNeedsCapacities(m_levels.getCurrentLevel());
    m_babyWants.onLevelCompletion();
    m_dailyTasks.resetTasks();
    trace("GameCharacter::resetAll <--");
}

// ---- Sleeping mode, name, dress-up -------------------------------------------------------------

void GameCharacter::setSleepingMode(bool sleeping) {
    m_sleeping = sleeping;
    saveData(kSleepingModeKey, sleeping ? "1" : "0", true);
}

void GameCharacter::toggleSleepingMode() { setSleepingMode(!m_sleeping); }

bool GameCharacter::isInSleepingMode() const { return m_sleeping; }

std::string GameCharacter::getCharacterName() const {
    std::string stored = getData(kCharacterNameKey);
    return stored.empty() ? m_configuredName : stored;
}

void GameCharacter::setCharacterName(const std::string& name) {
    if (!name.empty()) saveData(kCharacterNameKey, name, true);
}

bool GameCharacter::getDressupPreviewRoom(const std::string& room) {
    auto itr = m_dressupPreviewRooms.find(room);
    return itr != m_dressupPreviewRooms.end() && itr->second;
}

bool GameCharacter::hasDressupSwitchCategory(const std::string& category) {
    return m_dressupSwitchCategories.count(category) > 0;
}

engine::Array* GameCharacter::getDressupSwitchCategories(const std::string& category) {
    engine::Array* categories = engine::Array::create();
    auto range = m_dressupSwitchCategories.equal_range(category);
    for (auto itr = range.first; itr != range.second; ++itr)
        categories->addObject(engine::String::create(itr->second));
    return categories;
}

// ---- User data, scores and notifications -----------------------------------------------------

std::string GameCharacter::getData(const std::string& key) const {
    return KZS::UserDataCloudAdapter::instance()->get(key);
}

bool GameCharacter::saveData(const std::string& key, const std::string& value, bool flag) const {
    KZS::UserDataCloudAdapter::instance()->put(key, value, flag);
    return true;
}

void GameCharacter::removeData(const std::string& key, bool flag) const {
    KZS::UserDataCloudAdapter::instance()->remove(key, flag);
}

std::string GameCharacter::loadData(const std::string& key) const { return getData(key); }

void GameCharacter::setData(const std::string& key, const std::string& value) { saveData(key, value, true); }

void GameCharacter::saveCloudInstance() const { KZS::UserDataService::instance()->save(); }

KZS::ScoreInterface* GameCharacter::findScore(const std::string& name) const {
    if (m_scores.scoreExists(name)) return m_scores.getScore(name);
    qxLog(6, kTag, "GameCharacter: no score %s", name.c_str());
    return nullptr;
}

void GameCharacter::setScoreValue(const std::string& score, int value) {
    if (KZS::ScoreInterface* found = findScore(score)) found->setValue(value);
}

int GameCharacter::getScoreValue(const std::string& score) {
    KZS::ScoreInterface* found = findScore(score);
    return found ? found->getValue() : 0;
}

void GameCharacter::postNotification(const std::string& name, engine::Dictionary* payload) const {
    KZS::NotificationData data;
    data.dictionary = payload;
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, nullptr);
}

void GameCharacter::notify(const std::string& notificationId) {
    QX_ASSERT(notificationId.size() > 0);
    if (notificationId.empty()) return;
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setString(notificationId, "notificationId");
    postNotification(notificationId, payload);
}

// ---- Needs ----------------------------------------------------------------------------------

int GameCharacter::getNeedValue(const std::string& needId) const { return m_needs.getNeedValue(needId); }

int GameCharacter::getNeedValueInPercents(const std::string& needId) const {
    return m_needs.getNeedValueInPercents(needId);
}

int GameCharacter::getNeedCapacity(const std::string& needId) const {
    return m_levels.getNeedCapacity(needId);
}

int GameCharacter::getNeedCriticalRatio(const std::string& needId) {
    return m_needs.getNeedCriticalRatio(needId);
}

float GameCharacter::getAverageNeedValueInPercents() { return m_needs.getAverageNeedValueInPercents(); }

std::string GameCharacter::getNeedWithLowestValue(const std::set<std::string>& excluded) {
    return m_needs.getNeedWithLowestValue(excluded);
}

int GameCharacter::getNeedOnGameTimeToMaxValue(const std::string& needId) {
    return m_needs.getNeedOnGameTimeToMaxValue(needId);
}

bool GameCharacter::isNeedBoostConfigurable() { return m_needs.isBoostConfigurable(); }

int GameCharacter::getNeedBoostRVMinTime() { return m_needs.getBoostRVMinTime(); }

int GameCharacter::getNeedBoostRVPercentage(int seconds) { return m_needs.getBoostRVPercentage(seconds); }

int GameCharacter::getNeedBoostRVMinTiming() { return m_needs.getBoostRVMinTiming(); }

std::list<std::string> GameCharacter::getNeedsList() { return m_needs.getNeedsList(); }

bool GameCharacter::isExcludeFromRefuseToPlay(const std::string& needId) {
    return m_needs.isExcludeFromRefuseToPlay(needId);
}

bool GameCharacter::hasNeed(const std::string& needId) { return m_needs.hasNeed(needId); }

// ---- Experience and level -------------------------------------------------------------------

void GameCharacter::setIgnoreChangeVisualState(bool hold) { m_ignoreChangeVisualState = hold; }

bool GameCharacter::getIgnoreChangeVisualState() { return m_ignoreChangeVisualState; }

void GameCharacter::tryToLevelUp() {
    m_levels.forceMoveToNextLevel();
    applyInfluence(kXp, 0);
}

int GameCharacter::getXp() { return m_levels.getXp(); }

int GameCharacter::getXpInPercents() { return m_levels.getXpInPercents(); }

int GameCharacter::getXpOfLevelInPercents(int xp, int level) {
    return m_levels.getXpOfLevelInPercents(xp, level);
}

int GameCharacter::getCurrentLevel() const { return m_levels.getCurrentLevel(); }

int GameCharacter::getVisualState() { return m_levels.getVisualState(); }

std::string GameCharacter::getAgeString() { return m_levels.getAgeString(); }

int GameCharacter::getLevelUpPoints() { return m_levels.getLevelUpPoints(); }

bool GameCharacter::boostLevel(int level) { return m_levels.boostLevel(level); }

int GameCharacter::getLevelReward(const std::string& currency) { return m_levels.getLevelReward(currency); }

bool GameCharacter::isResizableCharacter() { return m_levels.getCharacterSize() > 0.0f; }

float GameCharacter::getCharacterSize() { return m_levels.getCharacterSize(); }

int GameCharacter::getGiftMinPrize() const { return m_levels.getGiftMinPrize(); }

int GameCharacter::getGiftMaxPrize() const { return m_levels.getGiftMaxPrize(); }

int GameCharacter::getGiftPeriod() const { return m_levels.getGiftPeriod(); }

void GameCharacter::onLevelCompletion() {
    postNotification("LevelUp", nullptr);
    m_needs.updateNeedsCapacities(m_levels.getCurrentLevel());
    m_babyWants.onLevelCompletion();
}

// ---- Influences and currencies --------------------------------------------------------------

bool GameCharacter::applyInfluence(const std::string& influenceeId, int value) {
    if (influenceeId == kXp) {
        m_levels.increaseXp(value, m_ignoreChangeVisualState);
    } else if (influenceeId == kCoins || influenceeId == kGems) {
        // A currency the game data does not define takes nothing, like a need that changes nothing.
        if (!currencyFor(influenceeId)) return false;
        increaseCurrency(value, influenceeId);
    } else if (m_needs.applyInfluenceOnNeed(influenceeId, value) == 0) {
        return false;
    }
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setString(influenceeId, "influenceeId");
    payload->setString(std::to_string(value), "influenceValue");
    postNotification("ApplyInfluence", payload);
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

int GameCharacter::getClickForCoinValue() { return m_influences.getClickForCoinValue(); }

Currency* GameCharacter::currencyFor(const std::string& currency) const {
    return currency == kGems ? m_gems.get() : m_coins.get();
}

// A currency the game data does not define changes nothing, so nothing is announced.
void GameCharacter::increaseCurrency(int amount, const std::string& currency) {
    Currency* held = currencyFor(currency);
    if (!held) {
        qxLog(6, kTag, "GameCharacter::increaseCurrency: no currency %s", currency.c_str());
        return;
    }
    held->increaseValue(amount);
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setString(std::to_string(amount), "amount");
    payload->setString(currency, "currency");
    postNotification("CurrencyChanged", payload);
}

int GameCharacter::getCurrencyAmount(const std::string& currency) {
    Currency* held = currencyFor(currency);
    return held ? held->getValue() : 0;
}

std::list<std::string> GameCharacter::getCurrencyScores() {
    std::list<std::string> names;
    if (m_coins) names.push_back(kCoinsScore);
    if (m_gems) names.push_back(kGemsScore);
    return names;
}

int GameCharacter::getInAppCurrencyValue(const std::string& productId) {
    return m_inAppCurrency.getCurrencyValue(productId);
}

std::string GameCharacter::getInAppCurrencyType(const std::string& productId) {
    return m_inAppCurrency.getCurrencyType(productId);
}

bool GameCharacter::isInAppCurrencyProductExist(const std::string& productId) {
    return m_inAppCurrency.isInAppCurrencyProductExist(productId);
}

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

int GameCharacter::getAdReward() {
    if (!m_inAppCurrency.hasAdMultiplier()) return m_inAppCurrency.getAdReward();
    return m_inAppCurrency.getAdReward() * m_inAppCurrency.getAdRewardMultiplier() * getCurrentLevel();
}

int GameCharacter::getUnlockBoostLevel() { return m_inAppCurrency.getUnlockBoostLevel(); }

// ---- Tools ----------------------------------------------------------------------------------

bool GameCharacter::doesToolExists(const std::string& toolId) { return m_tools.doesToolExists(toolId); }

bool GameCharacter::isProTool(const std::string& toolId) { return m_tools.isProTool(toolId); }

int GameCharacter::getToolPrice(const std::string& toolId, int pricedSeconds) {
    return m_tools.getToolPrice(toolId, getCurrentLevel(), pricedSeconds);
}

std::string GameCharacter::getToolPriceCurrency(const std::string& toolId) {
    return m_tools.getToolPriceCurrency(toolId);
}

int GameCharacter::getToolRequiredLevel(const std::string& toolId) {
    return m_tools.getToolRequiredLevel(toolId);
}

int GameCharacter::getToolRefillTime(const std::string& toolId) { return m_tools.getToolRefillTime(toolId); }

int GameCharacter::getToolCount(const std::string& toolId) { return m_tools.getToolCount(toolId); }

void GameCharacter::increaseToolCount(const std::string& toolId) { m_tools.increaseToolCount(toolId); }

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

bool GameCharacter::isToolConsumable(const std::string& toolId) { return m_tools.isToolConsumable(toolId); }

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
    return multiplier * m_tools.getToolInfluenceOnNeed(toolId, needId);
}

int GameCharacter::getToolInfluenceOnXp(const std::string& toolId, int multiplier) {
    return multiplier * m_tools.getToolInfluenceOnXp(toolId);
}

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
    else if (!m_tools.isToolForPlot(toolId))
        createInfluence(kXp, xp);
    qxLog(kTrace, kTag, "Applying tool %s influence on XP: %d", toolId.c_str(), xp);
    const std::string awardScore = m_tools.getToolIncrementsScore(toolId);
    if (!awardScore.empty()) m_awards.incrementAwardScore(awardScore);
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setString(toolId, "toolId");
    postNotification("ConsumeTool", payload);
    postNotification(toolId + ".consume", payload);
    return true;
}

// An unknown need has nothing to refill.
bool GameCharacter::refillNeed(const std::string& needId, ConsumeMode mode, bool noExperience) {
    if (!m_needs.hasNeed(needId)) {
        qxLog(6, kTag, "GameCharacter::refillNeed: no need %s", needId.c_str());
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

// A place without tools is open from the first level.
int GameCharacter::getLocationRequiredLevel(const std::string& location) {
    const std::list<std::string> tools = m_tools.getToolsForLocation(location);
    if (tools.empty()) return 1;
    int lowest = 100000;
    for (const std::string& toolId : tools) lowest = std::min(lowest, m_tools.getToolRequiredLevel(toolId));
    return lowest;
}

// ---- Spots ----------------------------------------------------------------------------------

void GameCharacter::activateSpots() { m_spots.activateSpots(getCurrentLevel()); }

bool GameCharacter::activateSpot(const std::string& spotId) { return m_spots.activateSpot(spotId); }

void GameCharacter::reloadSpots() { m_spots.reloadSpots(); }

void GameCharacter::increaseSpotLevel(const std::string& spotId) { m_spots.increaseSpotLevel(spotId); }

void GameCharacter::decreaseSpotLevel(const std::string& spotId) { m_spots.decreaseSpotLevel(spotId); }

bool GameCharacter::isSpotActive(const std::string& spotId) { return m_spots.isSpotActive(spotId); }

bool GameCharacter::isSpotGroupActive(const std::string& group) {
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

std::string GameCharacter::getToyIdWonAtThisLevel(int level) { return m_toys.getToyIdWonAtThisLevel(level); }

int GameCharacter::getToyInfluenceOnNeed(const std::string& toyId, const std::string& needId,
                                         const std::string& kind, int count) const {
    return m_toys.getToyInfluenceOnNeed(toyId, needId, kind, count);
}

// ---- Awards and the periodic gift -------------------------------------------------------------

void GameCharacter::incrementAwardScore(const std::string& score) { m_awards.incrementAwardScore(score); }

void GameCharacter::getAwardStatus(const std::string& awardId, std::string& name, std::string& description,
                                   bool& achieved, int& progress, int& target, float& percent, bool& rewarded,
                                   int& reward) {
    m_awards.getAwardStatus(awardId, name, description, achieved, progress, target, percent, rewarded,
                            reward);
}

void GameCharacter::applyAwardRewards(const std::string& awardId) { m_awards.applyRewards(awardId); }

// Before a build there is no gift: nothing to schedule, no prize, no period running.
bool GameCharacter::scheduleGift() { return m_gift && m_gift->schedule(); }

int GameCharacter::getGiftRandomPrize() { return m_gift ? m_gift->getRandomPrize() : 0; }

int GameCharacter::getGiftRemainingTimeInSeconds() {
    return m_gift ? m_gift->getRemainingTimeInSeconds() : -1;
}

float GameCharacter::getGiftRemainingTimeInPercents() {
    return m_gift ? m_gift->getRemainingTimeInPercents() : 0.0f;
}

// ---- Service settings, external names, refusals, promotions ------------------------------------

bool GameCharacter::isDeltaDnaActive() const { return m_serviceSettings.isServiceActive(kDeltaDna); }

bool GameCharacter::applyExternalNamesFilter(std::string& text) { return m_externalNames.applyFilter(text); }

std::string GameCharacter::shouldRefuseLocationChange(const std::string& location) {
    return m_refusals.shouldRefuseLocationChange(location);
}

std::string GameCharacter::onLocationRefusalRVSuccess() { return m_refusals.locationRefusalRVSuccess(); }

std::string GameCharacter::onLocationRefusalRVFail() { return m_refusals.locationRefusalRVFail(); }

void GameCharacter::setPendingLocation(const std::string& location) {
    m_refusals.setPendingLocation(location);
}

bool GameCharacter::shouldUsePromotion(const std::string& promotion) {
    return m_promotions.shouldUsePromotion(promotion);
}

int GameCharacter::getPromotionReward(const std::string& promotion, const std::string& currency) {
    return m_promotions.getPromotionReward(promotion, currency);
}

// ---- Mood for a mini-game ------------------------------------------------------------------

// The needs a refusal to play may rest on are the ones not excluded from it; the reason
// given for a refusal weighs the same needs as the refusal itself.
GameCharacter::Mood GameCharacter::moodToPlay() const {
    Mood mood;
    float sum = 0.0f;
    for (const std::string& needId : m_needs.getNeedsList()) {
        if (m_needs.isExcludeFromRefuseToPlay(needId)) continue;
        int percent = m_needs.getNeedValueInPercents(needId);
        mood.needBelowThreshold = mood.needBelowThreshold || percent < m_miniGames.getNeedThreshold(needId);
        sum += percent;
        ++mood.countedNeeds;
    }
    mood.lowAverage = mood.countedNeeds > 0 && sum / mood.countedNeeds < m_miniGames.getMoodThreshold();
    return mood;
}

bool GameCharacter::isInTheMoodToPlay() {
    Mood mood = moodToPlay();
    return !mood.needBelowThreshold && !mood.lowAverage;
}

std::string GameCharacter::getMiniGameRefuseReason() {
    Mood mood = moodToPlay();
    if (mood.needBelowThreshold) return "Sleep";
    return mood.lowAverage ? "Need" : "Coins";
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

void GameCharacter::setMiniGameHighScore(const std::string& gameId, int score) {
    m_miniGames.setMiniGameHighScore(gameId, score);
}

int GameCharacter::getMiniGamePlayOnDialogTimeout() { return m_miniGames.getPlayOnDialogTimeout(); }

int GameCharacter::getMiniGamePoorThreshold() { return m_miniGames.getPoorThreshold(); }

int GameCharacter::getMiniGameMoodThreshold() { return m_miniGames.getMoodThreshold(); }

int GameCharacter::getMiniGamePlayOnPrice(int index) { return m_miniGames.getPlayOnPrice(index); }

std::string GameCharacter::getMiniGamePlayOnCurrency(int index) {
    return m_miniGames.getPlayOnCurrency(index);
}

int GameCharacter::getMiniGameTimesToShowPlayOnDialog() { return m_miniGames.getTimesToShowPlayOnDialog(); }

// ---- Idle animations and baby wants -----------------------------------------------------------

std::string GameCharacter::getIdleAnimation(std::string& mood) {
    return m_idleAnimations.getAnimation(static_cast<int>(getAverageNeedValueInPercents()), mood);
}

float GameCharacter::getBabyWantsPeriod(const std::string& period) { return m_babyWants.getPeriod(period); }

bool GameCharacter::isBabyWantsIntense(const std::string& period) { return m_babyWants.isIntense(period); }

int GameCharacter::getBabyWantsIntensityPercentage(const std::string& period) {
    return m_babyWants.getIntensityPercentage(period);
}

void GameCharacter::increaseBabyWantsIntensity(const std::string& period) {
    m_babyWants.increaseIntensity(period);
}

void GameCharacter::resetBabyWantsIntensity(const std::string& period) { m_babyWants.resetIntensity(period); }

bool GameCharacter::doesBabyWantsPeriodExists(const std::string& period) {
    return m_babyWants.doesPeriodExists(period);
}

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

// ---- Daily bonus and holiday ------------------------------------------------------------------

int GameCharacter::getDailyBonusDay() { return m_dailyBonus.getDay(); }

int GameCharacter::getBonusForDay(unsigned int day, const std::string& currency) {
    return m_dailyBonus.getBonusForDay(day, currency);
}

int GameCharacter::calculateDailyBonusDay() { return m_dailyBonus.calculateDay(); }

int GameCharacter::getDaysTillHoliday() { return m_holiday.getDaysTillHoliday(); }

// ---- Hints, rate-us, announcement -------------------------------------------------------------

// A location or tool with hint settings of its own uses them instead of the general ones.
int GameCharacter::getAutoHelpInitialDelay(const std::string& location) {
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

int GameCharacter::getAutoHelpToolInitialDelay(const std::string& toolId) {
    return hasOwnHints(m_autoHelpPerTool, toolId) ? m_autoHelpPerTool.getInitialDelay(toolId)
                                                  : m_autoHelp.getInitialDelay();
}

int GameCharacter::getAutoHelpToolPeriodicDelay(const std::string& toolId) {
    return hasOwnHints(m_autoHelpPerTool, toolId) ? m_autoHelpPerTool.getPeriodicDelay(toolId)
                                                  : m_autoHelp.getPeriodicDelay();
}

bool GameCharacter::hasOwnHints(const AutoHelpTable& table, const std::string& name) {
    return !name.empty() && table.doesSpecificAutoHelpExists(name);
}

bool GameCharacter::gotRateUsRequiredLevel() { return m_rateUs.gotRequiredLevel(getCurrentLevel()); }

bool GameCharacter::rateUsPlayTimeDelayExpired() { return m_rateUs.playTimeDelayExpired(getTotalPlayTime()); }

void GameCharacter::onShowRateUs() { m_rateUs.onShow(getTotalPlayTime()); }

std::string GameCharacter::getRateUsEmailSubject() { return m_rateUs.getEmailSubject(); }

std::string GameCharacter::getRateUsEmailRecipient() { return m_rateUs.getEmailRecipient(); }

bool GameCharacter::gotAnnouncmentRequiredLevel() {
    return m_announcement.gotRequiredLevel(getCurrentLevel());
}

// ---- Garden plots -----------------------------------------------------------------------------

bool GameCharacter::containsPlot(const std::string& plotId) { return m_plots.containsPlot(plotId); }

int GameCharacter::getPlotRequiredLevel(const std::string& plotId) {
    return m_plots.getRequiredLevel(plotId);
}

int GameCharacter::getPlotPrice(const std::string& plotId) { return m_plots.getPrice(plotId); }

std::string GameCharacter::getPlotPriceCurrency(const std::string& plotId) {
    return m_plots.getPriceCurrency(plotId);
}

bool GameCharacter::isPlotAvailable(const std::string& plotId) { return m_plots.isAvailable(plotId); }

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

int GameCharacter::getPlotRemainingTime(const std::string& plotId) {
    return m_plots.getPlotRemainingTime(plotId);
}

bool GameCharacter::shouldNotifyReady() { return m_plots.shouldNotifyReady(); }

bool GameCharacter::shouldNotifyDecay() { return m_plots.shouldNotifyDecay(); }

int GameCharacter::getPlotDecayRemainingTime(const std::string& plotId) {
    return m_plots.getDecayRemainingTime(plotId);
}

bool GameCharacter::plotCanDecay(const std::string& plotId) { return m_plots.plotCanDecay(plotId); }

void GameCharacter::reducePlotTime(const std::string& plotId, int percent) {
    m_plots.reducePlotTime(plotId, percent);
}

std::string GameCharacter::getToolInPlot(const std::string& plotId) { return m_plots.getPlotToolId(plotId); }

bool GameCharacter::isBoostConfigurable() { return m_plots.isBoostConfigurable(); }

int GameCharacter::getBoostRVMinTime() { return m_plots.getBoostRVMinTime(); }

int GameCharacter::getBoostRVPercentage(int seconds) { return m_plots.getBoostRVPercentage(seconds); }

// ---- Reminders ------------------------------------------------------------------------------

bool GameCharacter::scheduleNotification(const std::string& id, int seconds) const {
    return m_notifications.scheduleNotification(id, seconds, reminderParameters());
}

void GameCharacter::unscheduleNotification(const std::string& id) const {
    m_notifications.unscheduleNotification(id);
}

Notification::Parameters GameCharacter::reminderParameters() const {
    return {{kBabyNameParameter, getCharacterName()}};
}

// ---- Daily tasks ----------------------------------------------------------------------------

bool GameCharacter::gotDailyTasksRequiredLevel() { return m_dailyTasks.gotRequiredLevel(getCurrentLevel()); }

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

bool GameCharacter::hasMission(const std::string& slot) { return m_missions.findMission(slot) != nullptr; }

void GameCharacter::shuffleMissions() { m_missions.shuffleMissions(); }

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

int GameCharacter::getMissionCounterTarget(const std::string& slot) { return m_missions.getCounter(slot); }

int GameCharacter::getMissionRewardAmmount(const std::string& slot) {
    return m_missions.getRewardAmmount(slot);
}

int GameCharacter::getMissionSkipAmmount(const std::string& slot) { return m_missions.getSkipAmmount(slot); }

void GameCharacter::setMissionCounter(const std::string& slot, int value) {
    m_missions.setMissionCounter(slot, value);
}

int GameCharacter::getMissionCounter(const std::string& slot) { return m_missions.getMissionCounter(slot); }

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

void GameCharacter::setDailyMissionAwardCollected(bool collected) {
    m_missions.setDailyMissionAwardCollected(collected);
}

bool GameCharacter::isDailyMissionAwardCollected() { return m_missions.isDailyMissionAwardCollected(); }

// ---- Gift boxes -----------------------------------------------------------------------------

PlimboGift* GameCharacter::getPlimboGift(const std::string& giftId) {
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

void GameCharacter::finishCurrentOffer() { m_specialOffers.finishCurrentOffer(); }

bool GameCharacter::finishCurrentOfferIfExpired() { return m_specialOffers.finishCurrentOfferIfExpired(); }

void GameCharacter::purchaseCurrentOffer() { m_specialOffers.purchaseCurrentOffer(); }

bool GameCharacter::isAlreadyPurchased() { return m_specialOffers.isAlreadyPurchased(); }

boost::shared_ptr<Offer> GameCharacter::getCurrentOffer() { return m_specialOffers.getCurrentOffer(); }

boost::shared_ptr<Offer> GameCharacter::getInAppSpecialOffer(const std::string& productId) {
    return m_specialOffers.getInAppSpecialOffer(productId);
}

std::string GameCharacter::getCurrentSpecialOfferTrigger() {
    return m_specialOffers.getCurrentSpecialOfferTrigger();
}

std::string GameCharacter::getCurrentSpecialOfferStartTime() {
    return m_specialOffers.getCurrentSpecialOfferStartTime();
}

std::string GameCharacter::getCurrentSpecialOfferEndTime() {
    return m_specialOffers.getCurrentSpecialOfferEndTime();
}

std::string GameCharacter::getCurrentSpecialOfferImpressionSource() {
    return m_specialOffers.getCurrentSpecialOfferImpressionSource();
}

void GameCharacter::forceTriggerAndOffer(std::string& trigger, std::string& offer) {
    m_specialOffers.forceTriggerAndOffer(trigger, offer);
}
