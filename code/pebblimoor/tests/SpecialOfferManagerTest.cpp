#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <string>
#include <vector>

#include "code/pebblimoor/Test/GameCharacterMock.h"
#include "code/pebblimoor/offers/CustomTrigger.h"
#include "code/pebblimoor/offers/SpecialOfferManager.h"
#include "code/pebblimoor/offers/TimeConvertor.h"
#include "code/pebblimoor/offers/WeekendTrigger.h"
#include "code/pebblimoor/tests/ManagerTestSupport.h"
#include "kzs/SystemTime.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/UserDataService.h"
#include "kzs/test/TempDocumentsTest.h"
#include "kzs/testing/ExpectedAssertions.h"
#include "kzs/testing/LocalTimeZone.h"

using boost::posix_time::time_from_string;
using ManagerTestSupport::parse;
using ::testing::NiceMock;
using ::testing::Return;

namespace {

const char* const kWeekend =
    "<key>weekend</key> <dict> <key>Priority</key> <integer>1</integer> <key>DurationHours</key> "
    "<real>72</real>"
    " <key>LocalNotification</key> <string>weekendOffer</string> <key>OfferType</key> <string>bundle</string>"
    " <key>DayOfWeek</key> <integer>5</integer> <key>StartHour</key> <integer>18</integer> </dict>";
const char* const kLevelUp =
    "<key>levelup</key> <dict> <key>Priority</key> <integer>0</integer> <key>DurationHours</key> "
    "<real>2.9</real>"
    " <key>LocalNotification</key> <string>levelUpOffer</string> <key>OfferType</key> "
    "<string>starter</string> "
    "</dict>";
const char* const kChristmas =
    "<key>custom</key> <dict> <key>Priority</key> <integer>1</integer> <key>DurationHours</key> "
    "<real>48</real>"
    " <key>LocalNotification</key> <string>christmasOffer</string> <key>OfferType</key> "
    "<string>bundle</string>"
    " <key>Month</key> <integer>12</integer> <key>Day</key> <integer>25</integer> </dict>";

std::string offer(const std::string& id, const std::string& productId) {
    return "<key>" + id +
           "</key> <dict> <key>Currency</key> <dict> <key>Coins</key> <integer>500</integer>"
           " <key>Gems</key> <integer>5</integer> </dict> <key>Gifts</key> <dict> <key>Box</key> "
           "<integer>2</integer>"
           " </dict> <key>ProductId</key> <string>" +
           productId + "</string> <key>NotificationId</key> <string>" + id + "Shown</string> </dict>";
}

const std::string kOffers = "<key>Offers</key> <dict> <key>bundle</key> <dict>" + offer("A", "com.a") +
                            offer("B", "com.b") + offer("C", "com.c") + "</dict> <key>starter</key> <dict>" +
                            offer("S", "com.s") + "</dict> </dict>";

std::string section(const std::string& triggers) {
    return "<key>MinLevel</key> <integer>4</integer> <key>MaxLevel</key> <integer>50</integer>"
           " <key>TriggeredBy</key> <dict>" +
           triggers + "</dict>" + kOffers;
}

// Empty user data of its own for every test; the zone is universal time, so local and
// universal times read the same.
class SpecialOfferManagerTest : public TempDocumentsTest {
protected:
    SpecialOfferManagerTest() : m_utc("UTC0"), offers(character) {
        ON_CALL(character, getCurrentLevel()).WillByDefault(Return(5));
    }
    void SetUp() override {
        TempDocumentsTest::SetUp();
        reloadUserData();
    }
    void TearDown() override {
        KZS::SystemTime::useRealTime();
        TempDocumentsTest::TearDown();
        reloadUserData();
    }
    static void reloadUserData() {
        KZS::UserDataCloudAdapter::setCloudDir("");
        KZS::UserDataCloudAdapter::instance()->reload();
        KZS::UserDataService::instance()->reload();
    }

    static void setNow(const char* local) { KZS::SystemTime::set(time_from_string(local)); }
    bool build(const std::string& body) {
        auto plist = parse(body);
        return offers.build(plist.get());
    }

    KZS::testing::LocalTimeZone m_utc;
    NiceMock<GameCharacterMock> character;
    SpecialOfferManager offers;
};

TEST_F(SpecialOfferManagerTest, LevelUpWindowRunsWholeHoursFromItsActivation) {
    ASSERT_TRUE(build(section(kLevelUp)));
    setNow("2016-03-05 10:00:00");
    EXPECT_TRUE(offers.shouldShowOfferButton(true));
    EXPECT_EQ(offers.getActiveTrigger(), "levelup");
    EXPECT_EQ(offers.getActiveOffer(), "S");
    EXPECT_EQ(offers.getCurrentOfferRemainingSeconds(), 7199);
    EXPECT_EQ(offers.getCurrentSpecialOfferStartTime(), "2016-03-05 09:59:59.000");
    EXPECT_EQ(offers.getCurrentSpecialOfferEndTime(), "2016-03-05 11:59:59.000");
    EXPECT_EQ(KZS::UserDataCloudAdapter::instance()->get("User_StartHour"), "2016 3 5 9 59 59");

    setNow("2016-03-05 11:59:58");
    EXPECT_EQ(offers.getCurrentOfferRemainingSeconds(), 1);
    EXPECT_FALSE(offers.finishCurrentOfferIfExpired());
    setNow("2016-03-05 11:59:59");
    EXPECT_TRUE(offers.finishCurrentOfferIfExpired());
    EXPECT_FALSE(offers.isThereAlreadyActiveOffer());
    EXPECT_EQ(offers.getCurrentSpecialOfferStartTime(), "N/A");
}

TEST_F(SpecialOfferManagerTest, WeekendWindowCrossingTheWeekEndStaysOpenUntilItsEnd) {
    auto plist = parse(std::string(kWeekend));
    WeekendTrigger weekend;
    ASSERT_TRUE(weekend.build(ManagerTestSupport::section(plist, "weekend")));
    const struct {
        const char* now;
        const char* start;
        bool open;
    } cases[] = {
        {"2016-03-06 12:00:00", "2016-03-04 18:00:00", true},   // Sunday
        {"2016-03-10 12:00:00", "2016-03-11 18:00:00", false},  // Thursday
        {"2016-03-11 18:00:01", "2016-03-11 18:00:00", true},   // Friday, just opened
        {"2016-03-07 18:00:00", "2016-03-04 18:00:00", false},  // Monday, just closed
    };
    for (const auto& c : cases) {
        setNow(c.now);
        EXPECT_EQ(weekend.getNextScheduledDate(), time_from_string(c.start)) << c.now;
        EXPECT_EQ(weekend.isInTimeFrame(), c.open) << c.now;
    }
}

TEST_F(SpecialOfferManagerTest, YearlyWindowMovesToNextYearOnceOver) {
    auto plist = parse(std::string(kChristmas));
    CustomTrigger christmas;
    ASSERT_TRUE(christmas.build(ManagerTestSupport::section(plist, "custom")));
    setNow("2016-12-26 10:00:00");
    EXPECT_TRUE(christmas.isInTimeFrame());
    EXPECT_EQ(christmas.getTriggerPriority(), 1);
    setNow("2016-12-27 01:00:00");
    EXPECT_FALSE(christmas.isInTimeFrame());
    EXPECT_EQ(christmas.getTriggerPriority(), BasicTrigger::kClosedPriority);
    EXPECT_EQ(christmas.getNextScheduledDate(), time_from_string("2017-12-25 00:00:00"));
}

TEST_F(SpecialOfferManagerTest, TriggersThatFormNoTimeFailTheBuild) {
    const struct {
        const char* trigger;
        const char* alert;
    } cases[] = {
        {"<key>custom</key> <dict> <key>LocalNotification</key> <string>x</string> <key>Month</key> "
         "<integer>2</integer>"
         " <key>Day</key> <integer>30</integer> </dict>",
         "Wrong attribute values for custom\n"},
        {"<key>weekend</key> <dict> <key>LocalNotification</key> <string>x</string>"
         " <key>DayOfWeek</key> <integer>7</integer> </dict>",
         "Wrong attribute values for weekend\n"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(build(section(c.trigger))) << c.alert;
        EXPECT_TRUE(ManagerTestSupport::alerted("SpecialOffers Configuration Error", c.alert)) << c.alert;
        EXPECT_FALSE(offers.shouldShowOfferButton(false));
    }
}

TEST_F(SpecialOfferManagerTest, OffersOfATypeComeInTurn) {
    ASSERT_TRUE(build(section(kWeekend)));
    setNow("2016-03-05 12:00:00");
    std::vector<std::string> given;
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(offers.shouldShowOfferButton(false));
        given.push_back(offers.getActiveOffer());
        offers.finishCurrentOffer();
    }
    EXPECT_EQ(given, (std::vector<std::string>{"A", "B", "C", "A"}));
}

TEST_F(SpecialOfferManagerTest, OfTwoOpenWindowsOfOnePriorityTheFirstByNameWins) {
    ASSERT_TRUE(build(section(std::string(kWeekend) + kChristmas)));
    setNow("2016-12-25 12:00:00");  // a Sunday
    EXPECT_EQ(offers.getCandidateTrigger(false), "custom");
    EXPECT_EQ(offers.getCandidateTrigger(true), "") << "no level-up trigger configured";
    EXPECT_FALSE(offers.shouldShowOfferButton(true));
}

TEST_F(SpecialOfferManagerTest, ButtonShowsForTheActiveOfferUntilBought) {
    ASSERT_TRUE(build(section(std::string(kWeekend) + kLevelUp)));
    setNow("2016-03-05 12:00:00");
    EXPECT_TRUE(offers.shouldShowOfferButton(false));
    EXPECT_TRUE(offers.shouldShowOfferDialog());
    offers.specialOfferFirstTimeShown();
    EXPECT_FALSE(offers.shouldShowOfferDialog());
    EXPECT_TRUE(offers.shouldShowOfferButton(false)) << "the active offer stays";
    EXPECT_EQ(offers.getActiveOffer(), "A");

    offers.purchaseCurrentOffer();
    EXPECT_TRUE(offers.isAlreadyPurchased());
    EXPECT_FALSE(offers.shouldShowOfferButton(false)) << "bought, its window still open";
    EXPECT_TRUE(offers.shouldShowOfferButton(true)) << "a level-up opens a new one";
    EXPECT_EQ(offers.getActiveTrigger(), "levelup");
    EXPECT_FALSE(offers.isAlreadyPurchased());

    setNow("2016-03-10 12:00:00");
    offers.clearTriggerAndOffer();
    EXPECT_FALSE(offers.shouldShowOfferButton(false)) << "no window open, none active";
}

TEST_F(SpecialOfferManagerTest, ButtonStaysHiddenOutsideTheLevels) {
    ASSERT_TRUE(build(section(kWeekend)));
    setNow("2016-03-05 12:00:00");
    for (int level : {3, 51}) {
        ON_CALL(character, getCurrentLevel()).WillByDefault(Return(level));
        EXPECT_FALSE(offers.shouldShowOfferButton(false)) << level;
    }
    EXPECT_FALSE(offers.isThereAlreadyActiveOffer());
}

TEST_F(SpecialOfferManagerTest, CurrentOfferGivesItsBundleAndImpressionSource) {
    ASSERT_TRUE(build(section(kWeekend)));
    setNow("2016-03-05 12:00:00");
    std::string trigger = "weekend", offer = "B";
    offers.forceTriggerAndOffer(trigger, offer);
    boost::shared_ptr<Offer> current = offers.getCurrentOffer();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->getCurrencies(), (std::map<std::string, int>{{"Coins", 500}, {"Gems", 5}}));
    EXPECT_EQ(current->getGifts(), (std::map<std::string, int>{{"Box", 2}}));
    EXPECT_EQ(offers.getCurrentOfferNotificationId(), "BShown");
    EXPECT_EQ(offers.getCurrentSpecialOfferImpressionSource(), "Uncontrolled");
    KZS::UserDataService::instance()->put("BShown_FIRST_TIME", "no");
    EXPECT_EQ(offers.getCurrentSpecialOfferImpressionSource(), "OfferTimer");
    EXPECT_EQ(offers.getInAppSpecialOffer("com.c")->getId(), "C");
    EXPECT_FALSE(offers.getInAppSpecialOffer("com.unknown"));

    offers.finishCurrentOffer();
    EXPECT_STREQ(KZS::UserDataService::instance()->get("BShown_FIRST_TIME"), "");
    EXPECT_FALSE(offers.getCurrentOffer());
}

TEST_F(SpecialOfferManagerTest, ActiveTriggerNoLongerConfiguredAnswersNothing) {
    ASSERT_TRUE(build(section(kWeekend)));
    KZS::UserDataCloudAdapter::instance()->put("User_TriggeredBy", "summer", true);
    KZS::UserDataCloudAdapter::instance()->put("User_OfferType", "A", true);
    EXPECT_EQ(offers.getCurrentOfferRemainingSeconds(), 0);
    EXPECT_EQ(offers.getCurrentSpecialOfferEndTime(), "N/A");
    EXPECT_FALSE(offers.isThereMorePriorityOffer(BasicTrigger::kClosedPriority));
    EXPECT_FALSE(offers.getCurrentOffer());
    EXPECT_TRUE(offers.finishCurrentOfferIfExpired());
}

TEST_F(SpecialOfferManagerTest, MissingLevelsAndNotificationNamesAlertWithoutFailing) {
    EXPECT_TRUE(build("<key>TriggeredBy</key> <dict> <key>weekend</key> <dict/> </dict>" + kOffers));
    EXPECT_TRUE(
        ManagerTestSupport::alerted("Configuration Error", "Could not find MinLevel inside SpecialOffers\n"));
    EXPECT_TRUE(ManagerTestSupport::alerted("Configuration Error",
                                            "Could not find LocalNotification inside weekend\n"));

    KZS::testing::ExpectedAssertions expected;
    EXPECT_TRUE(build("<key>MinLevel</key> <integer>4</integer> <key>MaxLevel</key> <integer>50</integer>"));
    EXPECT_EQ(KZS::DiagnosticsRecord::instance().assertions().size(), 2u) << "no triggers, no offers";
}

TEST(TimeConvertorTest, StoredAndReportedForms) {
    const auto time = time_from_string("2016-03-05 18:07:09");
    EXPECT_EQ(TimeConvertor::stringFromTime(time), "2016 3 5 18 7 9");
    EXPECT_EQ(TimeConvertor::timeFromString("2016 3 5 18 7 9"), time);
    EXPECT_EQ(TimeConvertor::JSONStringFromTime(time), "2016-03-05 18:07:09.000");
    EXPECT_TRUE(TimeConvertor::timeFromString("").is_not_a_date_time());
    EXPECT_TRUE(TimeConvertor::timeFromString("2016 13 5 18 7 9").is_not_a_date_time());
    // Times the clock never gives: an offer's end after them would be no date.
    EXPECT_TRUE(TimeConvertor::timeFromString("9999 12 31 23 0 0").is_not_a_date_time());
    EXPECT_TRUE(TimeConvertor::timeFromString("1400 1 1 0 0 0").is_not_a_date_time());
    EXPECT_TRUE(TimeConvertor::timeFromString("2016 3 5 -99999999 0 0").is_not_a_date_time());
}

}  // namespace
