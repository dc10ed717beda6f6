/*
 * Tests how DailyBonus counts consecutive days and which bonus a day earns. Each test builds the
 * bonus from the fixture, then feeds a list of steps through DailyBonusTest::run, which scripts
 * the score, the save time and the clock before asking for the day. The mocks remember nothing, so
 * each step carries the score values the previous steps would have led to. One test moves forward
 * a day at a time up to the maximum, the other skips days and expects the count to restart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <string>
#include <vector>

#include "code/pebblimoor/Test/Moclock.h"
#include "code/pebblimoor/Test/ScoreMock.h"
#include "code/pebblimoor/bonus/DailyBonus.h"
#include "common/services/QXDictionaryUtils.h"
#include "qxzorb/QXDictionary.h"

using boost::gregorian::date;
using boost::posix_time::ptime;
using boost::posix_time::time_duration;
using ::testing::_;
using ::testing::DoAll;
using ::testing::Return;
using ::testing::SetArgReferee;

int __test_unit_TestDailyBonus() { return 0; }

namespace {

// The position in the array is the day, 0 to 5. A day can pay in several currencies, as the last
// one does, and an amount may be written as a real, as with 11.
const char* const kDailyBonusFixture =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//ENhttp://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n"
    "<dict>\n"
    "  <key>Bonuses</key>\n"
    "  <array>\n"
    "    <array> <dict> <key>Value</key> <integer>0</integer> <key>Currency</key> <string>Coins</string> "
    "</dict> </array>\n"
    "    <array> <dict> <key>Value</key> <real>11</real> <key>Currency</key> <string>Coins</string> </dict> "
    "</array>\n"
    "    <array> <dict> <key>Value</key> <integer>22</integer> <key>Currency</key> <string>Coins</string> "
    "</dict> </array>\n"
    "    <array> <dict> <key>Value</key> <integer>33</integer> <key>Currency</key> <string>Coins</string> "
    "</dict> </array>\n"
    "    <array> <dict> <key>Value</key> <integer>44</integer> <key>Currency</key> <string>Coins</string> "
    "</dict> </array>\n"
    "    <array>\n"
    "      <dict> <key>Value</key> <integer>55</integer> <key>Currency</key> <string>Coins</string> </dict>\n"
    "      <dict> <key>Value</key> <integer>5</integer> <key>Currency</key> <string>Gems</string> </dict>\n"
    "    </array>\n"
    "  </array>\n"
    "</dict>\n"
    "</plist>";

// The write to the score that a step must cause: none, increaseValue(1) or setValue(1).
enum class Change { None, Increase, SetToOne };

// An instant of April 2014: its day and whether it is the day's last second.
struct Instant {
    int day;
    bool lastSecond;
    // Needs a valid day of the month: Boost throws for day 0, which is what an Instant initialised
    // with {} holds.
    ptime time() const {
        return ptime(date(2014, 4, day), lastSecond ? time_duration(23, 59, 59) : time_duration(0, 0, 0));
    }
};

struct Step {
    std::vector<int> values;  // the score's answers, in order
    Instant saved;
    Instant now;
    Change change;
    // The expected result of calculateDay, which is 0 when the day has not changed.
    int day;
};

const Instant kMidnight1{1, false};
const Instant kLast1{1, true};

// The steps of both runs go from day `from` to day `to`, at the three pairs of instants
// the day change can fall between.
void appendDayChange(std::vector<Step>& steps, int from, int to, std::vector<int> values, Change change,
                     int day) {
    // The gaps are 24 hours, one second and 24 hours for neighbouring days, yet all must count as
    // one day, so the calendar date decides and not the time passed. From the 3rd to the 5th, the
    // middle pair is just 24 hours and one second apart and still counts as a skipped day.
    const Instant pairs[][2] = {
        {{from, false}, {to, false}}, {{from, true}, {to, false}}, {{from, true}, {to, true}}};
    for (const auto& pair : pairs) steps.push_back({values, pair[0], pair[1], change, day});
}

std::vector<Step> openingSteps() {
    // A score of 0 starts the count at 1 without reading any time, so the empty instants are never
    // converted. The other three steps stay within 1 April and must change nothing.
    return {{{0}, {}, {}, Change::SetToOne, 1},
            {{1}, kMidnight1, kMidnight1, Change::None, 0},
            {{1}, kMidnight1, kLast1, Change::None, 0},
            {{1}, kLast1, kLast1, Change::None, 0}};
}

// A plain helper and not a gTest fixture, so each test creates its own and calls expectBuild
// before build.
class DailyBonusTest {
public:
    DailyBonusTest() : dailyBonus(clock) {}

    void expectBuild() {
        EXPECT_CALL(scoreMock, setMinValue(0));
        // The maximum of 5 is the index of the last of the fixture's six entries.
        EXPECT_CALL(scoreMock, setMaxValue(5));
    }

    // Sets the step's answers and the score change it must make, then counts the day.
    int run(const Step& step) {
        auto& values = EXPECT_CALL(scoreMock, getValue()).Times(static_cast<int>(step.values.size()));
        for (int value : step.values) values.WillOnce(Return(value));
        // A score of 0 means no count is running, so neither the saved time nor the clock may be
        // read. This needs at least one value in each step.
        if (step.values.front() == 0) {
            EXPECT_CALL(scoreMock, getSaveTime(_)).Times(0);
            EXPECT_CALL(clock, getLocalTime()).Times(0);
        } else {
            // Fills the reference parameter first and then reports that a saved time exists.
            EXPECT_CALL(scoreMock, getSaveTime(_))
                .WillOnce(DoAll(SetArgReferee<0>(step.saved.time()), Return(true)));
            EXPECT_CALL(clock, getLocalTime()).WillOnce(Return(step.now.time()));
        }
        switch (step.change) {
            case Change::None:
                // These stay in force in later steps too: a write that no newer expectation
                // matches ends up here and fails.
                EXPECT_CALL(scoreMock, increaseValue(_)).Times(0);
                EXPECT_CALL(scoreMock, setValue(_)).Times(0);
                break;
            case Change::Increase:
                EXPECT_CALL(scoreMock, increaseValue(1));
                break;
            case Change::SetToOne:
                EXPECT_CALL(scoreMock, setValue(1));
                break;
        }
        return dailyBonus.calculateDay();
    }

    // Declared before dailyBonus because the constructor passes it on. Members are destroyed in
    // reverse order, so both mocks outlive the bonus that uses them.
    KZS::Moclock clock;
    ScoreMock scoreMock;
    DailyBonus dailyBonus;
};

}  // namespace

TEST(DailyBonus, dailyBonusConsecutive) {
    qxzorb::QXDictionary* plist = QXDictUtils::xmlToDictionary(kDailyBonusFixture);
    ASSERT_TRUE(plist);
    ASSERT_TRUE(plist->count() > 0);

    DailyBonusTest test;
    test.expectBuild();
    EXPECT_TRUE(test.dailyBonus.build(plist, test.scoreMock));

    // Days after the last entry keep paying that entry, so days 6 to 8 give 55 coins and 5 gems
    // like day 5.
    const int coins[] = {0, 11, 22, 33, 44, 55, 55, 55, 55};
    // A day whose entry doesn't list the currency gives 0.
    const int gems[] = {0, 0, 0, 0, 0, 5, 5, 5, 5};
    for (unsigned int day = 0; day <= 8; ++day)
        EXPECT_EQ(test.dailyBonus.getBonusForDay(day, "Coins"), coins[day]);
    for (unsigned int day = 0; day <= 8; ++day)
        EXPECT_EQ(test.dailyBonus.getBonusForDay(day, "Gems"), gems[day]);

    // From the fifth step on, the third read of the score is that of getDay.
    std::vector<Step> steps = openingSteps();
    // The reads are 1 before the increase, 2 after it for the result, and 2 again for getDay.
    appendDayChange(steps, 1, 2, {1, 2, 2}, Change::Increase, 2);
    appendDayChange(steps, 2, 3, {2, 3, 3}, Change::Increase, 3);
    appendDayChange(steps, 3, 4, {3, 4, 4}, Change::Increase, 4);
    appendDayChange(steps, 4, 5, {4, 5, 5}, Change::Increase, 5);
    // The score stays at its maximum of 5.
    for (int from = 5; from <= 7; ++from)
        appendDayChange(steps, from, from + 1, {5, 5, 5}, Change::Increase, 5);
    // Four opening steps plus seven day changes at three instant pairs each.
    ASSERT_EQ(steps.size(), 25u);

    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(test.run(steps[i]), steps[i].day) << "step " << i + 1;
        // The opening steps script a single read, which calculateDay uses up; a getDay call there
        // would exceed the count.
        if (i >= 4) {
            EXPECT_EQ(test.dailyBonus.getDay(), steps[i].day) << "step " << i + 1;
        }
    }
}

TEST(DailyBonus, dailyBonusNonConsecutive) {
    qxzorb::QXDictionary* plist = QXDictUtils::xmlToDictionary(kDailyBonusFixture);
    ASSERT_TRUE(plist);
    ASSERT_TRUE(plist->count() > 0);

    DailyBonusTest test;
    test.expectBuild();
    EXPECT_TRUE(test.dailyBonus.build(plist, test.scoreMock));

    std::vector<Step> steps = openingSteps();
    appendDayChange(steps, 1, 2, {1, 2}, Change::Increase, 2);
    // 04-02 to 04-03 with a score the previous steps did not move.
    appendDayChange(steps, 2, 3, {1, 2}, Change::Increase, 2);
    // The 4th is skipped, so the streak is broken: the score is set to 1 rather than increased to
    // 3.
    appendDayChange(steps, 3, 5, {2, 1}, Change::SetToOne, 1);
    appendDayChange(steps, 5, 6, {1, 2}, Change::Increase, 2);
    appendDayChange(steps, 6, 7, {2, 3}, Change::Increase, 3);
    appendDayChange(steps, 7, 9, {3, 1}, Change::SetToOne, 1);
    appendDayChange(steps, 9, 10, {1, 2}, Change::Increase, 2);
    ASSERT_EQ(steps.size(), 25u);

    // getDay is not called in this run, which is why its day changes script two reads and not
    // three.
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(test.run(steps[i]), steps[i].day) << "step " << i + 1;
}
