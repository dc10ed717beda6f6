/*
 * Drives a DailyTasksHelper with a mocked model, stored user data and a clock the tests set, and
 * judges it by its return values and the notifications it posts. SetUp starts the recorder, opens
 * the level gate and only then builds the helper on the fixture's screen and model. Each test then
 * sets the model's answers, calls the helper and compares the recorded names, mostly as whole
 * ordered lists, so an extra post fails a test as surely as a lost one.
 */
#include <memory>

#include "kzs/testing/LocalTimeZone.h"
#include "kzs/testing/NotificationRecorder.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/DailyTasksHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/test/FeatureScreen.h"

namespace {

using featuretest::FeatureTest;
using ::testing::_;
using ::testing::Return;

// Ordered from the highest priority to the lowest. The priority test picks its expected state by
// index, so reordering this array changes what that test demands.
const char* const kStates[] = {"dailyTasksAwardCollected", "allDailyTasksCompleted", "dailyTaskCompleted",
                               "regularDailyTasksSession"};

class DailyTasksHelperTest : public FeatureTest {
protected:
    void SetUp() override {
        FeatureTest::SetUp();
        for (const char* state : kStates) recorder.listen(state);
        // Opens the level gate for the whole fixture. The test of the gate overrides this with a
        // later ON_CALL, which gmock prefers to an earlier one.
        ON_CALL(model, gotDailyTasksRequiredLevel()).WillByDefault(Return(true));
        tasks = std::make_unique<DailyTasksHelper>(*screen, model);
    }
    // A local clock time on 2 March 2026, ten hours ahead of universal time.
    static void setLocal(int hour, int minute) {
        // Subtracting ten turns local time into universal time: 23:59 becomes 13:59, and hour 24
        // with minute 1 becomes 14:01, still 2 March in universal time but already 3 March
        // locally.
        KZS::SystemTime::set(boost::posix_time::ptime(
            boost::gregorian::date(2026, 3, 2),
            boost::posix_time::hours(hour - 10) + boost::posix_time::minutes(minute)));
    }

    // POSIX zone strings count hours west of Greenwich as positive, so "UTC-10" lies ten hours
    // east. The sign must agree with the subtraction in setLocal.
    KZS::testing::LocalTimeZone zone{"UTC-10"};
    KZS::testing::NotificationRecorder recorder;
    std::unique_ptr<DailyTasksHelper> tasks;
};

TEST_F(DailyTasksHelperTest, TheAwardIsCollectedForTheLocalCalendarDayItWasSetOn) {
    setLocal(23, 59);
    EXPECT_FALSE(tasks->isAwardCollected());
    tasks->setAwardCollected();
    // Reloading before the next check shows that the collected day went into the stored data and
    // not just into the helper's memory.
    reloadUserData();
    EXPECT_TRUE(tasks->isAwardCollected()) << "saved at once";
    setLocal(24, 1);
    EXPECT_FALSE(tasks->isAwardCollected()) << "expired at local midnight";

    struct Case {
        const char* stored;
        bool collected;
    };
    const long today = DailyTasksHelper::today();
    // Stored text that is not a whole number counts as not collected: "12x" is refused for its
    // tail, and the 23 digits of the last case overflow even a 64-bit integer.
    for (const Case& c : {Case{"", false}, Case{"garbage", false}, Case{"12x", false},
                          Case{"99999999999999999999999", false}}) {
        KZS::UserDataCloudAdapter::instance()->put(DailyTasksHelper::kAwardCollected, c.stored, false);
        EXPECT_EQ(tasks->isAwardCollected(), c.collected) << '"' << c.stored << '"';
    }
    KZS::UserDataCloudAdapter::instance()->put(DailyTasksHelper::kAwardCollected, std::to_string(today + 3),
                                               false);
    EXPECT_TRUE(tasks->isAwardCollected()) << "a day ahead of today: the clock was moved back";
}

TEST_F(DailyTasksHelperTest, OneStateIsPostedByPriority) {
    struct Case {
        bool collected;
        bool allCompleted;
        bool justCompleted;
        const char* state;
    };
    // Each row drops the strongest condition still true in the row above, so every state has to
    // win over all the weaker ones that hold with it.
    const Case cases[] = {{true, true, true, kStates[0]},
                          {false, true, true, kStates[1]},
                          {false, false, true, kStates[2]},
                          {false, false, false, kStates[3]}};
    for (const Case& c : cases) {
        // The whole list of names is compared below, so posts left from the previous row would
        // break the match.
        recorder.clear();
        KZS::UserDataCloudAdapter::instance()->put(
            DailyTasksHelper::kAwardCollected, c.collected ? std::to_string(DailyTasksHelper::today()) : "",
            false);
        ON_CALL(model, isAllDailyTasksCompleted()).WillByDefault(Return(c.allCompleted));
        tasks->updateState(c.justCompleted);
        EXPECT_EQ(recorder.names(), std::vector<std::string>{c.state});
    }
}

TEST_F(DailyTasksHelperTest, ACompletingEventPostsItsStateAndAnalyticsOnlyFromTheRequiredLevel) {
    recorder.listen("logAnalyticsEvent");
    recorder.listen("logComplexAnalyticsEvent");
    ON_CALL(model, gotDailyTasksRequiredLevel()).WillByDefault(Return(false));
    EXPECT_CALL(model, updateDailyTasks(_, _)).Times(0);
    tasks->updateTasks("kitchen", "bottle");
    tasks->updateState();
    EXPECT_TRUE(recorder.posts().empty());
    ::testing::Mock::VerifyAndClearExpectations(&model);

    // The ban on updateDailyTasks was verified and cleared just above. Clearing expectations
    // leaves ON_CALL answers in place, so the gate has to be opened again here.
    ON_CALL(model, gotDailyTasksRequiredLevel()).WillByDefault(Return(true));
    ON_CALL(model, isDeltaDnaActive()).WillByDefault(Return(true));
    ON_CALL(model, isAllDailyTasksCompleted()).WillByDefault(Return(true));
    // The true answer marks the event as one that completes a task. With all tasks reported
    // complete as well, the expected state is the stronger allDailyTasksCompleted.
    EXPECT_CALL(model, updateDailyTasks("kitchen", "bottle")).WillOnce(Return(true));
    tasks->updateTasks("kitchen", "bottle");
    // Asserted rather than expected because the lines below index posts 1 to 3, which would be out
    // of range if a post were lost.
    ASSERT_EQ(recorder.names(), (std::vector<std::string>{"allDailyTasksCompleted", "logAnalyticsEvent",
                                                          "logComplexAnalyticsEvent", "logAnalyticsEvent"}));
    EXPECT_EQ(recorder.posts()[1].value("Daily_Task_ID"), "kitchen");
    EXPECT_EQ(recorder.posts()[2].value("taskName"), "kitchen");
    EXPECT_EQ(recorder.posts()[3].value("eventName"), "ALL_Daily_Tasks_Completed");
}

TEST_F(DailyTasksHelperTest, CompletedRoomsAreAnnouncedInTheirOrder) {
    recorder.listen("bathroomTaskCompleted");
    recorder.listen("playgroundTaskCompleted");
    recorder.listen("kitchenTaskCompleted");
    // The playground is set up before the bathroom, yet the bathroom is expected first, so the
    // order must come from the helper. The kitchen gets no answer here and must be neither counted
    // nor announced.
    ON_CALL(model, isDailyTaskCompleted("playground")).WillByDefault(Return(true));
    ON_CALL(model, isDailyTaskCompleted("bathroom")).WillByDefault(Return(true));
    EXPECT_EQ(tasks->updateTasksState(), 2);
    EXPECT_EQ(recorder.names(),
              (std::vector<std::string>{"bathroomTaskCompleted", "playgroundTaskCompleted"}));
}

}  // namespace
