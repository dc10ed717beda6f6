/*
 * Builds the single root object from a configuration dictionary and carries it through the
 * application's foreground and background changes. A build resets the managers, checks that the
 * mandatory sections are there, runs a table of section builders and binds the scores; until one
 * has succeeded, the life cycle methods leave the managers alone. Coming to the foreground sets
 * m_playStart, and going to the background adds the elapsed time to a score and clears it, so that
 * one field tells whether a play session is open. Small saved values pass through getData and
 * saveData, numbers through the named scores.
 */
#include "code/pebblimoor/GameCharacter.h"

#include <algorithm>
#include <climits>

#include "app/GlobalConstants.h"
#include "app/bridges/GameLevelData.h"
#include "code/pebblimoor/AssertSource.h"
#include "common/services/QXDictionaryUtils.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "kzs/GameDataManager.h"
#include "kzs/NotificationCenter.h"
#include "kzs/NotificationData.h"
#include "kzs/ScoreInterface.h"
#include "kzs/ScoresInterface.h"
#include "kzs/SystemTime.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/UserDataService.h"
#include "kzs/diagnostics/Alert.h"
#include "kzs/diagnostics/Log.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"

namespace gc = GlobalConstants;

// Construction, the build from the model configuration, the application's life cycle and the
// root's own state (play time, sleeping mode, name, dress-up tables, user data, scores).
// The care actions are in GameCharacterCareActions.cpp, the plain forwards to the managers
// in GameCharacterForwards.cpp.

namespace {

const char* const kAssertSource = "code/pebblimoor/gameCharacter";

const char* const kTag = "QX";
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
const char* const kBabyNameParameter = "#babyName";

// The sections the "Missing attributes for" alert names, in its order.
struct NamedSection {
    const char* key;
    // Starts with a space, since the names are appended directly to "Missing attributes for".
    const char* alertName;
    bool mandatory;
};
// Sections that kBuildSteps handles but this list omits, such as RateUs or AutoHelp, may be absent
// without any report. The order here is the order of the names in the alert.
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

// Uses the same casts as the build, so a section counted as present here is one that buildSections
// will find.
bool isPresent(qxzorb::QXDictionary* configuration, const std::string& key) {
    return key == "Levels" ? levelsSection(configuration) != nullptr
                           : dictionarySection(configuration, key) != nullptr;
}

// The text goes in as an argument of "%s", so a percent sign in it is not read as a format.
void trace(const std::string& text) { qxLog(kLogTrace, kTag, "%s", text.c_str()); }

}  // namespace

// One section of the build: its key, its builder and whether its result counts.
struct GameCharacter::BuildStep {
    const char* key;
    // The table's lambdas capture nothing, so they convert to this plain function pointer and
    // receive the character as an argument.
    bool (*build)(GameCharacter& character, Section* section);
    // False for the three AutoHelp tables: they are built like the others, but a failure there
    // does not fail the whole build.
    bool resultCounts;
};

// The sections after "Levels", in build order.
const GameCharacter::BuildStep GameCharacter::kBuildSteps[] = {
    {"Tools", [](GameCharacter& c, Section* s) { return c.m_tools.build(s); }, true},
    {"Needs", [](GameCharacter& c, Section* s) { return c.m_needs.build(s, c.m_scores); }, true},
    {"Notifications", [](GameCharacter& c, Section* s) { return c.m_notifications.build(s); }, true},
    {"Spots", [](GameCharacter& c, Section* s) { return c.m_spots.build(s, c.m_scores); }, true},
    {"Plots", [](GameCharacter& c, Section* s) { return c.m_plots.build(s, c.m_scores); }, true},
    {"IdleAnimations", [](GameCharacter& c, Section* s) { return c.m_idleAnimations.build(s); }, true},
    {"BabyWants", [](GameCharacter& c, Section* s) { return c.m_babyWants.build(s); }, true},
    {"Influence", [](GameCharacter& c, Section* s) { return c.m_influences.build(s); }, true},
    {"DailyBonus", [](GameCharacter& c, Section* s) { return c.buildDailyBonus(s); }, true},
    {"MiniGames", [](GameCharacter& c, Section* s) { return c.m_miniGames.build(s, c.m_scores); }, true},
    {"InAppCurrency", [](GameCharacter& c, Section* s) { return c.m_inAppCurrency.build(s); }, true},
    {"DailyMission", [](GameCharacter& c, Section* s) { return c.m_missions.build(s); }, true},
    {"AutoHelp", [](GameCharacter& c, Section* s) { return c.m_autoHelp.build(s); }, false},
    {"AutoHelpPerLocation", [](GameCharacter& c, Section* s) { return c.m_autoHelpPerLocation.build(s); },
     false},
    {"AutoHelpPerTool", [](GameCharacter& c, Section* s) { return c.m_autoHelpPerTool.build(s); }, false},
    {"Holiday", [](GameCharacter& c, Section* s) { return c.m_holiday.build(s); }, true},
    {"RateUs", [](GameCharacter& c, Section* s) { return c.m_rateUs.build(s); }, true},
    {"Announcement", [](GameCharacter& c, Section* s) { return c.m_announcement.build(s); }, true},
    {"DailyTasks", [](GameCharacter& c, Section* s) { return c.m_dailyTasks.build(s); }, true},
    {"DressupPreviewRooms", [](GameCharacter& c, Section* s) { return c.buildDressUpRooms(s); }, true},
    {"DressupSwitchCategories",
     [](GameCharacter& c, Section* s) { return c.buildDressUpSwitchCategories(s); }, true},
    {"LootCrate", [](GameCharacter& c, Section* s) { return c.buildLootsCrate(s); }, true},
    {"ServiceSettings", [](GameCharacter& c, Section* s) { return c.buildServiceSettings(s); }, true},
    {"ExternalNames", [](GameCharacter& c, Section* s) { return c.m_externalNames.build(s); }, true},
    {"SpecialOffers", [](GameCharacter& c, Section* s) { return c.m_specialOffers.build(s); }, true},
    {"LocationRefusals", [](GameCharacter& c, Section* s) { return c.m_refusals.buildRefusals(s); }, true},
    {"Promotions", [](GameCharacter& c, Section* s) { return c.m_promotions.build(s); }, true},
};

GameCharacter* GameCharacter::instance() {
    // Created at the first call and never deleted, so the address stays valid until the process
    // ends.
    static GameCharacter* m_pThis = new GameCharacter();
    return m_pThis;
}

// Members are initialised in the order the class declares them, whatever the order of this list,
// so m_scores and m_clock have to be declared before the managers that receive them.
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
    // Only "1" means asleep; an empty or any other stored value means awake. The mode comes from
    // the saved data and not from the configuration, so init and a rebuild leave it as it is.
    m_sleeping = getData(kSleepingModeKey) == "1";
}

// ---- Building -------------------------------------------------------------------------------

bool GameCharacter::build() {
    // Handed over as a function, so that the fetch itself waits until init has run.
    return buildFetching([] { return GameLevelData::getData(kConfigurationName); });
}

bool GameCharacter::build(qxzorb::QXDictionary* configuration) {
    // The caller's dictionary takes the same path as the fetched one, with the same reset and the
    // same checks.
    return buildFetching([configuration] { return configuration; });
}

// The managers start afresh before the configuration is fetched.
bool GameCharacter::buildFetching(const std::function<qxzorb::QXDictionary*()>& fetchConfiguration) {
    trace("GameCharacter::build() -->");
    init();
    // After a failure m_built is false even if many sections were built, and the life cycle
    // methods then skip the managers altogether.
    m_built = buildConfiguration(fetchConfiguration());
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
    // The dress-up builders add entries and remove none, so the old ones have to go here.
    m_dressupPreviewRooms.clear();
    m_dressupSwitchCategories.clear();
    // The gift and the play time score stay null from here until bindScores, which runs after the
    // section builders; a builder must not rely on either.
    m_gift.reset();
    m_totalPlayTime = nullptr;
    trace("GameCharacter::init <--");
}

bool GameCharacter::buildConfiguration(qxzorb::QXDictionary* configuration) {
    trace("GameCharacter::build -->");
    // An empty dictionary counts as no configuration, which gives this one alert instead of a list
    // of all the mandatory sections.
    if (!configuration || configuration->count() == 0) {
        KZS::qx_alert_user(kConfigurationAlertTitle,
                           std::string("GameCharacter::build(): can't find configuration file ") +
                               kConfigurationName + "\n");
        return false;
    }
    // Has to come before buildSections, which hands the "Levels" pointer to its builder without a
    // null test of its own.
    if (!reportMissingSections(configuration)) return false;
    bool result = QXDictUtils::readStringFromDictionary(configuration, "gameDataDict", "CharacterName", true,
                                                        m_configuredName);
    // From here on failures are gathered with &= instead of returned at once, so the scores are
    // bound even when a section has failed, and one build can report several problems.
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
    // With only "Plots" absent there is no alert and the build goes on. With "Tools" absent as
    // well, the text reads "Missing attributes for tools plots", the optional section included.
    if (mandatoryMissing)
        KZS::qx_alert_user(kConfigurationAlertTitle, "Missing attributes for" + missing + "\n");
    return !mandatoryMissing;
}

// Every section builds, whatever the result of the ones before it.
bool GameCharacter::buildSections(qxzorb::QXDictionary* configuration) {
    // Kept out of the table because "Levels" is an array, while the table's builders take
    // dictionaries.
    bool result = m_levels.build(levelsSection(configuration), m_scores);
    for (const BuildStep& step : kBuildSteps) {
        qxzorb::QXDictionary* section = dictionarySection(configuration, step.key);
        // Only sections that reportMissingSections lets pass can be null here, so skipping one is
        // not a failure.
        if (!section) continue;
        bool built = step.build(*this, section);
        if (step.resultCounts) result &= built;
    }
    return result;
}

// Every score the root binds must be defined by the game data; only the gems may be missing.
// A missing one fails the build, where it would leave the gift or a currency null for its
// first use to dereference.
bool GameCharacter::bindScores() {
    KZS::ScoreInterface* gift = bindScore(kGiftScore);
    // The gift takes its score by reference, so a missing score has to leave m_gift null rather
    // than be dereferenced here.
    m_gift = gift ? std::make_shared<Gift>(*this, m_clock, *gift) : nullptr;
    KZS::ScoreInterface* coins = bindScore(kCoinsScore);
    m_coins = coins ? std::make_shared<Currency>(*coins) : nullptr;
    // Asks the scores directly, because bindScore would raise an alert for gems that are allowed
    // to be missing. A null m_gems makes getCurrencyScores leave them out.
    m_gems = m_scores.scoreExists(kGemsScore) ? std::make_shared<Currency>(*m_scores.getScore(kGemsScore))
                                              : nullptr;
    m_totalPlayTime = bindScore(kTotalPlayTimeScore);
    // One null pointer makes this false and so keeps m_built false. That is what lets becomeActive
    // and applicationDidEnterBackground use m_gift without a null test once they have checked
    // m_built.
    return gift && coins && m_totalPlayTime;
}

// Each missing name raises its own alert, so two missing scores give two alerts. Callers get null
// and must turn it into a failed build.
KZS::ScoreInterface* GameCharacter::bindScore(const std::string& name) {
    if (m_scores.scoreExists(name)) return m_scores.getScore(name);
    KZS::qx_alert_user(kConfigurationAlertTitle, "The game data has no score " + name + "\n");
    return nullptr;
}

bool GameCharacter::buildDailyBonus(qxzorb::QXDictionary* section) {
    // Bound here and not in bindScores, because the bonus needs its score while the sections are
    // being built. Without the score the section is not built at all, and the false answer fails
    // the whole build.
    KZS::ScoreInterface* day = bindScore(kDailyBonusScore);
    return day && m_dailyBonus.build(section, *day);
}

bool GameCharacter::buildLootsCrate(qxzorb::QXDictionary* section) { return m_giftBoxes.build(section); }

bool GameCharacter::buildServiceSettings(qxzorb::QXDictionary* section) {
    return m_serviceSettings.build(section);
}

bool GameCharacter::buildDressUpRooms(qxzorb::QXDictionary* section) {
    if (!section) return true;
    for (const std::string& room : section->keys()) {
        // Starts at false for each room, so nothing carries over from the room before. The
        // reader's result is not used: a bad value does not fail the build.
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
        // Stored in both directions, so the configuration names a pair once: with "hat" set to
        // "wig", a search for "hat" finds "wig" and one for "wig" finds "hat".
        m_dressupSwitchCategories.emplace(category, other);
        m_dressupSwitchCategories.emplace(other, category);
    }
    return true;
}

// ---- Life cycle -----------------------------------------------------------------------------

void GameCharacter::applicationDidFinishLaunching() {
    trace("GameCharacter::applicationDidFinishLaunching -->");
    // Without a successful build m_gift can be null, and becomeActive dereferences it.
    if (!m_built) return;
    trace("GameCharacter::applicationDidFinishLaunching");
    // The null prefix turns the numbered step traces off. Unlike a return to the foreground, a
    // launch posts no notification.
    becomeActive(nullptr);
    trace("GameCharacter::applicationDidFinishLaunching <--");
}

void GameCharacter::applicationWillEnterForeground() {
    trace("GameCharacter::applicationWillEnterForeground -->");
    if (!m_built) return;
    trace("GameCharacter::applicationWillEnterForeground 1");
    becomeActive("GameCharacter::applicationWillEnterForeground ");
    // Posted after becomeActive, so listeners find the session open and the needs, the gift and
    // the daily tasks already caught up.
    postNotification(gc::Notifications::ApplicationWillEnterForeground, nullptr);
    trace("GameCharacter::applicationWillEnterForeground <--");
}

// Starts a play session and catches up with the time away; with a prefix each step is traced
// with its number (2 to 6).
void GameCharacter::becomeActive(const char* stepTracePrefix) {
    // Begins at 2 because applicationWillEnterForeground has already traced step 1.
    int step = 2;
    auto stepDone = [&]() {
        if (stepTracePrefix) trace(stepTracePrefix + std::to_string(step++));
    };
    // A session an ignored background did not end (a rewarded video) goes on.
    if (m_playStart.is_not_a_date_time()) m_playStart = m_clock.getLocalTime();
    stepDone();
    // Withdraws the reminders that applicationDidEnterBackground scheduled for the time away.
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
    // Comes before the tests below, so listeners hear of the background even when the character is
    // not built, the event is ignored or the session has already ended.
    postNotification(gc::Notifications::ApplicationDidEnterBackground, nullptr);
    if (!m_built) return;
    if (m_ignoreEnteringBackground) {
        // The request covers one background only. Returning here leaves m_playStart set, so the
        // time spent away counts as play time when the session ends.
        m_ignoreEnteringBackground = false;
        return;
    }
    if (m_playStart.is_not_a_date_time()) {
        trace("GameCharacter::applicationDidEnterBackground: already in the background");
        return;
    }
    trace("GameCharacter::applicationDidEnterBackground 1");
    // Clears m_playStart, which is what makes a second call stop at the test above; it therefore
    // has to come after that test.
    addPlayTime();
    trace("GameCharacter::applicationDidEnterBackground 2");
    m_needs.applicationDidEnterBackground();
    trace("GameCharacter::applicationDidEnterBackground 3");
    m_gift->applicationDidEnterBackground();
    trace("GameCharacter::applicationDidEnterBackground 4");
    // The character's name is read at this moment, so the reminders get the one in use when the
    // player leaves.
    m_notifications.scheduleAutoNotifications(reminderParameters());
    trace("GameCharacter::applicationDidEnterBackground <--");
}

// Holds until the next applicationDidEnterBackground of a built character, which clears it.
// Setting it twice before then still skips just one background.
void GameCharacter::setIgnoreEnteringBackground() { m_ignoreEnteringBackground = true; }

// ---- Play time ------------------------------------------------------------------------------

// Play time is clamped, at 0 here and at the largest int in getTotalPlayTime: a clock set
// back would otherwise take play time away, a huge total wrap.
boost::posix_time::time_duration GameCharacter::calcElapsedPlayTime() const {
    // Subtracting a time that is not set would give a special duration and not a number of
    // seconds, so a closed session counts as 0.
    if (m_playStart.is_not_a_date_time()) return boost::posix_time::seconds(0);
    // For a session begun at 10:00 with the clock now set back to 9:30, the difference is minus 30
    // minutes and the answer 0.
    return std::max(m_clock.getLocalTime() - m_playStart, boost::posix_time::time_duration(0, 0, 0));
}

// Ends the play session.
void GameCharacter::addPlayTime() {
    QX_ASSERT_IN(kAssertSource, m_totalPlayTime);
    if (m_totalPlayTime) m_totalPlayTime->increaseValue(KZS::SystemTime::seconds(calcElapsedPlayTime()));
    // A default ptime is not_a_date_time, the mark of a closed session. It must be set after the
    // elapsed time has been read, which needs the old start; it is set even when the score is
    // missing.
    m_playStart = boost::posix_time::ptime();
}

int GameCharacter::getTotalPlayTime() {
    QX_ASSERT_IN(kAssertSource, m_totalPlayTime);
    int stored = m_totalPlayTime ? m_totalPlayTime->getValue() : 0;
    // Counts the open session without ending it. The sum is made in long long so that it cannot
    // wrap before the clamp: 2,147,483,000 stored and 1,000 seconds played give 2,147,484,000,
    // which is returned as 2,147,483,647.
    const long long total = static_cast<long long>(stored) + KZS::SystemTime::seconds(calcElapsedPlayTime());
    return static_cast<int>(std::min<long long>(total, INT_MAX));
}

void GameCharacter::resetAll(bool debug) {
    trace("GameCharacter::resetAll -->");
    m_scores.resetAllScores();
    if (debug) {
        m_awards.reset();
        // These flags go straight to UserDataService, not through saveData and its cloud adapter,
        // and one save follows the three of them.
        KZS::UserDataService* localData = KZS::UserDataService::instance();
        localData->put("debugInterstitials", "yes");
        localData->put("rvDebugActive", "true");
        localData->put("rvDebugAvailable", "true");
        localData->save();
    }
    m_levels.reset();
    // Follows m_levels.reset(), so the capacities are those of the level after the reset and not
    // of the one the player had reached.
    m_needs.updateNeedsCapacities(m_levels.getCurrentLevel());
    m_babyWants.onLevelCompletion();
    m_dailyTasks.resetTasks();
    trace("GameCharacter::resetAll <--");
}

// ---- Sleeping mode, name, dress-up ----------------------------------------------------------

void GameCharacter::setSleepingMode(bool sleeping) {
    m_sleeping = sleeping;
    // Written as "1" or "0", the form the constructor compares with at the next start.
    saveData(kSleepingModeKey, sleeping ? "1" : "0", true);
}

void GameCharacter::toggleSleepingMode() { setSleepingMode(!m_sleeping); }

bool GameCharacter::isInSleepingMode() const { return m_sleeping; }

std::string GameCharacter::getCharacterName() const {
    std::string stored = getData(kCharacterNameKey);
    return stored.empty() ? m_configuredName : stored;
}

void GameCharacter::setCharacterName(const std::string& name) {
    // An empty name is not stored, because getCharacterName reads an empty one as none saved and
    // falls back to the configured name.
    if (!name.empty()) saveData(kCharacterNameKey, name, true);
}

bool GameCharacter::getDressupPreviewRoom(const std::string& room) {
    auto itr = m_dressupPreviewRooms.find(room);
    // A room that is not configured answers the same as one set to false, and asking for it adds
    // no entry.
    return itr != m_dressupPreviewRooms.end() && itr->second;
}

bool GameCharacter::hasDressupSwitchCategory(const std::string& category) {
    return m_dressupSwitchCategories.count(category) > 0;
}

engine::Array* GameCharacter::getDressupSwitchCategories(const std::string& category) {
    engine::Array* categories = engine::Array::create();
    // For an unknown category the range is empty, and the caller gets an empty array, not null.
    auto range = m_dressupSwitchCategories.equal_range(category);
    for (auto itr = range.first; itr != range.second; ++itr)
        categories->addObject(engine::String::create(itr->second));
    return categories;
}

// ---- User data, scores and notifications ----------------------------------------------------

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

// Saves through UserDataService, not through the adapter that getData and saveData use.
void GameCharacter::saveCloudInstance() const { KZS::UserDataService::instance()->save(); }

// Looks up like bindScore but logs instead of raising an alert, as it serves names passed in by
// callers at any time. They have to handle null.
KZS::ScoreInterface* GameCharacter::findScore(const std::string& name) const {
    if (m_scores.scoreExists(name)) return m_scores.getScore(name);
    qxLog(kLogError, kTag, "GameCharacter: no score %s", name.c_str());
    return nullptr;
}

void GameCharacter::setScoreValue(const std::string& score, int value) {
    // An unknown score changes nothing; the log entry from findScore is the only sign of it.
    if (KZS::ScoreInterface* found = findScore(score)) found->setValue(value);
}

int GameCharacter::getScoreValue(const std::string& score) {
    KZS::ScoreInterface* found = findScore(score);
    // An unknown score answers 0, the same as a score that stands at 0; only the log tells them
    // apart.
    return found ? found->getValue() : 0;
}

void GameCharacter::postNotification(const std::string& name, engine::Dictionary* payload) const {
    KZS::NotificationData data;
    // May be null: the life cycle notifications carry no dictionary.
    data.dictionary = payload;
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, nullptr);
}

void GameCharacter::notify(const std::string& notificationId) {
    QX_ASSERT_IN(kAssertSource, notificationId.size() > 0);
    if (notificationId.empty()) return;
    // The id travels twice, as the notification's name and inside the payload, so a listener that
    // serves several names can read which one it got.
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setString(notificationId, "notificationId");
    postNotification(notificationId, payload);
}

std::list<std::string> GameCharacter::getCurrencyScores() {
    std::list<std::string> names;
    // Coins come before gems, and a currency whose score was not bound is left out.
    if (m_coins) names.push_back(kCoinsScore);
    if (m_gems) names.push_back(kGemsScore);
    return names;
}

// ---- Reminders ------------------------------------------------------------------------------

bool GameCharacter::scheduleNotification(const std::string& id, int seconds) const {
    return m_notifications.scheduleNotification(id, seconds, reminderParameters());
}

void GameCharacter::unscheduleNotification(const std::string& id) const {
    m_notifications.unscheduleNotification(id);
}

Notification::Parameters GameCharacter::reminderParameters() const {
    // Made anew for each request, so a changed name shows from the next reminder scheduled.
    return {{kBabyNameParameter, getCharacterName()}};
}
