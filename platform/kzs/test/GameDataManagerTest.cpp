/*
 * Drives the shared game data manager with property lists written into the documents folder of the
 * base fixture. Each test loads score and milestone definitions, changes scores, and reads back
 * values, progress, rewards or notifications. Score changes feed the milestones bound to them, and
 * a milestone's reward in turn raises another score. Because the manager is one shared object, the
 * fixture reopens its storage around each test and stops the clock at a set time. A new run of the
 * game is played by reopening the storage and loading the same definitions again, so that whatever
 * survives must have come from the stored data.
 */
#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>

#include "TempDocumentsTest.h"
#include "kzs/GameDataManager.h"
#include "kzs/MilestoneObject.h"
#include "kzs/SystemTime.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/testing/ExpectedAssertions.h"
#include "kzs/testing/NotificationRecorder.h"

namespace {

std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\"><dict>" +
           body + "</dict></plist>\n";
}

// The text in `more` goes inside the score's own dictionary, after Min, so a caller can add
// further keys such as KeepOnReset. The bounds are not checked here, which lets the faulty cases
// below build entries with Max under Min.
std::string score(const std::string& id, int initial, int max, int min, const std::string& more = "") {
    return "<key>" + id + "</key><dict><key>Initial</key><integer>" + std::to_string(initial) +
           "</integer><key>Max</key><integer>" + std::to_string(max) + "</integer><key>Min</key><integer>" +
           std::to_string(min) + "</integer>" + more + "</dict>";
}

// Built while the program starts, by calling score() above. Currency starts at 100 so that a gain,
// a reward and a reset each give a different number.
const std::string kScores =
    "<key>Scores</key><dict>" + score("Currency", 100, 1000000, 0) + score("feedingAward", 0, 1000, 0) +
    score("TotalPlayTime", 0, 2147483647, 0, "<key>KeepOnReset</key><true/>") + "</dict>";

// The one milestone needs feedingAward to reach 3 and pays 50 Currency. Both ids must be present
// in kScores, since a milestone bound to an unknown score is refused.
const std::string kMilestones =
    "<key>Milestones</key><dict><key>feeding1</key><dict>"
    "<key>Name</key><string>Little eater</string><key>Description</key><string>Feed the baby 3 times</string>"
    "<key>Score</key><string>feedingAward</string><key>Target</key><integer>3</integer>"
    "<key>Rewards</key><dict><key>Currency</key><integer>50</integer></dict></dict></dict>";

}  // namespace

class GameDataManagerTest : public TempDocumentsTest {
protected:
    // The base comes first because the documents folder has to be in place before the storage is
    // opened in it. The clock is set before the reopening too, so that nothing is stamped with the
    // real time.
    void SetUp() override {
        TempDocumentsTest::SetUp();
        KZS::SystemTime::set(boost::posix_time::time_from_string("2013-10-29 00:00:00"));
        manager.reopenStorage();
    }

    // The manager outlives the test, so its storage is opened once more after the base has
    // finished, and the real clock is given back last. Otherwise the next user of the singleton
    // would start with this test's state.
    void TearDown() override {
        TempDocumentsTest::TearDown();
        manager.reopenStorage();
        KZS::SystemTime::useRealTime();
    }

    // Writes the same file anew on each call, so a second load in a test replaces the first text.
    // The answer is the manager's own verdict, which is false as soon as one entry is refused.
    bool load(const std::string& body) {
        writeFile(documentsPath("GameData.plist"), plist(body));
        return manager.loadConfigurationFromFile(documentsPath("GameData.plist"));
    }

    // A new run of the program: the stored game data opened again and the same file loaded.
    void restart() {
        // Reopening has to come before the load, because the definitions take their stored values
        // while they are being loaded. The ASSERT below needs a function that returns void, and
        // its failure leaves only this helper, not the calling test.
        manager.reopenStorage();
        ASSERT_TRUE(load(kScores + kMilestones));
    }

    // Both helpers dereference the looked-up pointer unchecked, so the id must have been loaded
    // before. Tests that expect an entry to be absent ask scoreExists or milestoneExists instead.
    KZS::ScoreInterface& scoreOf(const std::string& id) { return *manager.scores().getScore(id); }
    KZS::Milestone& feeding() { return *manager.milestones().getMilestone("feeding1"); }

    KZS::GameDataManager& manager = *KZS::GameDataManager::sharedGameDataManager();
};

TEST_F(GameDataManagerTest, DefinesScoresWhoseValuesLastAcrossRuns) {
    ASSERT_TRUE(load(kScores + kMilestones));
    EXPECT_EQ(scoreOf("Currency").getValue(), 100);
    EXPECT_EQ(scoreOf("Currency").getMaxValue(), 1000000);
    EXPECT_FALSE(manager.scores().scoreExists("Gems"));
    scoreOf("Currency").increaseValue(25);
    scoreOf("TotalPlayTime").setValue(600);
    // The file still says Initial 100, yet the stored 100 + 25 = 125 has to win. The initial value
    // counts only where nothing is stored.
    restart();
    EXPECT_EQ(scoreOf("Currency").getValue(), 125);
    // Currency falls back to its Initial of 100, while TotalPlayTime carries KeepOnReset and stays
    // at 600.
    manager.scores().resetAllScores();
    EXPECT_EQ(scoreOf("Currency").getValue(), 100);
    EXPECT_EQ(scoreOf("TotalPlayTime").getValue(), 600);
}

TEST_F(GameDataManagerTest, FaultyEntriesAreLoggedAndLeftOut) {
    // Each body holds this valid score beside a single faulty entry, so the loop can tell that one
    // bad entry does not take its neighbours down with it.
    const std::string good = score("Currency", 0, 10, 0);
    struct Case {
        const char* what;
        std::string body;
        const char* leftOut;
    };
    const Case cases[] = {
        {"score that is no dictionary",
         "<key>Scores</key><dict>" + good + "<key>xp</key><string>1</string></dict>", "xp"},
        {"maximum below minimum", "<key>Scores</key><dict>" + good + score("xp", 0, 1, 5) + "</dict>", "xp"},
        {"initial outside the bounds", "<key>Scores</key><dict>" + good + score("xp", 50, 10, 0) + "</dict>",
         "xp"},
        {"milestone on an unknown score",
         "<key>Scores</key><dict>" + good +
             "</dict><key>Milestones</key><dict><key>m1</key><dict>"
             "<key>Score</key><string>xp</string><key>Target</key><integer>3</integer></dict></dict>",
         "m1"},
        {"milestone without a target",
         "<key>Scores</key><dict>" + good +
             "</dict><key>Milestones</key><dict><key>m1</key><dict>"
             "<key>Score</key><string>Currency</string></dict></dict>",
         "m1"},
        {"milestone with target 0",
         "<key>Scores</key><dict>" + good +
             "</dict><key>Milestones</key><dict><key>m1</key><dict>"
             "<key>Score</key><string>Currency</string><key>Target</key><integer>0</integer></dict></dict>",
         "m1"},
    };
    for (const Case& c : cases) {
        // Definitions and log lines of the previous case are dropped first. Several cases share
        // the id xp, so an old log line would otherwise satisfy the search for the new one.
        manager.clear();
        KZS::DiagnosticsRecord::instance().clear();
        // A false answer means that something was left out, not that nothing was loaded: the next
        // line finds Currency defined all the same.
        EXPECT_FALSE(load(c.body)) << c.what;
        EXPECT_TRUE(manager.scores().scoreExists("Currency")) << c.what;
        // The id in leftOut may belong to a score or to a milestone, so it is looked for among
        // both kinds.
        EXPECT_FALSE(manager.scores().scoreExists(c.leftOut)) << c.what;
        EXPECT_FALSE(manager.milestones().milestoneExists(c.leftOut)) << c.what;
        EXPECT_TRUE(KZS::DiagnosticsRecord::instance().hasLogContaining(c.leftOut)) << c.what;
    }
    // Two whole configurations that are refused: no dictionary at all, and one that has Milestones
    // but no Scores section.
    EXPECT_FALSE(manager.loadConfiguration(nullptr));
    EXPECT_FALSE(load("<key>Milestones</key><dict/>"));
}

TEST_F(GameDataManagerTest, MilestoneIsAchievedForGoodAndPaysItsRewardOnce) {
    ASSERT_TRUE(load(kScores + kMilestones));
    // The start values of -1 cannot be a real progress, so the checks below show that getProgress
    // filled in all three.
    int current = -1, target = -1;
    float percent = -1;
    EXPECT_EQ(feeding().getName(), "Little eater");
    EXPECT_EQ(feeding().getDescription(), "Feed the baby 3 times");
    EXPECT_EQ(feeding().getBoundScore(), "feedingAward");
    EXPECT_EQ(feeding().getRewardValue("Currency"), 50);
    EXPECT_EQ(feeding().getRewardValue("Gems"), 0);

    scoreOf("feedingAward").increaseValue(2);
    feeding().getProgress(current, target, percent);
    EXPECT_EQ(current, 2);
    EXPECT_EQ(target, 3);
    // The percentage is a fraction, not a rounded whole: 2 of 3 gives about 66.67.
    EXPECT_FLOAT_EQ(percent, 200.0f / 3);
    EXPECT_FALSE(feeding().isPermanentlyAchieved());
    // Asking for the reward too early answers false and pays nothing, so Currency is still 100.
    EXPECT_FALSE(feeding().applyRewards());
    EXPECT_EQ(scoreOf("Currency").getValue(), 100);

    scoreOf("feedingAward").increaseValue(1);
    scoreOf("feedingAward").reset();  // achieved for good: a lower score later changes nothing
    EXPECT_TRUE(feeding().isPermanentlyAchieved());
    // The score is back at 0 by now, but an achieved milestone reports its full target and 100
    // percent.
    feeding().getProgress(current, target, percent);
    EXPECT_EQ(current, 3);
    EXPECT_FLOAT_EQ(percent, 100.0f);
    EXPECT_TRUE(feeding().applyRewards());
    // The first call paid 100 + 50 = 150. The second must answer false and leave that sum alone.
    EXPECT_FALSE(feeding().applyRewards());
    EXPECT_EQ(scoreOf("Currency").getValue(), 150);

    restart();
    EXPECT_TRUE(feeding().isPermanentlyAchieved());
    EXPECT_TRUE(feeding().wasRewarded());
    // The reset must reach the stored data as well, which the restart proves. The milestone is not
    // achieved anew at that load because feedingAward was set back to 0 above.
    manager.milestones().reset();
    restart();
    EXPECT_FALSE(feeding().isPermanentlyAchieved());
    EXPECT_FALSE(feeding().wasRewarded());
}

TEST_F(GameDataManagerTest, AMilestoneReachedInPlayIsAnnouncedOnceWithItself) {
    ASSERT_TRUE(load(kScores + kMilestones));
    KZS::testing::NotificationRecorder recorder{"MilestoneAchieved"};
    scoreOf("feedingAward").increaseValue(2);
    EXPECT_TRUE(recorder.posts().empty()) << "short of the target";
    scoreOf("feedingAward").increaseValue(1);
    // An ASSERT, since the following lines index the first post.
    ASSERT_EQ(recorder.posts().size(), 1u);
    auto* carried =
        dynamic_cast<KZS::MilestoneObject*>(recorder.posts()[0].dictionary->objectForKey("object"));
    ASSERT_NE(carried, nullptr) << "the milestone travels under \"object\"";
    // Compares addresses: the notification carries the manager's own milestone, not a copy.
    EXPECT_EQ(carried->getMilestone(), &feeding());
    scoreOf("feedingAward").increaseValue(1);
    EXPECT_EQ(recorder.posts().size(), 1u) << "achieved for good: announced once";

    restart();
    // Forgets the achievement but leaves the score feedingAward at 4, which is past the target of
    // 3 when the next load looks at it.
    manager.milestones().reset();
    restart();  // the kept score already reaches the target: recorded at the load, not announced
    EXPECT_TRUE(feeding().isPermanentlyAchieved());
    EXPECT_EQ(recorder.posts().size(), 1u);
}

TEST_F(GameDataManagerTest, ClearForgetsDefinitionsAndUnknownMilestonesAssert) {
    ASSERT_TRUE(load(kScores + kMilestones));
    // Taken before clear(), because the id can no longer be looked up afterwards. The reference
    // itself must stay usable.
    KZS::ScoreInterface& currency = scoreOf("Currency");
    manager.clear();
    EXPECT_FALSE(manager.scores().scoreExists("Currency"));
    EXPECT_FALSE(manager.milestones().milestoneExists("feeding1"));
    EXPECT_EQ(currency.getValue(), 100);
    // In place before the lookup, since asking for an unknown milestone raises an assertion
    // besides answering null.
    KZS::testing::ExpectedAssertions expected;
    EXPECT_EQ(manager.milestones().getMilestone("feeding1"), nullptr);
    EXPECT_EQ(KZS::DiagnosticsRecord::instance().assertions().size(), 1u);
}
