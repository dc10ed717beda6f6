/*
 * Walks DailyBonus and Holiday through chosen dates on a clock that the tests set by hand.
 * Configurations are parsed from short property-list texts. For the bonus, the score storage sits
 * on a persistency that remembers values and save times in maps, so one visit can depend on the
 * visits before it. The bonus score has to be registered before a build, and the visits have to
 * run in order.
 */
#include <gtest/gtest.h>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <map>
#include <string>

#include "code/pebblimoor/Test/GameDataPersistencyStub.h"
#include "code/pebblimoor/bonus/DailyBonus.h"
#include "code/pebblimoor/bonus/Holiday.h"
#include "code/pebblimoor/tests/ManagerTestSupport.h"
#include "kzs/Clock.h"
#include "kzs/ScoreInterface.h"
#include "kzs/ScoresInternal.h"
#include "kzs/testing/ExpectedAssertions.h"

using boost::gregorian::date;
using boost::posix_time::ptime;
using boost::posix_time::time_duration;
using ManagerTestSupport::parse;

namespace {

// Keeps score values and save times, as the device's storage does.
class KeepingPersistency : public KZS::GameDataPersistencyStub {
public:
    void saveScore(const std::string& key, int value) override { m_values[key] = value; }
    bool loadScore(const std::string& key, int& value) override { return find(m_values, key, value); }
    void saveScoreSaveTime(const std::string& key, const ptime& time) override { m_times[key] = time; }
    bool loadScoreSaveTime(const std::string& key, ptime& time) override { return find(m_times, key, time); }

private:
    // On a missing key the caller's value is left untouched and the result is false.
    template <typename Value>
    static bool find(const std::map<std::string, Value>& stored, const std::string& key, Value& value) {
        auto found = stored.find(key);
        if (found == stored.end()) return false;
        value = found->second;
        return true;
    }

    std::map<std::string, int> m_values;
    std::map<std::string, ptime> m_times;
};

// Local and universal time are the same instant here, so no time zone shifts a date.
class SetClock : public KZS::Clock {
public:
    ptime getLocalTime() const override { return now; }
    ptime getUniversalTime() const override { return now; }
    ptime now{date(2014, 4, 1), time_duration(10, 0, 0)};
};

std::string bonuses(const std::string& entries) {
    return "<key>Bonuses</key> <array>" + entries + "</array>";
}

// One entry of the bonus table. It names no currency, and the tests read its value back as Coins.
std::string coins(int value) {
    return "<array> <dict> <key>Value</key> <integer>" + std::to_string(value) +
           "</integer> </dict> </array>";
}

// Members are built in declaration order, so the clock and the persistency exist before the
// storage, and dailyBonus comes last. It is also destroyed first, before the plist and the storage
// it was built from.
class DailyBonusTest : public ::testing::Test {
protected:
    DailyBonusTest() : m_storage(m_persistency, clock), dailyBonus(clock) {
        // build() dereferences what find() returns, so the score must be registered under this
        // name first.
        m_storage.registerScore("DailyBonus", 0, true, 100, 0, false);
    }

    bool build(const std::string& body) {
        // Held in a member so that the parsed document outlives this call; another build replaces
        // it.
        m_plist = parse(body);
        return dailyBonus.build(m_plist.get(), *m_storage.find("DailyBonus"));
    }

    // Counts the day at that April 2014 instant.
    int countOn(int day, int hour, int minute) {
        clock.now = ptime(date(2014, 4, day), time_duration(hour, minute, 0));
        return dailyBonus.calculateDay();
    }

    SetClock clock;

private:
    KeepingPersistency m_persistency;
    KZS::ScoresInternal m_storage;
    ManagerTestSupport::Plist m_plist;

protected:
    DailyBonus dailyBonus;
};

TEST_F(DailyBonusTest, StreakClimbsOnConsecutiveDaysHoldsAtTheTopAndRestartsAfterAGap) {
    // The table is indexed by day: entry 0 is a placeholder, day 1 pays 10, day 2 pays 20 and day
    // 3, the top, pays 30.
    ASSERT_TRUE(build(bonuses(coins(0) + coins(10) + coins(20) + coins(30))));
    // counted is what calculateDay returns, with 0 for a date already counted, and dayAfter is the
    // streak it leaves. Dates matter, not elapsed hours: 23:59 on the 1st to 00:01 on the 2nd is a
    // new day, and 00:01 on the 2nd to 23:59 on the 3rd is still consecutive. Each row builds on
    // the one before.
    const struct {
        int day, hour, minute;
        int counted;
        int dayAfter;
    } visits[] = {
        {1, 10, 0, 1, 1},   // first visit ever
        {1, 23, 59, 0, 1},  // same date
        {2, 0, 1, 2, 2},   {3, 23, 59, 3, 3},
        {4, 0, 1, 3, 3},  // at the top of the table, and today still counts as played
        {5, 12, 0, 3, 3},  {5, 13, 0, 0, 3},
        {7, 9, 0, 1, 1},                     // 6 April missed
        {8, 9, 0, 2, 2},   {7, 9, 0, 1, 1},  // the clock went back
    };
    for (const auto& visit : visits) {
        EXPECT_EQ(countOn(visit.day, visit.hour, visit.minute), visit.counted)
            << visit.day << " " << visit.hour;
        EXPECT_EQ(dailyBonus.getDay(), visit.dayAfter) << visit.day << " " << visit.hour;
    }
    EXPECT_EQ(dailyBonus.getBonusForDay(2, "Coins"), 20);
    // Day 9 lies past the end of the table and takes the last entry.
    EXPECT_EQ(dailyBonus.getBonusForDay(9, "Coins"), 30);
}

TEST_F(DailyBonusTest, TableWithOnlyThePlaceholderNeverPays) {
    // With only entry 0 the top of the table is day 0, so the streak cannot climb.
    ASSERT_TRUE(build(bonuses(coins(0))));
    for (int day = 1; day <= 3; ++day) EXPECT_EQ(countOn(day, 12, 0), 0) << day;
    EXPECT_EQ(dailyBonus.getDay(), 0);
}

TEST_F(DailyBonusTest, BuildFailsWithoutBonuses) {
    EXPECT_FALSE(build("<key>Bonus</key> <array/>"));
    {
        // Only the empty array needs this guard; the missing key above fails the build without it.
        KZS::testing::ExpectedAssertions expected;
        EXPECT_FALSE(build(bonuses("")));
    }
    // After a failed build the queries still answer, with 0.
    EXPECT_EQ(countOn(2, 12, 0), 0);
    EXPECT_EQ(dailyBonus.getBonusForDay(1, "Coins"), 0);
}

std::string holidayDate(const char* key, int month, int day) {
    return std::string("<key>") + key + "</key> <dict> <key>Month</key> <integer>" + std::to_string(month) +
           "</integer> <key>Day</key> <integer>" + std::to_string(day) + "</integer> </dict>";
}

TEST(HolidayTest, CountsDownToTheWindowAndIsZeroInsideIt) {
    SetClock clock;
    Holiday holiday(clock);
    auto plist = parse(holidayDate("StartDate", 12, 20) + holidayDate("EndDate", 12, 26));
    ASSERT_TRUE(holiday.build(plist.get()));
    // Both ends of the window count as inside it. From 27 December the next start is 20 December
    // 2015, 365 - 7 = 358 days away. The time of 18:00 takes nothing off the count.
    const struct {
        int month, day;
        int daysTill;
    } days[] = {{12, 18, 2}, {12, 19, 1}, {12, 20, 0}, {12, 23, 0}, {12, 26, 0}, {12, 27, 358}, {1, 1, 353}};
    for (const auto& today : days) {
        clock.now = ptime(date(2014, today.month, today.day), time_duration(18, 0, 0));
        EXPECT_EQ(holiday.getDaysTillHoliday(), today.daysTill) << today.month << "-" << today.day;
    }
}

TEST(HolidayTest, WindowThatWasNeverBuiltOrHasNoSuchDateCountsNothing) {
    SetClock clock;
    Holiday unbuilt(clock);
    EXPECT_EQ(unbuilt.getDaysTillHoliday(), 0);

    // Months and days just outside their ranges, and days that their month lacks in every year. 29
    // February is not among them, since some years have it.
    const struct { int month, day; } impossible[] = {{0, 1}, {13, 1}, {4, 31}, {2, 30}, {5, 0}};
    for (const auto& start : impossible) {
        Holiday holiday(clock);
        auto plist = parse(holidayDate("StartDate", start.month, start.day) + holidayDate("EndDate", 12, 26));
        EXPECT_FALSE(holiday.build(plist.get())) << start.month << "-" << start.day;
        EXPECT_EQ(holiday.getDaysTillHoliday(), 0) << start.month << "-" << start.day;
    }
}

TEST(HolidayTest, LeapDayCountsToTheNextYearThatHasIt) {
    SetClock clock;
    clock.now = ptime(date(2014, 3, 1));
    HolidayDate leapDay(clock);
    auto plist = parse("<key>Month</key> <integer>2</integer> <key>Day</key> <integer>29</integer>");
    ASSERT_TRUE(leapDay.build(plist.get()));
    // 2015 has no 29 February, so the count runs on to 2016: 731 days to 1 March 2016, less one,
    // is 730.
    EXPECT_EQ(leapDay.getDaysTillHoliday(), (date(2016, 2, 29) - date(2014, 3, 1)).days());
}

}  // namespace
