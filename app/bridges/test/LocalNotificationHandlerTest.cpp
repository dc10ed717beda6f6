/*
 * Follows a tapped local notification from the Java callbacks to what the app sees: an analytics
 * event, then either a stored scene name or a "localNotification" post, depending on the
 * application state. Calls may arrive on another thread, but their effects have to wait for a
 * director step and happen on the thread that makes it. The last two tests cover the exit
 * callbacks the same way, by watching a counter in CMService.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "app/bridges/LocalNotificationBeforeExitTimer.h"
#include "app/bridges/LocalNotificationHandler.h"
#include "app/jni/LocalNotificationCallbacks.h"
#include "engine/base/Director.h"
#include "kzs/CMService.h"
#include "kzs/NotificationCenter.h"
#include "kzs/testing/NotificationRecorder.h"

namespace {

class LocalNotificationHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance()->reset();
        // The scene name lives in the shared handler; reading it also clears what an earlier test
        // left behind.
        handler()->getAndClearNotificationSceneName();
    }
    void TearDown() override { engine::Director::getInstance()->reset(); }

    static LocalNotificationHandler* handler() { return LocalNotificationHandler::sharedHandler(); }
    static void step(float dt = 0.016f) { engine::Director::getInstance()->step(dt); }
};

TEST_F(LocalNotificationHandlerTest, EachTapIsCountedAndTheStateDecidesWhatFollows) {
    // State 1 stores the scene name and posts nothing, 2 and 3 post and store nothing, and other
    // values, including -1, leave only the analytics event.
    const struct {
        int state;
        const char* posted;  // "state" of the "localNotification" post; null for none
        const char* sceneName;
    } cases[] = {
        {1, nullptr, "bedroom"}, {2, "background", ""}, {3, "active", ""},
        {0, nullptr, ""},        {4, nullptr, ""},      {-1, nullptr, ""},
    };
    for (const auto& c : cases) {
        KZS::testing::NotificationRecorder recorder{"localNotification", "logAnalyticsEvent"};
        LocalNotificationCallbacks::deliverTapped("reminder7", "Ondi misses you", "bedroom", c.state);
        EXPECT_TRUE(recorder.posts().empty()) << "nothing before the engine's step, state " << c.state;
        // A step this short must already release the analytics event but not the tap's own post,
        // which is expected only after the 0.016 s step below.
        step(0.0005f);
        // An assertion rather than an expectation, because front() on an empty vector is
        // undefined.
        ASSERT_FALSE(recorder.posts().empty()) << c.state;
        const auto& counted = recorder.posts().front();
        EXPECT_EQ(counted.name, "logAnalyticsEvent");
        EXPECT_EQ(counted.value("eventName"), "Local Notifications");
        EXPECT_EQ(counted.value("ID"), "reminder7");
        EXPECT_EQ(counted.value("Text"), "Ondi misses you");
        EXPECT_EQ(recorder.count("localNotification"), 0u) << "a moment later, state " << c.state;
        step();
        EXPECT_EQ(recorder.count("localNotification"), c.posted ? 1u : 0u) << c.state;
        if (c.posted) {
            const auto& tap = recorder.posts().back();
            EXPECT_EQ(tap.value("notificationId"), "localNotification");
            EXPECT_EQ(tap.value("uid"), "reminder7");
            EXPECT_EQ(tap.value("extraParams"), "bedroom");
            EXPECT_EQ(tap.value("state"), c.posted);
        }
        EXPECT_EQ(handler()->getAndClearNotificationSceneName(), c.sceneName) << c.state;
        EXPECT_EQ(handler()->getAndClearNotificationSceneName(), "") << "read once";
    }
}

TEST_F(LocalNotificationHandlerTest, TapsFromTheJavaThreadPostOnTheEngineThreadAfterOneStep) {
    std::vector<std::thread::id> postingThreads;
    KZS::NotificationCenter::sharedNotificationCenter()->addObserver(
        "localNotification", this, [&](const std::string&, const KZS::NotificationData&) {
            postingThreads.push_back(std::this_thread::get_id());
        });
    std::thread java([] {
        handler()->handle("a", "first", "", ILocalNotificationHandler::ApplicationStateActive);
        handler()->handle("b", "second", "", ILocalNotificationHandler::ApplicationStateActive);
    });
    java.join();
    EXPECT_TRUE(postingThreads.empty());
    step();
    // Two equal ids check two things at once: both taps were posted, and both on the stepping
    // thread.
    EXPECT_EQ(postingThreads, std::vector<std::thread::id>(2, std::this_thread::get_id()));
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
}

TEST_F(LocalNotificationHandlerTest, TheJavaCallbacksReachTheHandlerOnTheEngineThread) {
    KZS::testing::NotificationRecorder recorder{"localNotification"};
    // The counter is not reset between tests, so only its growth is compared.
    unsigned int exits = KZS::CMService::getExitAppAfterCallbackCount();
    std::thread java([] {
        LocalNotificationCallbacks::deliverTapped("c", "third", "garden", 2);
        LocalNotificationCallbacks::deliverTapped("d", "fourth", "bedroom", 1);
        LocalNotificationCallbacks::deliverBeforeAppExit();
    });
    java.join();
    step();
    // "garden" came with state 2 and must not be stored; "bedroom" came with state 1. The further
    // step gives the delayed post of the first tap time to arrive.
    EXPECT_EQ(handler()->getAndClearNotificationSceneName(), "bedroom");
    step();
    ASSERT_EQ(recorder.count("localNotification"), 1u);
    EXPECT_EQ(recorder.posts()[0].value("state"), "background");
    EXPECT_EQ(KZS::CMService::getExitAppAfterCallbackCount(), exits + 1);
}

TEST_F(LocalNotificationHandlerTest, TheExitTimerLetsTheFrameworkFinishOnTheEngineThread) {
    unsigned int before = KZS::CMService::getExitAppAfterCallbackCount();
    std::thread java([] { LocalNotificationBeforeExitTimer::scheduleFromAnyThread(); });
    java.join();
    EXPECT_EQ(KZS::CMService::getExitAppAfterCallbackCount(), before) << "nothing on the Java thread";
    // With two steps, a growth of exactly one also rules out a timer that fires again on each
    // step.
    step();
    step();
    EXPECT_EQ(KZS::CMService::getExitAppAfterCallbackCount(), before + 1) << "once, on the engine thread";
}

}  // namespace
