/*
 * Checks how reminders described in a property list are built, scheduled and removed, with the
 * clock and the time zone held fixed. The fixture parses a section into the manager; the tests
 * then ask for reminders and read the outcome from the process-wide LocalNotificationManager.
 * Pending reminders outlive a test, and one that is pending makes the manager refuse another, so
 * they have to be cleared between tests and between the cases of a loop. Expected times are
 * written in UTC, while the hours of a reminder are judged in the local zone.
 */
#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <ctime>
#include <string>
#include <vector>

#include "code/pebblimoor/reminders/DateAndHourNotification.h"
#include "code/pebblimoor/reminders/NotificationManager.h"
#include "code/pebblimoor/tests/ManagerTestSupport.h"
#include "code/pebblimoor/tests/PendingReminders.h"
#include "kzs/LocalNotificationManager.h"
#include "kzs/SystemTime.h"
#include "kzs/testing/LocalTimeZone.h"

using ManagerTestSupport::parse;

namespace {

// The title has to match the alert exactly, as do the texts in the failing cases, trailing newline
// included.
const char* const kAlertTitle = "Notifications Configuration Error";
const Notification::Parameters kName = {{"#babyName", "Pebble"}};

// Counts the seconds from the start of 1970 without consulting the time zone, so expected times
// stay in UTC even where a test switches the local zone. For example "1970-01-02 00:00:00" gives
// 86400.
std::time_t epoch(const char* universal) {
    const boost::posix_time::ptime start(boost::gregorian::date(1970, 1, 1));
    return static_cast<std::time_t>((boost::posix_time::time_from_string(universal) - start).total_seconds());
}

// Supplies the Message and Location that an entry needs, so a test spells out just the keys it is
// about. With empty keys there is no Type, and the entry becomes a manual reminder, the kind that
// scheduleNotification() accepts.
std::string entry(const std::string& id, const std::string& keys) {
    return "<key>" + id +
           "</key> <dict> <key>Message</key> <string>Come back</string>"
           " <key>Location</key> <string>Ondi</string> " +
           keys + "</dict>";
}

// Sunday 13 April 2014, 10:00 in a zone without daylight saving.
class NotificationManagerTest : public ::testing::Test {
protected:
    // The zone is set before the clock and the reminders are touched. Clearing the reminders here
    // as well as in the destructor keeps a test independent of whatever ran before it in the same
    // process.
    NotificationManagerTest() : m_utc("UTC0") {
        setNow("2014-04-13 10:00:00");
        forgetPendingReminders();
    }
    // The members are still alive while this body runs, so the reminders are cleared under the
    // fixture's own time zone.
    ~NotificationManagerTest() override {
        KZS::SystemTime::useRealTime();
        forgetPendingReminders();
    }

    static void setNow(const char* universal) {
        KZS::SystemTime::set(boost::posix_time::time_from_string(universal));
    }
    // Calls init() first so that one manager can take several sections in a row, as the loops
    // below do. The parsed tree is released on return, so whatever the manager needs for later
    // scheduling must have been taken out of it by then.
    bool build(const std::string& body) {
        manager.init();
        auto plist = parse(body);
        return manager.build(plist.get());
    }
    // Hands out a reference to the shared manager's own map, so a later call sees the current
    // state, and references to single reminders end when these are removed.
    static const std::map<std::string, LocalNotificationManager::Reminder>& pending() {
        return LocalNotificationManager::sharedManager()->pending();
    }
    // When the reminder goes out; 0 when it is not pending.
    static std::time_t pendingTime(const std::string& id) {
        // Looks the id up without inserting it, because the map is const and a missing id is a
        // valid answer. Zero cannot be mistaken for a real time here, since the expected times all
        // lie in 2014 or later.
        auto found = pending().find(id);
        return found == pending().end() ? 0 : found->second.time;
    }

    // Declared before the manager so that the zone is in place when the manager is constructed and
    // still there when it is destroyed.
    KZS::testing::LocalTimeZone m_utc;
    NotificationManager manager;
};

// A requested delay is raised to the entry's minimum but not otherwise changed: 600 s becomes 30
// minutes and gives 10:30, while 7200 s is already longer and gives 12:00. Both occurrences of the
// placeholder in the message are replaced, and the Location arrives as the "scene" extra.
TEST_F(NotificationManagerTest, ManualReminderWaitsItsMinimumDelayAndNamesThePet) {
    ASSERT_TRUE(
        build("<key>HungerNeeded</key> <dict> <key>Message</key> <string>#babyName is hungry, feed "
              "#babyName</string>"
              " <key>Location</key> <string>kitchen</string> <key>MinDelayInMinutes</key> "
              "<integer>30</integer> </dict>"));
    EXPECT_TRUE(manager.scheduleNotification("HungerNeeded", 600, kName));
    // This reference is good until the reminder is unscheduled below, which takes the entry out of
    // the map.
    const LocalNotificationManager::Reminder& reminder = pending().at("HungerNeeded");
    EXPECT_EQ(reminder.time, epoch("2014-04-13 10:30:00"));
    EXPECT_EQ(reminder.text, "Pebble is hungry, feed Pebble");
    EXPECT_EQ(reminder.secondText, "");
    EXPECT_EQ(reminder.extras, (LocalNotificationManager::Extras{{"scene", "kitchen"}}));

    EXPECT_FALSE(manager.scheduleNotification("HungerNeeded", 7200, kName)) << "it is pending already";
    manager.unscheduleNotification("HungerNeeded");
    EXPECT_TRUE(pending().empty());
    EXPECT_TRUE(manager.scheduleNotification("HungerNeeded", 7200, kName));
    EXPECT_EQ(pendingTime("HungerNeeded"), epoch("2014-04-13 12:00:00"));
}

// The window includes 9:00 and excludes 21:00, judged by the time the reminder goes out and not by
// the time of the request. From 8:00, 3540 s gives 8:59 and is refused, while 3600 s gives 9:00
// and is accepted. From 20:00, the same delays give 20:59, accepted, and 21:00, refused.
TEST_F(NotificationManagerTest, RemindersGoOutBetweenNineAndTwentyOneOnly) {
    ASSERT_TRUE(build(entry("GiftReady", "")));
    const struct {
        const char* now;
        int delay;
        bool scheduled;
    } cases[] = {
        {"2014-04-13 08:00:00", 3540, false}, {"2014-04-13 08:00:00", 3600, true},
        {"2014-04-13 20:00:00", 3540, true},  {"2014-04-13 20:00:00", 3600, false},
        {"2014-04-13 20:59:59", 0, true},
    };
    for (const auto& c : cases) {
        setNow(c.now);
        EXPECT_EQ(manager.scheduleNotification("GiftReady", c.delay, kName), c.scheduled)
            << c.now << " + " << c.delay;
        // Without this an accepted case would stay pending and make the next one fail for the
        // wrong reason.
        manager.unscheduleNotification("GiftReady");
    }
}

TEST_F(NotificationManagerTest, HourWindowIsInLocalTime) {
    // In this notation the sign counts westwards, so "CET-1" is one hour ahead of UTC. 7:30 UTC
    // plus 1800 s is 8:00 UTC, which is 9:00 local and allowed; 20:00 UTC is 21:00 local and
    // refused, although its UTC hour would still fit the window.
    KZS::testing::LocalTimeZone centralEurope("CET-1");
    ASSERT_TRUE(build(entry("GiftReady", "")));
    setNow("2014-04-13 07:30:00");
    EXPECT_TRUE(manager.scheduleNotification("GiftReady", 1800, kName)) << "9:00 local";
    manager.unscheduleNotification("GiftReady");
    setNow("2014-04-13 19:30:00");
    EXPECT_FALSE(manager.scheduleNotification("GiftReady", 1800, kName)) << "21:00 local";
}

// The limit of one pending reminder holds across ids and across manual and automatic reminders.
// The steps depend on each other: HungerNeeded blocks the rest until it is unscheduled, and
// GiftReady then takes its place.
TEST_F(NotificationManagerTest, OneReminderAtATime) {
    ASSERT_TRUE(
        build(entry("HungerNeeded", "") + entry("GiftReady", "") +
              entry("MissYou",
                    "<key>Type</key> <string>Delayed</string> <key>DelayInDays</key> <integer>3</integer>")));
    EXPECT_TRUE(manager.scheduleNotification("HungerNeeded", 600, kName));
    EXPECT_FALSE(manager.scheduleNotification("GiftReady", 1200, kName)) << "another is pending";
    manager.scheduleAutoNotifications(kName);
    EXPECT_EQ(pending().size(), 1u);

    // Neither GiftReady nor MissYou was accepted above, so these two calls must not lower the
    // count that HungerNeeded still holds.
    manager.unscheduleNotification("GiftReady");
    manager.unscheduleAutoNotifications();
    EXPECT_FALSE(manager.scheduleNotification("GiftReady", 1200, kName))
        << "removing reminders never scheduled leaves the pending one counted";
    EXPECT_EQ(pending().size(), 1u);

    manager.unscheduleNotification("HungerNeeded");
    EXPECT_TRUE(manager.scheduleNotification("GiftReady", 1200, kName));
    // GiftReady was accepted at 10:00:00 with 1200 s and is due at 10:20:00. One second later it
    // counts as shown without being unscheduled, which lets the automatic reminder in, three days
    // from this new time.
    setNow("2014-04-13 10:20:01");
    manager.scheduleAutoNotifications(kName);
    EXPECT_EQ(pendingTime("MissYou"), epoch("2014-04-16 10:20:01")) << "a reminder shown is pending no more";
}

// Repeats counts the reminders after the first, so 3 gives four in all: the plain id, then the id
// with 1, 2 and 3 appended, each two days after the one before. The repeats belong to one request
// and do not block each other.
TEST_F(NotificationManagerTest, RepeatsGoOutUnderNumberedIds) {
    ASSERT_TRUE(build(entry("GiftReady",
                            "<key>Repeats</key> <integer>3</integer>"
                            " <key>DaysBetweenRepeats</key> <integer>2</integer>") +
                      entry("Once", "<key>Repeats</key> <integer>3</integer>")));
    EXPECT_TRUE(manager.scheduleNotification("GiftReady", 3600, kName));
    const std::pair<const char*, const char*> expected[] = {{"GiftReady", "2014-04-13 11:00:00"},
                                                            {"GiftReady1", "2014-04-15 11:00:00"},
                                                            {"GiftReady2", "2014-04-17 11:00:00"},
                                                            {"GiftReady3", "2014-04-19 11:00:00"}};
    // The size is compared too, because looking up the expected ids would not reveal an additional
    // reminder.
    EXPECT_EQ(pending().size(), std::size(expected));
    for (const auto& [id, time] : expected) EXPECT_EQ(pendingTime(id), epoch(time)) << id;

    // The base id is enough to remove the whole series, in the order in which it was numbered.
    manager.unscheduleNotification("GiftReady");
    EXPECT_EQ(LocalNotificationManager::sharedManager()->removed(),
              (std::vector<std::string>{"GiftReady", "GiftReady1", "GiftReady2", "GiftReady3"}));
    EXPECT_TRUE(manager.scheduleNotification("Once", 3600, kName));
    EXPECT_EQ(pending().size(), 1u) << "no repeats without days between them";
}

// Days of the week count from 1 for Sunday, and the search starts after the given number of days.
// With 3 days it starts on Wednesday 16 April and finds Sunday the 20th; with 8 it starts on
// Monday the 21st and finds the 27th. Zero days still allows today, as 18:00 lies ahead of 10:00.
// Hour 24 passes the build but leaves nothing pending.
TEST_F(NotificationManagerTest, WeekdayReminderFallsOnTheFirstSuchDayAfterTheDaysWithoutPlay) {
    const struct {
        int dayOfWeek;
        int hourOfDay;
        int hasntPlayedDays;
        const char* at;  // null: not scheduled
    } cases[] = {
        {1, 18, 0, "2014-04-13 18:00:00"}, {1, 18, 3, "2014-04-20 18:00:00"},
        {1, 18, 8, "2014-04-27 18:00:00"}, {3, 9, 0, "2014-04-15 09:00:00"},
        {7, 12, 7, "2014-04-26 12:00:00"}, {1, 24, 0, nullptr},
    };
    for (const auto& c : cases) {
        // A reminder left from the previous case would block this one, so the pending ones go
        // before each build.
        forgetPendingReminders();
        ASSERT_TRUE(build(entry(
            "Weekly", "<key>Type</key> <string>DayAndHour</string> <key>DayOfWeek</key> <integer>" +
                          std::to_string(c.dayOfWeek) + "</integer> <key>HourOfDay</key> <integer>" +
                          std::to_string(c.hourOfDay) + "</integer> <key>HasntPlayedDays</key> <integer>" +
                          std::to_string(c.hasntPlayedDays) + "</integer>")));
        manager.scheduleAutoNotifications(kName);
        EXPECT_EQ(pendingTime("Weekly"), c.at ? epoch(c.at) : 0)
            << c.dayOfWeek << " " << c.hourOfDay << " " << c.hasntPlayedDays;
    }
}

// Only the hour is replaced by HourOfDay. Two days after 10:20:30 on the 13th is the 15th, and
// hour 12 turns the time into 12:20:30.
TEST_F(NotificationManagerTest, DelayAndHourKeepsTheMinutes) {
    setNow("2014-04-13 10:20:30");
    ASSERT_TRUE(build(
        entry("Later",
              "<key>Type</key> <string>DelayAndHour</string>"
              " <key>DelayInDays</key> <integer>2</integer> <key>HourOfDay</key> <integer>12</integer>")));
    manager.scheduleAutoNotifications(kName);
    EXPECT_EQ(pendingTime("Later"), epoch("2014-04-15 12:20:30"));
    EXPECT_FALSE(manager.scheduleNotification("Later", 600, kName))
        << "only manual reminders go out on request";
}

// Summer time starts on 20 April at 2:00 in this zone: the reminders keep their local hour.
TEST_F(NotificationManagerTest, WeekdayAndDelayRemindersKeepTheirHourOverASummerTimeChange) {
    // One hour ahead of UTC, and two hours ahead from the third Sunday of April, which is the 20th
    // in 2014. Adding whole days of 86400 s to the local time would be an hour late: 11:00 local
    // on the 20th is 9:00 UTC, not 10:00.
    KZS::testing::LocalTimeZone summerTimeFromApril("XST-1XDT,M4.3.0,M10.5.0/3");
    const struct {
        const char* keys;
        const char* at;
    } cases[] = {
        {"<key>Type</key> <string>DayAndHour</string> <key>DayOfWeek</key> <integer>1</integer>"
         " <key>HourOfDay</key> <integer>11</integer> <key>HasntPlayedDays</key> <integer>3</integer>",
         "2014-04-20 09:00:00"},  // 11:00 summer time
        {"<key>Type</key> <string>DelayAndHour</string>"
         " <key>DelayInDays</key> <integer>7</integer> <key>HourOfDay</key> <integer>12</integer>",
         "2014-04-20 10:00:00"},  // 12:00 summer time
    };
    for (const auto& c : cases) {
        forgetPendingReminders();
        ASSERT_TRUE(build(entry("Later", c.keys)));
        manager.scheduleAutoNotifications(kName);
        EXPECT_EQ(pendingTime("Later"), epoch(c.at)) << c.keys;
    }
}

// Without a Year the date moves to the next year once it has passed, so 5 January becomes 2015,
// while 20 April is still ahead. With a Year it is taken literally: a past one builds but is not
// scheduled. A missing HourOfDay means 12:00.
TEST_F(NotificationManagerTest, DateReminderTakesTheDatesNextOccurrence) {
    const struct {
        const char* date;  // the date keys
        const char* at;    // null: not scheduled
    } cases[] = {
        {"<key>DayOfMonth</key> <integer>20</integer> <key>Month</key> <integer>4</integer>",
         "2014-04-20 12:00:00"},
        {"<key>DayOfMonth</key> <integer>5</integer> <key>Month</key> <integer>1</integer>"
         " <key>HourOfDay</key> <integer>9</integer>",
         "2015-01-05 09:00:00"},
        {"<key>DayOfMonth</key> <integer>29</integer> <key>Month</key> <integer>2</integer>"
         " <key>Year</key> <integer>2016</integer>",
         "2016-02-29 12:00:00"},
        {"<key>DayOfMonth</key> <integer>25</integer> <key>Month</key> <integer>12</integer>"
         " <key>Year</key> <integer>2013</integer>",
         nullptr},
    };
    for (const auto& c : cases) {
        forgetPendingReminders();
        // The explicit std::string is needed because two character pointers cannot be joined with
        // +.
        ASSERT_TRUE(
            build(entry("Date", std::string("<key>Type</key> <string>DateAndHour</string> ") + c.date)))
            << c.date;
        manager.scheduleAutoNotifications(kName);
        EXPECT_EQ(pendingTime("Date"), c.at ? epoch(c.at) : 0) << c.date;
    }
}

// Two kinds of failure are told apart. A day of the week of 8 or an hour of 25 is reported like a
// missing attribute, while a day that does not exist in its month, such as 29 February 2015, or a
// month 13 is reported as a wrong value.
TEST_F(NotificationManagerTest, BadEntriesFailTheBuild) {
    const struct {
        // Held as a string and not as a pointer, since entry() returns a temporary that would be
        // gone before the loop reads it.
        std::string section;
        const char* text;
    } cases[] = {
        {"<key>Odd</key> <string>x</string>", "All Notification nodes must be dictionaries, but Odd isn't\n"},
        {entry("Odd", "<key>Type</key> <string>Weekly</string>"), "Unknown notification type Weekly\n"},
        {"<key>Odd</key> <dict> <key>Location</key> <string>Ondi</string> </dict>",
         "Missing attributes for Odd\n"},
        {entry("Odd",
               "<key>Type</key> <string>DayAndHour</string> <key>DayOfWeek</key> <integer>8</integer>"
               " <key>HourOfDay</key> <integer>10</integer>"),
         "Missing attributes for Odd\n"},
        {entry("Odd",
               "<key>Type</key> <string>DelayAndHour</string> <key>DelayInDays</key> <integer>1</integer>"
               " <key>HourOfDay</key> <integer>25</integer>"),
         "Missing attributes for Odd\n"},
        {entry("Odd",
               "<key>Type</key> <string>DateAndHour</string> <key>DayOfMonth</key> <integer>29</integer>"
               " <key>Month</key> <integer>2</integer> <key>Year</key> <integer>2015</integer>"),
         "Wrong attribute values for  Odd\n"},
        {entry("Odd",
               "<key>Type</key> <string>DateAndHour</string> <key>DayOfMonth</key> <integer>1</integer>"
               " <key>Month</key> <integer>13</integer>"),
         "Wrong attribute values for  Odd\n"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(build(c.section)) << c.text;
        EXPECT_TRUE(ManagerTestSupport::alerted(kAlertTitle, c.text)) << c.text;
    }
}

// Values that would overflow the time arithmetic, or ask for more than the framework holds.
TEST_F(NotificationManagerTest, TimingsBeyondAFewYearsAheadFailTheBuild) {
    const struct {
        const char* keys;
        const char* text;
    } cases[] = {
        {"<key>MinDelayInMinutes</key> <integer>35791395</integer>",
         "MinDelayInMinutes of Odd is out of range\n"},
        {"<key>Repeats</key> <integer>5000000</integer> <key>DaysBetweenRepeats</key> <integer>1</integer>",
         "Repeats of Odd is out of range\n"},
        {"<key>Repeats</key> <integer>400</integer> <key>DaysBetweenRepeats</key> <integer>30</integer>",
         "Repeats of Odd is out of range\n"},
        {"<key>Type</key> <string>DayAndHour</string> <key>DayOfWeek</key> <integer>1</integer>"
         " <key>HourOfDay</key> <integer>10</integer> <key>HasntPlayedDays</key> "
         "<integer>2147483647</integer>",
         "HasntPlayedDays of Odd is out of range\n"},
        {"<key>Type</key> <string>Delayed</string> <key>DelayInDays</key> <integer>-2147483648</integer>",
         "DelayInDays of Odd is out of range\n"},
        {"<key>Type</key> <string>DelayAndHour</string> <key>DelayInDays</key> <integer>2147483647</integer>"
         " <key>HourOfDay</key> <integer>10</integer>",
         "DelayInDays of Odd is out of range\n"},
        {"<key>Type</key> <string>DateAndHour</string> <key>DayOfMonth</key> <integer>1</integer>"
         " <key>Month</key> <integer>1</integer> <key>Year</key> <integer>2147483647</integer>",
         "Year of Odd is out of range\n"},
        {"<key>Type</key> <string>DateAndHour</string> <key>DayOfMonth</key> <integer>1</integer>"
         " <key>Month</key> <integer>1</integer> <key>Year</key> <integer>-2147483648</integer>",
         "Year of Odd is out of range\n"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(build(entry("Odd", c.keys))) << c.keys;
        EXPECT_TRUE(ManagerTestSupport::alerted(kAlertTitle, c.text)) << c.keys;
    }
    // The counterpart to the failing cases, so that a limit drawn too tightly is noticed as well.
    EXPECT_TRUE(build(entry("Odd",
                            "<key>Type</key> <string>DateAndHour</string> <key>DayOfMonth</key>"
                            " <integer>1</integer> <key>Month</key> <integer>1</integer>"
                            " <key>Year</key> <integer>2019</integer>")))
        << "five years ahead is still fine";
}

// Both logs are checked, not just the pending reminders, so an unknown id must not reach the
// framework even as a removal.
TEST_F(NotificationManagerTest, UnknownIdsDoNothing) {
    ASSERT_TRUE(build(entry("GiftReady", "")));
    EXPECT_FALSE(manager.scheduleNotification("Unknown", 600, kName));
    manager.unscheduleNotification("Unknown");
    EXPECT_TRUE(LocalNotificationManager::sharedManager()->scheduled().empty());
    EXPECT_TRUE(LocalNotificationManager::sharedManager()->removed().empty());
}

// A year divisible by 100 is a leap year only when 400 divides it too, hence 28 days for February
// 1900 and 29 for February 2000. The month is passed before the year.
TEST(DateAndHourNotificationTest, MonthLengthsFollowTheGregorianLeapYears) {
    const struct {
        int month, year, days;
    } cases[] = {{1, 2015, 31}, {4, 2015, 30}, {2, 2015, 28}, {2, 2016, 29},
                 {2, 1900, 28}, {2, 2000, 29}, {11, 2000, 30}};
    for (const auto& c : cases)
        EXPECT_EQ(DateAndHourNotification::numberOfDaysInMonth(c.month, c.year), c.days)
            << c.month << "/" << c.year;
}

}  // namespace
