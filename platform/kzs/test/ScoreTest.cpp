/*
 * Tests scores over a recording persistency and a clock that counts its reads, so each test can
 * state exactly which calls a step makes. Scores are registered through the storage and looked up
 * through a separate front. A change of value is clamped to the bounds, stamped with one clock
 * read and written through at once, while new bounds and plain reads save nothing.
 */
#include <gtest/gtest.h>

#include <climits>

#include "ScoreTestDoubles.h"
#include "kzs/Scores.h"
#include "kzs/ScoresInternal.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/testing/ExpectedAssertions.h"

using Calls = std::vector<std::string>;

class ScoreTest : public ::testing::Test {
protected:
    // Registers "xp" with bounds [0, 100] and answers it with the call record emptied.
    KZS::ScoreInterface& registerXp(int initial = 10) {
        // Any stored value is erased first, since it would win over `initial`. The calls and clock
        // reads of the registration are then dropped, so tests see only what follows. Note that
        // the maximum is passed before the minimum.
        persistency.values.erase("xp");
        storage.registerScore("xp", initial, false, 100, 0, false);
        persistency.takeCalls();
        clock.reads = 0;
        return *scores.getScore("xp");
    }

    // The order matters: the storage is built on the persistency and the clock, and the scores on
    // the storage, so each must exist before the next.
    RecordingPersistency persistency;
    CountingClock clock;
    KZS::ScoresInternal storage{persistency, clock};
    KZS::Scores scores{storage};
};

TEST_F(ScoreTest, RegistrationWithoutStoredValueStoresAndStampsTheInitialValue) {
    storage.registerScore("xp", 10, false, 100, 0, false);
    EXPECT_EQ(persistency.takeCalls(),
              (Calls{"loadScore xp", "saveScore xp 10", "saveScoreSaveTime xp 20131029T000000"}));
    EXPECT_EQ(clock.reads, 1);
    EXPECT_EQ(scores.getScore("xp")->getValue(), 10);
}

TEST_F(ScoreTest, RegistrationTakesTheStoredValueInsideTheBoundsWithoutSaving) {
    // One stored value inside the bounds and one above them. The 250 is cut to 100 in memory, but
    // the correction is not written back.
    persistency.values = {{"xp", 40}, {"hunger", 250}};
    storage.registerScore("xp", 10, false, 100, 0, false);
    storage.registerScore("hunger", 10, false, 100, 0, false);
    EXPECT_EQ(persistency.takeCalls(), (Calls{"loadScore xp", "loadScore hunger"}));
    EXPECT_EQ(clock.reads, 0);
    EXPECT_EQ(scores.getScore("xp")->getValue(), 40);
    EXPECT_EQ(scores.getScore("hunger")->getValue(), 100);
}

TEST_F(ScoreTest, EveryChangeIsClampedStampedOnceAndWrittenThrough) {
    struct Case {
        const char* what;
        int start;
        bool increase;
        int argument;
        int expected;
    };
    // The last two rows add INT_MAX to 90 and INT_MIN to 5. The first sum does not fit an int, so
    // a plain addition before clamping would not do. Setting the value it already has still counts
    // as a change and is saved.
    const Case cases[] = {
        {"set inside", 10, false, 55, 55},
        {"set above the maximum", 10, false, 500, 100},
        {"set below the minimum", 10, false, -3, 0},
        {"set to the same value", 10, false, 10, 10},
        {"increase", 10, true, 15, 25},
        {"decrease", 10, true, -4, 6},
        {"increase past the maximum", 90, true, 20, 100},
        {"decrease past the minimum", 5, true, -20, 0},
        {"increase without overflow", 90, true, INT_MAX, 100},
        {"decrease without overflow", 5, true, INT_MIN, 0},
    };
    for (const Case& c : cases) {
        KZS::ScoreInterface& xp = registerXp(c.start);
        // Moves the clock on, so the expected stamp can only come from this change and not from
        // the registration.
        clock.now += boost::posix_time::minutes(1);
        if (c.increase)
            xp.increaseValue(c.argument);
        else
            xp.setValue(c.argument);
        const std::string value = std::to_string(c.expected);
        const std::string stamp = boost::posix_time::to_iso_string(clock.now);
        EXPECT_EQ(xp.getValue(), c.expected) << c.what;
        EXPECT_EQ(clock.reads, 1) << c.what;
        EXPECT_EQ(persistency.takeCalls(), (Calls{"saveScore xp " + value, "saveScoreSaveTime xp " + stamp}))
            << c.what;
    }
}

TEST_F(ScoreTest, ReadsTouchNeitherPersistencyNorClockExceptTheSaveTime) {
    KZS::ScoreInterface& xp = registerXp(20);
    EXPECT_EQ(xp.getValue(), 20);
    EXPECT_EQ(xp.getInitialValue(), 20);
    EXPECT_EQ(xp.getMaxValue(), 100);
    EXPECT_EQ(xp.getMinValue(), 0);
    EXPECT_FLOAT_EQ(xp.getPercentValue(), 20.0f);
    EXPECT_EQ(xp.getID(), "xp");
    EXPECT_TRUE(persistency.takeCalls().empty());

    boost::posix_time::ptime time;
    EXPECT_TRUE(xp.getSaveTime(time));
    EXPECT_EQ(time, clock.now);
    // The save time is asked of the persistency each time, never remembered.
    persistency.times.clear();
    EXPECT_FALSE(xp.getSaveTime(time));
    EXPECT_EQ(persistency.takeCalls(), (Calls{"loadScoreSaveTime xp", "loadScoreSaveTime xp"}));
    EXPECT_EQ(clock.reads, 0);
}

TEST_F(ScoreTest, SaveTimeIsFalseAndUntouchedWhileThePersistencyHasNone) {
    // A value without a save time. Registration takes over the 5 without saving, so no stamp is
    // made either.
    persistency.values["xp"] = 5;
    storage.registerScore("xp", 0, false, 100, 0, false);
    const boost::posix_time::ptime untouched = boost::posix_time::time_from_string("2000-01-01 00:00:00");
    boost::posix_time::ptime time = untouched;
    EXPECT_FALSE(scores.getScore("xp")->getSaveTime(time));
    EXPECT_EQ(time, untouched);
}

TEST_F(ScoreTest, NewBoundsKeepTheValueInsideWithoutSaving) {
    KZS::ScoreInterface& xp = registerXp(80);
    // The value 80 is pulled down to the new maximum of 50.
    xp.setMaxValue(50);
    EXPECT_EQ(xp.getValue(), 50);
    xp.setMinValue(60);  // crossed bounds: the minimum wins
    EXPECT_EQ(xp.getValue(), 60);
    // With the bounds back at 0 to 50, the 60 drops to 50.
    xp.setMinValue(0);
    EXPECT_EQ(xp.getValue(), 50);
    // A wider range does not bring the old 80 back; the value cut off earlier is gone.
    xp.setMaxValue(200);
    EXPECT_EQ(xp.getValue(), 50);
    EXPECT_TRUE(persistency.takeCalls().empty());
    EXPECT_EQ(clock.reads, 0);
    xp.increaseValue(150);
    EXPECT_EQ(xp.getValue(), 200);
}

TEST_F(ScoreTest, PercentValueSpansMinimumToMaximum) {
    // 15 lies halfway between 10 and 20, so it gives 50 percent. The score below has equal bounds
    // and hence a range of zero, for which the answer is 0 and not a division by it.
    storage.registerScore("range", 15, false, 20, 10, false);
    storage.registerScore("flat", -1, false, -1, -1, false);
    EXPECT_FLOAT_EQ(scores.getScore("range")->getPercentValue(), 50.0f);
    EXPECT_FLOAT_EQ(scores.getScore("flat")->getPercentValue(), 0.0f);
}

TEST_F(ScoreTest, ResetStoresTheInitialValueAfresh) {
    KZS::ScoreInterface& xp = registerXp(10);
    xp.setValue(70);
    persistency.takeCalls();
    xp.reset();
    EXPECT_EQ(xp.getValue(), 10);
    // The stored entry is removed first and the initial value then saved with a new stamp, just as
    // for a first registration.
    EXPECT_EQ(persistency.takeCalls(),
              (Calls{"resetScore xp", "saveScore xp 10", "saveScoreSaveTime xp 20131029T000000"}));
}

TEST_F(ScoreTest, ResetAllPassesOverScoresKeptOnReset) {
    storage.registerScore("Level", 1, false, 50, 1, false);
    // The last argument marks the score as kept on reset, so its 3600 stays while Level returns to
    // 1.
    storage.registerScore("TotalPlayTime", 0, false, INT_MAX, 0, true);
    scores.getScore("Level")->setValue(7);
    scores.getScore("TotalPlayTime")->setValue(3600);
    scores.resetAllScores();
    EXPECT_EQ(scores.getScore("Level")->getValue(), 1);
    EXPECT_EQ(scores.getScore("TotalPlayTime")->getValue(), 3600);
}

TEST_F(ScoreTest, LookUpOfAnUnknownIdAssertsAndAnswersNull) {
    registerXp();
    EXPECT_TRUE(scores.scoreExists("xp"));
    EXPECT_FALSE(scores.scoreExists("Gems"));
    // Must be in scope before the lookup, as an unknown id raises an assertion and not just a null
    // answer.
    KZS::testing::ExpectedAssertions expected;
    EXPECT_EQ(scores.getScore("Gems"), nullptr);
    ASSERT_EQ(KZS::DiagnosticsRecord::instance().assertions().size(), 1u);
    EXPECT_EQ(KZS::DiagnosticsRecord::instance().assertions()[0].expression, "score");
}

TEST_F(ScoreTest, ClearedScoresStayAliveAndComeBackOnRegistration) {
    KZS::ScoreInterface& xp = registerXp(10);
    xp.setValue(30);
    storage.clear();
    EXPECT_FALSE(scores.scoreExists("xp"));
    EXPECT_EQ(xp.getValue(), 30);  // a reference handed out before stays usable
    // The persistency still holds the 30 saved before clear(). The initial 0 is therefore ignored,
    // and the new maximum cuts the value to 20.
    storage.registerScore("xp", 0, false, 20, 0, false);
    // The same object returns to use, so references handed out before clear() see the new bounds
    // and value.
    EXPECT_EQ(storage.find("xp"), &xp);
    EXPECT_EQ(xp.getValue(), 20);
    EXPECT_EQ(xp.getMaxValue(), 20);
}
