/*
 * Plays a simulated month of the pet game on a controlled clock and checks the game against a
 * second set of books. Sessions run from comeBack() through play() to goAway(), and
 * restartAndCompare() may follow while the game is away. Each play() round cares for the pet,
 * claims prizes, tends the plot and works through tasks and missions, while the fixture records
 * the same coins, gems, play time and days in its own members. Those members outlive the
 * GameCharacter, so after a rebuild from the stores the pet must still agree with them. The
 * derived fixtures repeat the same month in other time zones.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "code/pebblimoor/GameCharacter.h"
#include "code/pebblimoor/tests/ModelTestEnvironment.h"
#include "kzs/LocalNotificationManager.h"
#include "kzs/SystemTime.h"
#include "kzs/testing/LocalTimeZone.h"
#include "kzs/testing/NotificationRecorder.h"

namespace {

using KZS::testing::NotificationRecorder;
using Values = std::map<std::string, std::string>;

const int kMinute = 60;
const int kHour = 3600;
const int kDay = 86400;
// The sample's off-game change of a need, a share of its capacity a second (empty in six hours).
const double kOffGameRate = -4.63e-05;
const char* const kPlot = "plot1";
const char* const kSeed = "TomatoSeed";
const char* const kRooms[] = {"kitchen", "bathroom", "bedroom", "dressup", "playground"};
const char* const kPlainNeeds[] = {"Hunger", "Hygiene", "Love", "Fun", "Energy"};
// The two parts of "Health" are read through their scores.
const char* const kHealthParts[] = {"HealthGeneral", "HealthDoctor"};
const char* const kTools[] = {"Milk", "Carrot",    "Spoon", "Sponge", "Soap",
                              "Pill", "SkipSleep", "Ball",  kSeed};

// What the sample's levels configure, by level number (the last entry serves every later level).
struct LevelSettings {
    int levelUpPoints;
    int hungerCapacity;
    int minPrize;
    int maxPrize;
    int giftPeriod;
};
// Indexed directly by level number, so entry 0 is an unused filler. Level 2 gives 120 points, a
// hunger capacity of 110, prizes from 20 to 200 and a gift every 7200 s. Gift periods must not
// shrink with the level, because expectConsistent() limits a running period by the current level's
// value.
const LevelSettings kLevels[] = {{},
                                 {100, 100, 10, 100, 3600},
                                 {120, 110, 20, 200, 7200},
                                 {145, 120, 30, 300, 10800},
                                 {175, 130, 40, 400, 14400},
                                 {215, 145, 50, 500, 21600}};
// Levels past the table share its last entry: level 3 reads kLevels[3], level 9 reads kLevels[5].
const LevelSettings& settingsOf(int level) { return kLevels[level < 5 ? level : 5]; }

// The daily bonus of each counted day: coins and gems; the fourth serves every later day.
const int kBonusCoins[] = {0, 50, 100, 150, 200};
// Shares its index with kBonusCoins. Entry 0 stands for no bonus due, so the first gem comes on
// the fourth counted day.
const int kBonusGems[] = {0, 0, 0, 0, 1};

// Thirty days of a player with the sample pet, an hour ahead of universal time. The pet is
// opened most mornings at 10:00 and again after lunch; a few days it is left alone, now and
// then the process is ended while the game is away and started again over the same stores.
class PetMonth : public ModelTestEnvironment {
protected:
    explicit PetMonth(const char* timeZone = "CET-1") : m_zone(timeZone) {}

    // The stores write their files through to the disk on every change; a month of them is
    // quick only in a folder kept in memory.
    void SetUp() override {
        // Copied into a string because setenv() may invalidate the pointer getenv() returned. An
        // empty string also stands for an unset variable, and TearDown() then removes it again.
        m_previousTemporary = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
        // Has to come before the base SetUp(), so that what it creates under TMPDIR lands in
        // memory. Where /dev/shm is missing or not writable, the usual folder stays in use.
        if (access("/dev/shm", W_OK) == 0) setenv("TMPDIR", "/dev/shm", 1);
        ModelTestEnvironment::SetUp();
        // The reminder manager is shared by the whole test program, so reminders of an earlier
        // test are dropped first. The step after it moves forward only: at 13:00 local it advances
        // (10 - 13 + 24) % 24 = 21 hours, and at 10:00 it advances none.
        LocalNotificationManager::sharedManager()->reset();
        // The first morning, at 10:00 local time.
        advance((10 - localHourOf(now()) + 24) % 24 * kHour);
        startProcess();
    }

    void TearDown() override {
        // The character goes before the environment it was built in, and the variable is restored
        // only after the base has finished with its folder.
        m_character.reset();
        forgetPendingReminders();
        ModelTestEnvironment::TearDown();
        if (m_previousTemporary.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", m_previousTemporary.c_str(), 1);
    }

    void startProcess() {
        m_character = std::make_unique<GameCharacter>();
        ASSERT_TRUE(m_character->build(sampleConfiguration()));
        // Makes the next comeBack() go through the launch path instead of the foreground one.
        m_launched = false;
    }

    // The process ends while the game is away; the stores keep only what reached the documents
    // folder, and the system keeps the reminders already handed to it.
    void restartProcess() {
        // The order matters: the old character is gone before the stores are reloaded, and the new
        // one is built last, so it can know only what the reload returned. The two stores are
        // singletons that survive the character within one test program, hence the explicit
        // reload. The clock does not move here.
        m_character.reset();
        KZS::UserDataCloudAdapter::instance()->reload();
        KZS::UserDataService::instance()->reload();
        loadGameData(sampleGameData());
        startProcess();
    }

    GameCharacter& pet() { return *m_character; }

    static std::time_t now() { return KZS::SystemTime::secondsSinceEpoch(); }
    static int localHourOf(std::time_t time) {
        // The hour follows the process time zone, which the fixture's constructor has set through
        // m_zone before SetUp() runs.
        std::tm local{};
        localtime_r(&time, &local);
        return local.tm_hour;
    }
    static bool inReminderHours(std::time_t time) {
        int hour = localHourOf(time);
        // Both ends are inclusive by hour, so the window runs from 9:00:00 to 20:59:59.
        return hour >= 9 && hour <= 20;
    }
    static const std::map<std::string, LocalNotificationManager::Reminder>& pendingReminders() {
        return LocalNotificationManager::sharedManager()->pending();
    }

    // ---- Sessions ---------------------------------------------------------------------------

    void comeBack() {
        // Only the first return after startProcess() is a launch. The checks below rely on this
        // call having settled the time away and taken the reminders back.
        if (m_launched) {
            pet().applicationWillEnterForeground();
        } else {
            pet().applicationDidFinishLaunching();
            m_launched = true;
        }
        // Play time is measured from here to the next goAway(). A video in between does not move
        // this mark.
        m_sessionStart = now();
        expectNeedsDroppedWhileAway();
        expectTasksOfANewDayOpen();
        expectTasksKeptOverTheRestart();
        // The message reads begin() of the map, which is valid because the stream is evaluated
        // only when the check fails, that is when the map has an entry.
        EXPECT_TRUE(pendingReminders().empty())
            << "every reminder is taken back on return: " << pendingReminders().begin()->first;
        expectConsistent("on return");
    }

    // The video sends the game to the background for a while; the session goes on.
    void watchRewardedVideo() {
        // Must be set before the background call, which otherwise ends the session and schedules
        // reminders.
        pet().setIgnoreEnteringBackground();
        pet().applicationDidEnterBackground();
        EXPECT_TRUE(pendingReminders().empty()) << "nothing is scheduled for a video";
        // These 40 s stay inside the session: m_sessionStart is untouched, so goAway() expects
        // them in the total play time.
        advance(40);
        pet().applicationWillEnterForeground();
    }

    void goAway() {
        // Added before the background call, since the pet's own total is compared with it right
        // after. Both are whole seconds and must match exactly.
        m_playSeconds += static_cast<int>(now() - m_sessionStart);
        pet().applicationDidEnterBackground();
        EXPECT_EQ(pet().getTotalPlayTime(), m_playSeconds);
        expectRemindersOfTheBackground();
        m_needsWhenAway.clear();
        // Read after the background call, which settles the needs and draws the random one. Taken
        // earlier, these values would not be the starting point of the drop that comeBack()
        // checks.
        for (const char* need : kPlainNeeds) m_needsWhenAway[need] = pet().getNeedValue(need);
        m_asleepWhenAway = pet().isInSleepingMode();
        m_drawnWhenAway = pet().getData("randomNeed");
        m_awayAt = now();
    }

    // Away, the needs only drop: awake, the need drawn at the background at the off-game rate
    // and the others at half of it; energy rises in sleep and is topped up to its semi-refill level.
    void expectNeedsDroppedWhileAway() {
        // Before the first goAway() this span is meaningless, but then m_needsWhenAway is empty
        // and the loop checks nothing.
        const long away = now() - m_awayAt;
        for (const auto& [need, before] : m_needsWhenAway) {
            const int after = pet().getNeedValue(need);
            if (need != "Energy") {
                EXPECT_LE(after, before) << need << " while away";
                // In sleep only the direction of the change is checked for these needs, not its
                // size.
                if (m_asleepWhenAway) continue;
                const double factor = need == m_drawnWhenAway ? 1.0 : 0.5;
                // For a capacity of 100 and 12600 s away, the drawn need drops by 58 (58.3 cut
                // toward zero) and the others by 29. From 80 they end near 22 and 51. The result
                // stops at 0, and the tolerance of 1 absorbs rounding.
                const int drop = static_cast<int>(kOffGameRate * pet().getNeedCapacity(need) * away * factor);
                EXPECT_NEAR(after, std::max(0, before + drop), 1) << need << " after " << away << " s away";
            } else if (m_asleepWhenAway) {
                EXPECT_GE(after, before) << "energy while asleep";
            } else {
                // Only a lower bound: with a capacity of 100, energy that left at 80 must still be
                // at least 30, while energy that left at 20 must not have dropped below 20.
                EXPECT_GE(after, std::min(before, pet().getNeedCapacity(need) * 30 / 100))
                    << "energy while away";
            }
        }
        // A later return without a goAway() before it then has nothing stale to compare with.
        m_needsWhenAway.clear();
    }

    // Plays for about the given span in steps of a few minutes, caring for the pet as it goes.
    void play(int seconds) {
        const int step = 5 * kMinute;
        // Whole steps are always played, so the span is rounded up: play(9 * kMinute) and play(6 *
        // kMinute) both take 10 minutes, and play(12 * kMinute) takes 15.
        for (int played = 0; played < seconds; played += step) {
            careFor();
            advance(step);
            // Checked after each step, so a growing plot is seen at 300 s, ripe from 600 s and
            // wilted from 1800 s, before the next careFor() may clear it.
            expectPlotStage();
        }
        // Settles what the last round left pending, so that level, points and announcements agree
        // when they are checked. A level gained here is picked up by noteLevelUps() in the next
        // round.
        pet().applyAllInfluences();
        expectConsistent("after play");
    }

    void careFor() {
        // The order of the round matters. Prizes come first so that their coins can pay for food
        // and seeds; influences are applied before level-ups are counted; mission slots are filled
        // after the tools were used, so a new mission starts counting in the next round; offers
        // come last because they use up the level-up flag.
        claimDailyBonus();
        claimGift();
        if (wants("Hunger")) feed();
        if (wants("Hygiene")) use("Sponge", "bathroom");
        if (wants("Love")) use("Spoon", "kitchen");
        if (wants("Fun") && pet().isInTheMoodToPlay()) use("Ball", "playground");
        pet().applyAllInfluences();
        noteLevelUps();
        tendThePlot();
        doDailyTasks();
        fillMissionSlots();
        offerSpecials();
    }

    // ---- Care -------------------------------------------------------------------------------

    bool wants(const std::string& need) { return pet().getNeedValueInPercents(need) < 75; }

    void feed() {
        if (pet().getToolCount("Milk") == 0) {
            int price = pet().getToolPrice("Milk", 0);
            // When the coins do not suffice, the pet simply stays hungry this round, which keeps
            // the balance from going below zero.
            if (pet().getCurrencyAmount("Coins") >= price) {
                ASSERT_TRUE(pet().buyTool("Milk", 0));
                // buyTool() charges the pet itself, so only the fixture's own count is adjusted.
                // Going through grant() would charge the pet twice.
                m_coins -= price;
            }
        }
        if (pet().getToolCount("Milk") > 0) use("Milk", "kitchen");
    }

    void use(const std::string& tool, const std::string& room) {
        // A refused tool counts for neither missions nor tasks.
        if (!pet().consumeTool(tool, ConsumeNeedImmediateXpDeferred, 1)) return;
        countForMissions(tool);
        if (pet().gotDailyTasksRequiredLevel()) recordTask(room, tool);
    }

    void claimDailyBonus() {
        // Asked on every round, because the same call must give the bonus day once and 0 for the
        // rest of the local day.
        int day = pet().calculateDailyBonusDay();
        const int today = localDayNumber();
        if (today == m_lastBonusDay) {
            EXPECT_EQ(day, 0) << "the bonus is counted once a day";
            return;
        }
        // A run of days climbs to 4 and stays there; a missed day starts again at 1. Days 0 to 5
        // give 1, 2, 3, 4, 4, 4, day 6 is skipped, and day 7 gives 1.
        int expected = today == m_lastBonusDay + 1 ? std::min(m_bonusDay + 1, 4) : 1;
        EXPECT_EQ(day, expected) << "on day " << today;
        m_lastBonusDay = today;
        m_bonusDay = day;
        grant(pet().getBonusForDay(day, "Coins"), "Coins");
        grant(pet().getBonusForDay(day, "Gems"), "Gems");
        EXPECT_EQ(pet().getBonusForDay(day, "Coins"), kBonusCoins[expected]);
        EXPECT_EQ(pet().getBonusForDay(day, "Gems"), kBonusGems[expected]);
    }

    void claimGift() {
        if (pet().getGiftRemainingTimeInSeconds() != 0) return;
        int prize = pet().getGiftRandomPrize();
        // The prize range and the new period belong to the level at the moment of claiming, so
        // both are read from the same entry.
        const LevelSettings& level = settingsOf(pet().getCurrentLevel());
        EXPECT_GE(prize, level.minPrize);
        EXPECT_LE(prize, level.maxPrize);
        grant(prize, "Coins");
        EXPECT_TRUE(pet().scheduleGift());
        // Exact, because the clock does not move between scheduling and reading.
        EXPECT_EQ(pet().getGiftRemainingTimeInSeconds(), level.giftPeriod);
        ++m_giftsClaimed;
    }

    // Changes the pet's balance and the fixture's count together. A negative amount is a payment,
    // as for the plot. Every currency other than "Gems" is booked as coins.
    void grant(int amount, const std::string& currency) {
        if (amount == 0) return;
        pet().increaseCurrency(amount, currency);
        (currency == "Gems" ? m_gems : m_coins) += amount;
    }

    void noteLevelUps() {
        // Compares the announcements so far with those already noted, so a level gained since the
        // last round sets the flag for this one and is not reported again.
        m_levelUpSeen = static_cast<int>(m_levelUps.count("LevelUp")) > m_levelUpsNoted;
        m_levelUpsNoted = static_cast<int>(m_levelUps.count("LevelUp"));
    }

    // ---- Garden -----------------------------------------------------------------------------

    // From level 2 the plot is bought once; a seed is planted whenever it is empty, a ripe crop
    // sold and a wilted one cleared.
    void tendThePlot() {
        if (pet().getCurrentLevel() < pet().getPlotRequiredLevel(kPlot)) return;
        if (!pet().isPlotAvailable(kPlot)) {
            int price = pet().getPlotPrice(kPlot);
            if (pet().getCurrencyAmount(pet().getPlotPriceCurrency(kPlot)) < price) return;
            // The price is taken here by hand and in both books, since makePlotAvailable() only
            // opens the plot.
            grant(-price, pet().getPlotPriceCurrency(kPlot));
            pet().makePlotAvailable(kPlot);
        }
        int stage = pet().getPlotProgressStage(kPlot);
        if (stage == 100) {
            // The price is credited before the plot is cleared. With m_plantedAt back at 0, a new
            // seed goes in during the same visit.
            grant(pet().getToolPlotOutComePrice(kSeed), pet().getToolPlotOutComeCurrency(kSeed));
            pet().clearPlot(kPlot);
            m_plantedAt = 0;
            ++m_harvests;
        } else if (stage == 1000) {
            pet().clearPlot(kPlot);
            m_plantedAt = 0;
        }
        if (m_plantedAt == 0) plant();
    }

    void plant() {
        if (pet().getToolCount(kSeed) == 0) {
            int price = pet().getToolPrice(kSeed, 0);
            // When the seed is too dear, m_plantedAt stays 0 and the next round tries again. The
            // price is booked against m_coins, so the seed has to be sold for coins.
            if (pet().getCurrencyAmount(pet().getToolPriceCurrency(kSeed)) < price) return;
            ASSERT_TRUE(pet().buyTool(kSeed, 0));
            m_coins -= price;
        }
        // The seed leaves the inventory first, then the plot is told which seed it holds, and only
        // then is it activated. The growing time counts from that activation, with the clock
        // standing still throughout.
        ASSERT_TRUE(pet().consumeTool(kSeed, ConsumeNeedImmediateXpDeferred, 1));
        pet().plotVisited(kPlot, kSeed);
        pet().activatePlot(kPlot);
        m_plantedAt = now();
        EXPECT_EQ(pet().getToolInPlot(kPlot), kSeed);
    }

    // A seed grows for 600 s in three stages, is ripe for 1200 s and then wilts.
    void expectPlotStage() {
        if (m_plantedAt == 0) return;
        long grown = now() - m_plantedAt;
        // Integer division gives the stages: 450 s is stage 2 with 150 s left. At exactly 600 s
        // the crop is ripe (100), and at exactly 1800 s it has wilted (1000).
        int expected = grown < 600 ? static_cast<int>(grown / 200) : grown < 1800 ? 100 : 1000;
        EXPECT_EQ(pet().getPlotProgressStage(kPlot), expected) << grown << " s after planting";
        if (grown < 600) {
            EXPECT_EQ(pet().getPlotRemainingTime(kPlot), 600 - grown);
        }
    }

    // ---- Daily tasks and missions -----------------------------------------------------------

    void doDailyTasks() {
        if (!pet().gotDailyTasksRequiredLevel()) return;
        // These two rooms have no tool in the care round. Kitchen, bathroom and playground are
        // recorded by use(), so all five rooms can be completed. Repeating a finished room must
        // have no effect.
        recordTask("bedroom", "");
        recordTask("dressup", "Hat");
    }

    void recordTask(const std::string& room, const std::string& item) {
        // Both states are read before the update, since the reward is paid only on the step from
        // "not all done" to "all done". Without this, every later call on the same day would pay
        // again.
        bool wasAllDone = pet().isAllDailyTasksCompleted();
        bool wasDone = pet().isDailyTaskCompleted(room);
        bool justDone = pet().updateDailyTasks(room, item);
        EXPECT_FALSE(justDone && wasDone) << room << " completes once a day";
        EXPECT_EQ(pet().isDailyTaskCompleted(room), wasDone || justDone) << room;
        if (!wasAllDone && pet().isAllDailyTasksCompleted()) {
            EXPECT_NE(m_lastTasksRewardDay, localDayNumber()) << "all tasks complete once a day";
            m_lastTasksRewardDay = localDayNumber();
            grant(pet().getDailyTasksReward("Coins"), "Coins");
            grant(pet().getDailyTasksReward("Gems"), "Gems");
        }
    }

    void expectTasksOfANewDayOpen() {
        const bool newDay = localDayNumber() != m_lastSessionDay;
        // Noted even when the level is still too low for tasks, so that the first return of each
        // local day is judged once.
        m_lastSessionDay = localDayNumber();
        if (!newDay || !pet().gotDailyTasksRequiredLevel()) return;
        for (const char* room : kRooms)
            EXPECT_FALSE(pet().isDailyTaskCompleted(room)) << "a new day opens " << room;
    }

    std::vector<std::string> missionSlots() {
        std::vector<std::string> slots;
        // The number of slots depends on the level, so the names are built anew on each call:
        // "mission1", "mission2" and so on.
        for (int n = 1; n <= pet().getNumberOfMissionPerLevel(); ++n)
            slots.push_back("mission" + std::to_string(n));
        return slots;
    }

    void fillMissionSlots() {
        if (!pet().shouldShowMissionStack()) return;
        for (const std::string& slot : missionSlots())
            if (!pet().hasMission(slot)) pet().createMission(slot);
    }

    // A mission of the used tool moves one step; a finished one pays and frees its slot.
    void countForMissions(const std::string& tool) {
        if (!pet().shouldShowMissionStack()) return;
        for (const std::string& slot : missionSlots()) {
            // One use moves every slot whose mission asks for this tool, not just the first.
            if (!pet().hasMission(slot) || pet().getMissionTool(slot) != tool) continue;
            int counter = pet().getMissionCounter(slot) + 1;
            int target = pet().getMissionCounterTarget(slot);
            ASSERT_GT(target, 0) << slot;
            pet().setMissionCounter(slot, counter);
            EXPECT_EQ(pet().getMissionCounter(slot), counter) << slot;
            if (counter < target) continue;
            // The reward is read before deleteMission() frees the slot. With a target of 3, the
            // uses store 1, 2 and 3, and the third pays and deletes, so between rounds a stored
            // counter stays below its target.
            grant(pet().getMissionRewardAmmount(slot), pet().getMissionRewardType(slot));
            pet().deleteMission(slot);
            EXPECT_FALSE(pet().hasMission(slot));
            ++m_missionsDone;
        }
    }

    // ---- Special offers ---------------------------------------------------------------------

    void offerSpecials() {
        pet().finishCurrentOfferIfExpired();
        // Called for its effect on the current offer, so the answer is ignored. It follows the
        // expiry step, which clears the way for a new offer.
        pet().shouldShowOfferButton(m_levelUpSeen);
        m_levelUpSeen = false;
        if (!pet().getCurrentOffer()) return;
        // Counts rounds in which an offer is running, so one long offer adds many.
        ++m_offerSessions;
        int remaining = pet().getCurrentOfferRemainingSeconds();
        EXPECT_GE(remaining, 0);
        EXPECT_LE(remaining, 60 * kHour) << "no offer window is longer than the weekend's";
        EXPECT_LT(pet().getCurrentSpecialOfferStartTime(), pet().getCurrentSpecialOfferEndTime());
    }

    // ---- Checks -----------------------------------------------------------------------------

    int localDayNumber() const {
        boost::posix_time::ptime local = KZS::SystemTime::localTime();
        // A running count of days, so consecutive dates differ by one across month ends too. It
        // follows the local date, not the universal one.
        return static_cast<int>(local.date().day_number());
    }

    void expectConsistent(const std::string& when) {
        SCOPED_TRACE(when);
        const int level = pet().getCurrentLevel();
        const LevelSettings& settings = settingsOf(level);
        EXPECT_GE(level, 1);
        EXPECT_EQ(pet().getLevelUpPoints(), settings.levelUpPoints) << "level " << level;
        EXPECT_GE(pet().getXp(), 0);
        EXPECT_LT(pet().getXp(), settings.levelUpPoints) << "a full bar moves on to the next level";
        EXPECT_EQ(pet().getNeedCapacity("Hunger"), settings.hungerCapacity);
        // The recorder lives as long as the fixture, so the count covers the whole month across
        // restarts: level 3 means two announcements.
        EXPECT_EQ(static_cast<int>(m_levelUps.count("LevelUp")), level - 1) << "one announcement a level";

        for (const char* need : kPlainNeeds) {
            EXPECT_GE(pet().getNeedValue(need), 0) << need;
            EXPECT_LE(pet().getNeedValue(need), pet().getNeedCapacity(need)) << need;
        }
        for (const char* part : kHealthParts) {
            EXPECT_GE(pet().getScoreValue(part), 0) << part;
            EXPECT_LE(pet().getScoreValue(part), pet().getNeedCapacity(part)) << part;
        }
        for (const std::string& need : pet().getNeedsList()) {
            EXPECT_GE(pet().getNeedValueInPercents(need), 0) << need;
            EXPECT_LE(pet().getNeedValueInPercents(need), 100) << need;
        }

        // The balance is checked in two independent ways: against what the fixture booked, and
        // against the opening amount plus all announced changes. A change that skipped its
        // announcement fails only the second.
        EXPECT_EQ(pet().getCurrencyAmount("Coins"), m_coins);
        EXPECT_EQ(pet().getCurrencyAmount("Gems"), m_gems);
        EXPECT_EQ(pet().getCurrencyAmount("Coins"), 500 + announcedChange("Coins"))
            << "every change is announced";
        EXPECT_EQ(pet().getCurrencyAmount("Gems"), 10 + announcedChange("Gems"));
        EXPECT_GE(m_coins, 0);

        // Until the first bonus is claimed, 0 is allowed, since the first comeBack() checks before
        // any claim.
        EXPECT_GE(pet().getDailyBonusDay(), m_bonusDay == 0 ? 0 : 1);
        EXPECT_LE(pet().getDailyBonusDay(), 4);
        int gift = pet().getGiftRemainingTimeInSeconds();
        EXPECT_GE(gift, 0);
        EXPECT_LE(gift, settings.giftPeriod) << "a period started at a lower level is never longer";

        for (const std::string& slot : missionSlots()) {
            if (!pet().hasMission(slot)) continue;
            EXPECT_GE(pet().getMissionCounter(slot), 0) << slot;
            EXPECT_LT(pet().getMissionCounter(slot), pet().getMissionCounterTarget(slot)) << slot;
        }
    }

    int announcedChange(const std::string& currency) const {
        int sum = 0;
        // Amounts are posted as text with their sign, so purchases lower the sum.
        for (const auto& post : m_currencyChanges.posts())
            if (post.value("currency") == currency) sum += std::stoi(post.value("amount"));
        return sum;
    }

    // Going away hands the system one reminder (with its repeats): the first of the needs',
    // the garden's, the gift's and the automatic ones, in that order, that falls within the
    // day's hours.
    void expectRemindersOfTheBackground() {
        const auto& pending = pendingReminders();
        const std::time_t away = now();
        // Adds 1 when the game leaves outside the reminder hours, which liveAMonth() later counts.
        m_lateEvenings += !inReminderHours(away);
        const std::string expected = firstReminderOfTheBackground(away);
        // Stops here when the reminder is missing, because at() below would throw.
        ASSERT_EQ(pending.count(expected), 1u) << expected;
        // Repeats share the first reminder's name as a prefix, as "MissYou2" does with "MissYou".
        // Any other name means a second kind was scheduled.
        for (const auto& reminder : pending)
            EXPECT_EQ(reminder.first.rfind(expected, 0), 0u) << reminder.first << " beside " << expected;
        const LocalNotificationManager::Reminder& reminder = pending.at(expected);
        EXPECT_GE(reminder.time, away);
        EXPECT_TRUE(inReminderHours(reminder.time)) << expected << " outside the day's hours";
        EXPECT_EQ(reminder.extras.at("scene"), "Ondi");

        if (expected == "SundayVisit") {
            std::tm local{};
            localtime_r(&reminder.time, &local);
            EXPECT_EQ(local.tm_wday, 0);
            EXPECT_EQ(local.tm_hour, 11);
            EXPECT_GT(reminder.time, away + kDay) << "at least two days without play";
            EXPECT_EQ(reminder.text, "It is Sunday: come and play with " + pet().getCharacterName());
        } else if (expected == "MissYou") {
            EXPECT_EQ(reminder.time, away + 3 * kDay);
            EXPECT_EQ(pending.at("MissYou2").time, away + 11 * kDay);
        } else if (expected == "GiftReady") {
            EXPECT_EQ(reminder.time, away + pet().getGiftRemainingTimeInSeconds());
        } else if (expected == "GardenNeeded") {
            EXPECT_EQ(reminder.time, m_plantedAt + 600);
        }
    }

    std::string firstReminderOfTheBackground(std::time_t away) {
        // Read after the background call, which leaves the name of a need's reminder in one of
        // these two entries. A name found here wins over all the later kinds.
        for (const char* noted : {"scheduledNeed", "scheduledMaxNeed"}) {
            const std::string needReminder = pet().getData(noted);
            if (!needReminder.empty()) return needReminder;
        }
        const bool growing = m_plantedAt != 0 && pet().getPlotRemainingTime(kPlot) > 0;
        if (growing && inReminderHours(m_plantedAt + 600)) return "GardenNeeded";
        const int gift = pet().getGiftRemainingTimeInSeconds();
        // A gift that is ready (0 s) needs no reminder. Leaving at 21:40 with two hours to go
        // would fall at 23:40, so the choice passes on to "SundayVisit".
        if (gift >= 1 && inReminderHours(away + gift)) return "GiftReady";
        return inReminderHours(away) ? "MissYou" : "SundayVisit";
    }

    // Everything the player would see again after a restart.
    Values snapshot() {
        Values values;
        // Everything is kept as text so that numbers, flags and names fit one map; a flag becomes
        // "0" or "1".
        auto put = [&values](const std::string& key, const auto& value) {
            values[key] = std::to_string(value);
        };
        for (const std::string& need : pet().getNeedsList()) put("need " + need, pet().getNeedValue(need));
        for (const char* part : kHealthParts) put(std::string("need ") + part, pet().getScoreValue(part));
        for (const char* tool : kTools) put(std::string("tool ") + tool, pet().getToolCount(tool));
        put("level", pet().getCurrentLevel());
        put("xp", pet().getXp());
        put("coins", pet().getCurrencyAmount("Coins"));
        put("gems", pet().getCurrencyAmount("Gems"));
        put("play time", pet().getTotalPlayTime());
        put("bonus day", pet().getDailyBonusDay());
        put("gift", pet().getGiftRemainingTimeInSeconds());
        put("sleeping", pet().isInSleepingMode());
        values["name"] = pet().getCharacterName();
        put("plot available", pet().isPlotAvailable(kPlot));
        put("plot stage", pet().getPlotProgressStage(kPlot));
        put("plot remaining", pet().getPlotRemainingTime(kPlot));
        values["plot seed"] = pet().getToolInPlot(kPlot);
        put("mission slots", pet().getNumberOfMissionPerLevel());
        for (const std::string& slot : missionSlots()) {
            put(slot, pet().hasMission(slot));
            // An empty slot has no details to read, so only its absence is recorded.
            if (!pet().hasMission(slot)) continue;
            values[slot + " type"] = pet().getMissionType(slot);
            values[slot + " tool"] = pet().getMissionTool(slot);
            values[slot + " text"] = pet().getMissionTextDescription(slot);
            put(slot + " counter", pet().getMissionCounter(slot));
            put(slot + " target", pet().getMissionCounterTarget(slot));
            put(slot + " reward", pet().getMissionRewardAmmount(slot));
        }
        values["offer trigger"] = pet().getCurrentSpecialOfferTrigger();
        values["offer start"] = pet().getCurrentSpecialOfferStartTime();
        values["offer end"] = pet().getCurrentSpecialOfferEndTime();
        values["offer reminder"] = pet().getCurrentOfferNotificationId();
        for (const char* key : {"randomNeed", "scheduledNeed", "GardenNeeded", "DT_LastTime"})
            values[std::string("data ") + key] = pet().getData(key);
        return values;
    }

    Values tasks() {
        Values values;
        for (const char* room : kRooms) values[room] = std::to_string(pet().isDailyTaskCompleted(room));
        return values;
    }

    // The daily tasks are read when the game starts.
    void expectTasksKeptOverTheRestart() {
        if (m_tasksBeforeRestart.empty()) return;
        // The restart after a day's last session is followed by a new morning, when the tasks open
        // afresh; the saved values are then dropped without comparison. The midday restart is
        // compared.
        if (localDayNumber() == m_dayOfRestart) {
            EXPECT_EQ(tasks(), m_tasksBeforeRestart);
        }
        m_tasksBeforeRestart.clear();
    }

    void restartAndCompare() {
        // Call this only while the game is away. The clock must stand still between the two
        // snapshots, because the gift's and plot's remaining times are among the values.
        const Values before = snapshot();
        // Kept apart from the snapshot, as the tasks become readable only at the launch in
        // comeBack().
        m_tasksBeforeRestart = tasks();
        m_dayOfRestart = localDayNumber();
        restartProcess();
        const Values after = snapshot();
        for (const auto& value : before)
            EXPECT_EQ(after.count(value.first) ? after.at(value.first) : "<missing>", value.second)
                << value.first << " after a restart";
        ++m_restarts;
    }

    void liveAMonth() {
        // Single days and one pair, so that the bonus run breaks and long absences occur,
        // including one begun asleep on day 12.
        const std::set<int> daysAway = {6, 13, 14, 22};
        pet().setCharacterName("Pebble");
        for (int day = 0; day < 30; ++day) {
            SCOPED_TRACE("day " + std::to_string(day));
            // All times of the day are measured from here. A usual day plays from 10:00 to 10:20,
            // returns at 13:50 and ends at 14:05 local time.
            const std::time_t morning = now();
            if (!daysAway.count(day)) {
                comeBack();
                // The sleep begun on an evening ends only after comeBack() has checked what it did
                // to the needs.
                if (pet().isInSleepingMode()) pet().setSleepingMode(false);
                play(9 * kMinute);
                if (day % 3 == 1) watchRewardedVideo();
                play(6 * kMinute);
                goAway();
                if (day % 5 == 2) restartAndCompare();
                advance(3 * kHour + 30 * kMinute);

                comeBack();
                play(12 * kMinute);
                if (day % 4 == 3) {
                    // Termination right after the background changes nothing more.
                    goAway();
                    pet().applicationDidEnterBackground();
                    EXPECT_EQ(pet().getTotalPlayTime(), m_playSeconds);
                    advance(5 * kMinute);
                    comeBack();
                }
                if (day % 7 == 5) {
                    // A late look: nothing may go out at this hour.
                    goAway();
                    // Moves to 21:30 however long the day's sessions took; the next goAway() then
                    // falls at 21:40, outside the reminder hours.
                    advance(static_cast<int>(morning + 11 * kHour + 30 * kMinute - now()));
                    comeBack();
                    play(6 * kMinute);
                }
                if (day % 3 == 0) pet().setSleepingMode(true);
                goAway();
                if (day % 5 == 4) restartAndCompare();
            }
            // Steps to exactly 24 hours after this morning, on skipped days as well. The day's
            // sessions must therefore fit into less than a day.
            advance(static_cast<int>(morning + kDay - now()));
        }
        comeBack();
        play(6 * kMinute);
        goAway();
        restartAndCompare();

        // The month went through the features at all.
        EXPECT_GE(pet().getCurrentLevel(), 3);
        EXPECT_GE(m_giftsClaimed, 20);
        EXPECT_GE(m_harvests, 5);
        EXPECT_GE(m_missionsDone, 3);
        EXPECT_GE(m_offerSessions, 1);
        // Eleven restarts happen: five at midday (day 22 is skipped), five after the last session
        // (day 14 is skipped) and one at the end.
        EXPECT_GE(m_restarts, 10);
        // The late looks on days 5, 12, 19 and 26.
        EXPECT_GE(m_lateEvenings, 4);
    }

    // The recorders belong to the fixture and not to the character, so a restart loses none of the
    // month's announcements.
    NotificationRecorder m_levelUps{"LevelUp"};
    NotificationRecorder m_currencyChanges{"CurrencyChanged"};
    KZS::testing::LocalTimeZone m_zone;
    std::unique_ptr<GameCharacter> m_character;
    std::string m_previousTemporary;
    std::map<std::string, int> m_needsWhenAway;
    bool m_asleepWhenAway = false;
    std::string m_drawnWhenAway;
    std::time_t m_awayAt = 0;
    bool m_launched = false;
    std::time_t m_sessionStart = 0;
    int m_playSeconds = 0;
    // Opening amounts, which must match a new player's balance in the sample configuration.
    int m_coins = 500;
    int m_gems = 10;
    // Lower than any real day number by more than one, so the first day counts neither as today
    // nor as the day after.
    int m_lastBonusDay = -10;
    int m_bonusDay = 0;
    int m_lastTasksRewardDay = -10;
    int m_lastSessionDay = -10;
    Values m_tasksBeforeRestart;
    int m_dayOfRestart = -10;
    int m_levelUpsNoted = 0;
    bool m_levelUpSeen = false;
    // Zero means that nothing is planted.
    std::time_t m_plantedAt = 0;
    int m_giftsClaimed = 0;
    int m_harvests = 0;
    int m_missionsDone = 0;
    int m_offerSessions = 0;
    int m_restarts = 0;
    int m_lateEvenings = 0;
};

TEST_F(PetMonth, ThirtyDaysOfPlayStayConsistentAcrossRestarts) { liveAMonth(); }

// Summer time starts on the tenth day (the third Sunday of April at 2:00).
class PetMonthIntoSummerTime : public PetMonth {
protected:
    // In this notation the sign is reversed, so -1 is an hour ahead of universal time. The
    // mornings stay 24 hours apart and so move from 10:00 to 11:00 local time after the change,
    // while days and reminder hours must still follow the local clock.
    PetMonthIntoSummerTime() : PetMonth("XST-1XDT,M4.3.0,M10.5.0/3") {}
};

TEST_F(PetMonthIntoSummerTime, ThirtyDaysOfPlayStayConsistentAcrossRestarts) { liveAMonth(); }

// Ten hours behind universal time, the day's sessions straddle the universal date line.
class PetMonthFarWest : public PetMonth {
protected:
    // The morning at 10:00 is 20:00 universal time, and the afternoon session from 13:50 to 14:05
    // crosses universal midnight. Counting by the universal date would open a new bonus day in the
    // middle of play.
    PetMonthFarWest() : PetMonth("XST+10") {}
};

TEST_F(PetMonthFarWest, ThirtyDaysOfPlayStayConsistentAcrossRestarts) { liveAMonth(); }

// A rewarded video sends the game to the background for a while without ending the session.
TEST_F(PetMonth, ARewardedVideoKeepsThePlayTimeBeforeIt) {
    comeBack();
    advance(10 * kMinute);
    pet().setIgnoreEnteringBackground();
    pet().applicationDidEnterBackground();
    advance(30);
    pet().applicationWillEnterForeground();
    advance(5 * kMinute);
    pet().applicationDidEnterBackground();
    // Ten minutes, the video's 30 s and five minutes make 930 s. The video itself may count or
    // not, hence the range from 900 to 930; losing the part before it would leave only about 300.
    EXPECT_GE(pet().getTotalPlayTime(), 15 * kMinute) << "the ten minutes before the video count";
    EXPECT_LE(pet().getTotalPlayTime(), 15 * kMinute + 30);
}

}  // namespace
