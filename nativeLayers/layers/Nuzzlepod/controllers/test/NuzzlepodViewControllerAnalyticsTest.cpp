/*
 * Checks which analytics notifications the pet scene's controller posts, in which order and with
 * which fields. Each test creates a CareEdition over the mocked model, stubs the model's answers,
 * starts a Recorder for the notification names it cares about, acts on the scene and then reads
 * the recorded posts. The recorder must exist before the action, since it is what the assertions
 * read. Plain events travel as logAnalyticsEvent and structured ones as logComplexAnalyticsEvent,
 * so one action can leave posts of both kinds. State kept by the scene between calls, such as the
 * current room or mini game, is exercised by calling several log methods in a row.
 */
#include <string>
#include <vector>

#include "engine/base/Dictionary.h"
#include "kzs/NotificationCenter.h"
#include "kzs/UserDataService.h"
#include "kzs/testing/NotificationRecorder.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/test/SceneCareEdition.h"

namespace {

using scenetest::CareEdition;
using ::testing::Return;
using Recorder = KZS::testing::NotificationRecorder;

// Every field is wrapped as a string object, so amounts such as "-7" reach the observers as text
// and the sign has to be read from it.
void post(const std::string& name, std::initializer_list<std::pair<const char*, std::string>> fields) {
    engine::Dictionary* payload = engine::Dictionary::create();
    for (const auto& field : fields) payload->setObject(engine::String::create(field.second), field.first);
    KZS::NotificationData data;
    data.dictionary = payload;
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, nullptr);
}

// Posting order and duplicates are kept, so comparing the result with a list checks sequence and
// count together. Posts under other notification names are skipped: for A and C posted as
// logAnalyticsEvent with B as logComplexAnalyticsEvent between them, asking for logAnalyticsEvent
// gives {A, C}.
std::vector<std::string> eventNames(const Recorder& recorder, const std::string& notification) {
    std::vector<std::string> names;
    for (const auto& posted : recorder.posts()) {
        if (posted.name == notification) names.push_back(posted.value("eventName"));
    }
    return names;
}

class NuzzlepodViewControllerAnalyticsTest : public scenetest::PetSceneTest {
protected:
    void SetUp() override {
        PetSceneTest::SetUp();
        // This is only a default. A later ON_CALL in a test takes precedence, which is how the
        // energy status test switches reporting off halfway.
        ON_CALL(model, isDeltaDnaActive()).WillByDefault(Return(true));
    }
};

// The sign of the amount picks Earnt or Spent, and the level picks a band of ten. Level 14 falls
// in 11-20, while 1, 10, 11 and 80 sit on the edges of their bands. Observers receive the change
// through the notification centre here, so the scene has to be alive before the first post.
TEST_F(NuzzlepodViewControllerAnalyticsTest, CurrencyChangesAreReportedByLevelBand) {
    struct Case {
        int level;
        const char *amount, *currency, *event, *key, *value;
    };
    // A zero amount counts as spent, and a negative one is reported without its sign: "-7" becomes
    // "7". The names are compared exactly: the band follows a space for Coins but an underscore
    // for Gems, while the amount key has the same form for both.
    const Case cases[] = {
        {14, "25", "Coins", "Currency_Earnt_In_Levels 11-20", "Currency_Amount_For_Level 14", "25"},
        {1, "0", "Coins", "Currency_Spent_In_Levels 1-10", "Currency_Amount_For_Level 1", "0"},
        {10, "-7", "Coins", "Currency_Spent_In_Levels 1-10", "Currency_Amount_For_Level 10", "7"},
        {11, "3", "Gems", "Gems_Earnt_In_Levels_11-20", "Currency_Amount_For_Level 11", "3"},
        {80, "-2", "Gems", "Gems_Spent_In_Levels_71-80", "Currency_Amount_For_Level 80", "2"},
    };
    CareEdition* scene = CareEdition::create(model);
    for (const Case& c : cases) {
        ON_CALL(model, getCurrentLevel()).WillByDefault(Return(c.level));
        // Declared inside the loop so that each case starts with no recorded posts and the size
        // check below can expect exactly one.
        Recorder recorder{"logAnalyticsEvent"};
        post("CurrencyChanged", {{"amount", c.amount}, {"currency", c.currency}});
        ASSERT_EQ(recorder.posts().size(), 1u) << c.level;
        EXPECT_EQ(recorder.posts()[0].value("eventName"), c.event);
        EXPECT_EQ(recorder.posts()[0].value(c.key), c.value);
    }
    // Level 81 is the first one past the last band, 71-80.
    ON_CALL(model, getCurrentLevel()).WillByDefault(Return(81));
    Recorder recorder{"logAnalyticsEvent"};
    // The handler is called directly, with a payload built by a lambda that is invoked on the
    // spot. It carries an amount but no currency.
    scene->onCurrencyChanged([] {
        KZS::NotificationData data;
        data.dictionary = engine::Dictionary::create();
        data.dictionary->setObject(engine::String::create("5"), "amount");
        return data;
    }());
    EXPECT_TRUE(recorder.posts().empty()) << "nothing above level 80";
}

// Entering a room starts timed events that the next change has to end, so the scene must remember
// the room, its entry time and its need between the calls.
TEST_F(NuzzlepodViewControllerAnalyticsTest, TheFirstRoomChangeEndsNothingAndTheNextReportsTheExit) {
    CareEdition* scene = CareEdition::create(model);
    ON_CALL(model, hasNeed("Hunger")).WillByDefault(Return(true));
    ON_CALL(model, getNeedValueInPercents("Hunger")).WillByDefault(Return(70));
    // Play time at the moment the kitchen is entered. The exit is reported against it once the
    // stub changes to 130.
    ON_CALL(model, getTotalPlayTime()).WillByDefault(Return(100));
    Recorder recorder{"endAnalyticsTimedEvent", "logAnalyticsEvent", "logComplexAnalyticsEvent",
                      "setAppLocationContext"};
    scene->logLocationChangedAnalytics("coverPage", "kitchen", false);
    EXPECT_TRUE(eventNames(recorder, "endAnalyticsTimedEvent").empty());
    EXPECT_EQ(eventNames(recorder, "logComplexAnalyticsEvent"),
              (std::vector<std::string>{"roomEntered", "energyStatus"}));
    EXPECT_EQ(eventNames(recorder, "logAnalyticsEvent"),
              (std::vector<std::string>{"Location_Changed", "Location_Changed kitchen"}));
    // Index 0 counts across all four recorded notification names, so this also fixes that the
    // transition is posted before anything else.
    EXPECT_EQ(recorder.posts()[0].value("Location_Transition"), "coverPage->kitchen");
    EXPECT_EQ(recorder.posts()[0].value("timed"), "yes");

    recorder.clear();
    ON_CALL(model, getTotalPlayTime()).WillByDefault(Return(130));
    scene->logRoomEnteredAnalytics(-1, "Map");  // the home map, then a move from it
    scene->logLocationChangedAnalytics("kitchen", "bathroom", false);
    // The ended names must match the ones started on entering the kitchen, including the one that
    // contains the room's name.
    EXPECT_EQ(eventNames(recorder, "endAnalyticsTimedEvent"),
              (std::vector<std::string>{"Location_Changed", "Location_Changed kitchen"}));
    // The pointers refer to the recorder's own entries, so they have to be read before the clear()
    // further down.
    std::vector<const Recorder::Post*> complex;
    for (const auto& posted : recorder.posts()) {
        if (posted.name == "logComplexAnalyticsEvent") complex.push_back(&posted);
    }
    // Stops the test before the indexed reads below if there are fewer entries. The kitchen's exit
    // at index 1 comes before the bathroom's entry at index 2.
    ASSERT_EQ(complex.size(), 4u);
    EXPECT_EQ(complex[1]->value("eventName"), "sceneExit");
    EXPECT_EQ(complex[1]->value("roomProgress"), "70");
    // 130 - 100 = 30, so the Map entry logged in between did not restart the kitchen's time.
    EXPECT_EQ(complex[1]->value("sceneDuration"), "30");
    EXPECT_EQ(complex[2]->value("roomName"), "bathroom");
    EXPECT_EQ(complex[2]->value("roomProgress"), "0");
    EXPECT_EQ(scene->getLocationChangeSource(), "Other");

    recorder.clear();
    scene->logLocationChangedAnalytics("bathroom", "kitchen", true);
    EXPECT_TRUE(eventNames(recorder, "logComplexAnalyticsEvent").empty())
        << "a quiet change sends no structured event";
}

// An end reason serves one report only, while the mini game's name stays and is used again by the
// bonus events in the second half.
TEST_F(NuzzlepodViewControllerAnalyticsTest, MiniGameEndsAndBonusesAreReported) {
    CareEdition* scene = CareEdition::create(model);
    Recorder recorder{"logAnalyticsEvent", "logComplexAnalyticsEvent"};
    scene->setMiniGameAnalytics("tossing", 0);
    scene->setMiniGameEndReason("miniGamePause");
    scene->logMiniGameOverAnalytics(20);
    scene->setMiniGameEndReason("miniGameOver");
    scene->logMiniGameOverAnalytics(30);
    scene->logMiniGameOverAnalytics(40);  // the reason was used up
    EXPECT_EQ(eventNames(recorder, "logComplexAnalyticsEvent"),
              (std::vector<std::string>{"missionAbandoned", "missionCompleted"}));
    // One plain event for each of the three calls, against two structured ones: the third call
    // found no end reason left.
    EXPECT_EQ(eventNames(recorder, "logAnalyticsEvent").size(), 3u);

    recorder.clear();
    ON_CALL(model, getDailyBonusDay()).WillByDefault(Return(4));
    scene->logBonusCollectedAnalytics(0, "Coins", false, false, "DailyBonus");
    EXPECT_TRUE(recorder.posts().empty()) << "a bonus of nothing is not reported";
    // The daily bonus carries the day from the model and no mission. The mini game bonus after it
    // does the opposite: type "0" and the mission name set at the start of the test.
    scene->logBonusCollectedAnalytics(50, "Coins", true, false, "DailyBonus");
    scene->logBonusCollectedAnalytics(50, "Coins", false, true, "MiniGameOver");
    ASSERT_EQ(recorder.posts().size(), 2u);
    EXPECT_EQ(recorder.posts()[0].value("dailyBonusType"), "4");
    EXPECT_EQ(recorder.posts()[0].value("missionName"), "N/A");
    EXPECT_EQ(recorder.posts()[1].value("missionName"), "tossing");
    EXPECT_EQ(recorder.posts()[1].value("dailyBonusType"), "0");
    EXPECT_EQ(recorder.posts()[1].value("incentivizedAd"), "true");
}

// The model keeps answering "Sleep" for both calls, so only the trigger passed in can explain why
// the second report says "none".
TEST_F(NuzzlepodViewControllerAnalyticsTest, EnergyStatusCarriesTheRefusalReasonOnlyForARefusedMiniGame) {
    CareEdition* scene = CareEdition::create(model);
    ON_CALL(model, hasNeed("Energy")).WillByDefault(Return(true));
    ON_CALL(model, getNeedValueInPercents("Energy")).WillByDefault(Return(12));
    ON_CALL(model, getMiniGameRefuseReason()).WillByDefault(Return("Sleep"));
    Recorder recorder{"logComplexAnalyticsEvent"};
    scene->logEnergyStatusAnalytics("miniGameRefuse");
    scene->logEnergyStatusAnalytics("sceneEnter");
    ASSERT_EQ(recorder.posts().size(), 2u);
    EXPECT_EQ(recorder.posts()[0].value("refuseReason"), "Sleep");
    // The Energy need is reported as the bedroom's status. The kitchen's field is absent, which
    // the recorder reads back as an empty string.
    EXPECT_EQ(recorder.posts()[0].value("bedroomStatus"), "12");
    EXPECT_EQ(recorder.posts()[0].value("kitchenStatus"), "") << "needs the model lacks are left out";
    EXPECT_EQ(recorder.posts()[1].value("refuseReason"), "none");
    ON_CALL(model, isDeltaDnaActive()).WillByDefault(Return(false));
    scene->logEnergyStatusAnalytics("appStart");
    // The recorder was not cleared, so an unchanged count of 2 means the last call posted nothing.
    EXPECT_EQ(recorder.posts().size(), 2u);
}

TEST_F(NuzzlepodViewControllerAnalyticsTest,
       ABuyClickAlsoReportsTheTransactionAndTheFirstSessionsFirstClickOnce) {
    CareEdition* scene = CareEdition::create(model);
    // An empty category is reported as "none" in itemType.
    ON_CALL(model, getToolCategory("apple")).WillByDefault(Return(""));
    ON_CALL(model, getToolPrice("apple", 0)).WillByDefault(Return(9));
    ON_CALL(model, getToolPriceCurrency("apple")).WillByDefault(Return("Coins"));
    ON_CALL(model, getToolIncreaseUnits("apple")).WillByDefault(Return(3));
    Recorder recorder{"logAnalyticsEvent", "logComplexAnalyticsEvent"};
    scene->logItemClickedAnalytics("Market - Buy", "apple", false);
    // The click itself is the first post and the transaction the second, which is why the checks
    // below read index 1.
    ASSERT_EQ(recorder.posts().size(), 2u);
    EXPECT_EQ(recorder.posts()[1].value("itemType"), "none");
    EXPECT_EQ(recorder.posts()[1].value("itemAmount"), "3");
    EXPECT_EQ(recorder.posts()[1].value("spentVirtualCurrencyAmount"), "9");

    recorder.clear();
    // The flag is static and outlives any one scene, so it is reset here to keep earlier clicks
    // from suppressing the first-click event.
    NuzzlepodViewController::resetFirstLocationClickLogged();
    KZS::UserDataService::instance()->put("numOfSessions", "1");
    scene->logLocationClickedAnalytics("kitchen");
    scene->logLocationClickedAnalytics("garden");
    // The extra event follows the kitchen's ordinary click. The garden's click gets none, although
    // the stored session count is still "1".
    EXPECT_EQ(eventNames(recorder, "logAnalyticsEvent"),
              (std::vector<std::string>{"Location_Clicked", "First_Location_Clicked", "Location_Clicked"}));
}

}  // namespace
