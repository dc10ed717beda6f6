/*
 * Checks when a want bubble appears, what holds it back and how it closes, against a mocked scene.
 * Timed launches depend on the idle time and the time since the helper was built; forced ones
 * arrive as a notification or a direct call.
 */
#include "kzs/testing/NotificationRecorder.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/BabyWantsHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/test/FeatureScreen.h"

namespace {

using featuretest::FeatureTest;
using ::testing::_;
using ::testing::Return;

class BabyWantsHelperTest : public FeatureTest {
protected:
    void SetUp() override {
        FeatureTest::SetUp();
        // These are defaults: a test overrides one with a later ON_CALL, because the newest match
        // wins.
        ON_CALL(*screen, getBabyWantsPeriod("Idle")).WillByDefault(Return(20.0f));
        ON_CALL(*screen, getBabyWantsPeriod("Active")).WillByDefault(Return(60.0f));
        ON_CALL(*screen, selectNeedForWants()).WillByDefault(Return("bedroom"));
        ON_CALL(*screen, shouldCloseBabyWants()).WillByDefault(Return(true));
    }
};

TEST_F(BabyWantsHelperTest, ABubbleIsDueAfterTheIdlePeriodWhenIdleElseAfterTheActivePeriod) {
    struct Case {
        float idle;
        int elapsed;
        bool shown;
    };
    // Either 60 seconds have passed, or 20 have passed and the player has been idle for 20. Idle
    // 25 with 19 elapsed fails on the time, idle 19 with 59 elapsed on both.
    const Case cases[] = {{20, 20, true}, {25, 19, false}, {19, 59, false}, {0, 59, false},
                          {0, 60, true},  {5, 60, true},   {30, 20, true}};
    for (const Case& c : cases) {
        // A new helper per row restarts the count, though the clock keeps moving forward.
        BabyWantsHelper helper(*screen, model);
        ON_CALL(*screen, getIdleTime()).WillByDefault(Return(c.idle));
        KZS::SystemTime::advance(boost::posix_time::seconds(c.elapsed));
        EXPECT_CALL(*screen, showBabyWants("bedroom", false)).Times(c.shown ? 1 : 0);
        helper.launchTimedBabyWants(0);
        EXPECT_EQ(helper.isShowing(), c.shown) << "idle " << c.idle << ", elapsed " << c.elapsed;
        ::testing::Mock::VerifyAndClearExpectations(screen);
    }
}

TEST_F(BabyWantsHelperTest, AForcedBubbleIgnoresTheTimingButNotTheVetoAndClosesOnTheThirdTick) {
    BabyWantsHelper helper(*screen, model);
    KZS::testing::NotificationRecorder recorder{"babyWants.exit", "logAnalyticsEvent"};
    ON_CALL(*screen, shouldPreventBabyWants(true)).WillByDefault(Return(true));
    post("launchBabyWants");
    EXPECT_FALSE(helper.isShowing()) << "the scene vetoed";

    ON_CALL(*screen, shouldPreventBabyWants(true)).WillByDefault(Return(false));
    EXPECT_CALL(*screen, showBabyWants("bedroom", false));
    post("launchBabyWants");
    ASSERT_TRUE(helper.isShowing());
    EXPECT_EQ(helper.getCurrentWant(), "bedroom");
    ASSERT_EQ(recorder.names(), std::vector<std::string>{"logAnalyticsEvent"});
    EXPECT_EQ(recorder.posts()[0].value("Location_Name"), "bedroom");

    // This request counts 1 and the two five-second waits bring 2 and 3, where the bubble closes.
    post("launchBabyWants");  // counted like a tick
    wait(5);
    EXPECT_EQ(recorder.count("babyWants.exit"), 0u);
    wait(5);
    EXPECT_EQ(recorder.count("babyWants.exit"), 1u) << "two ticks and a forced request make three";
    EXPECT_FALSE(helper.isShowing());
}

TEST_F(BabyWantsHelperTest, ARoomGivenByTheCallerWinsAndAnEmptyChoiceShowsNothing) {
    BabyWantsHelper helper(*screen, model);
    EXPECT_CALL(*screen, showBabyWants("restroom", false));
    helper.launchBabyWants(true, false, "restroom");
    helper.closeBabyWants();
    // Cleared by hand, so the last check sees only what the second launch does.
    helper.setShowing(false);
    ON_CALL(*screen, selectNeedForWants()).WillByDefault(Return(""));
    // The newest expectation is matched first, so even another "restroom" bubble would now fail.
    EXPECT_CALL(*screen, showBabyWants(_, _)).Times(0);
    helper.launchBabyWants(true, false, "");
    EXPECT_FALSE(helper.isShowing());
}

}  // namespace
