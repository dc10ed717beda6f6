/*
 * Drives the care scene's sleep logic with lamp and alarm notifications, countdown ticks, skip
 * presses and sleep reducers, and checks what reaches a mocked pet model. The model answers from
 * three fixture fields, so a test changes the pet by assigning a field and the scene meets the new
 * value at its next query; setSleepingMode writes back into the same state. Tests that depend on
 * elapsed time run the scene and wait, while the skip and reducer tables call handlers directly on
 * scenes that are created but not run.
 */
#include <string>
#include <vector>

#include "engine/base/Dictionary.h"
#include "kzs/NotificationCenter.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZGlow.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/test/SceneCareEdition.h"
#include "nodes/KZNode.h"

namespace {

using scenetest::CareEdition;
using ::testing::_;
using ::testing::Return;
using Recorder = KZS::testing::NotificationRecorder;

// The name travels twice, as the notification and as "notificationId" in the payload, so a handler
// bound to several names can tell which one arrived.
void post(const std::string& name, std::initializer_list<std::pair<const char*, std::string>> fields = {}) {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create(name), "notificationId");
    for (const auto& field : fields) payload->setObject(engine::String::create(field.second), field.first);
    KZS::NotificationData data;
    data.dictionary = payload;
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, nullptr);
}

class NuzzlepodViewControllerSleepTest : public scenetest::PetSceneTest {
protected:
    // The lambdas read the fixture fields at call time, so a value assigned after the scene is up
    // still takes effect; a plain Return would freeze it here.
    void SetUp() override {
        PetSceneTest::SetUp();
        ON_CALL(model, isInSleepingMode()).WillByDefault([this] { return sleeping; });
        ON_CALL(model, setSleepingMode(_)).WillByDefault([this](bool on) { sleeping = on; });
        ON_CALL(model, getNeedCapacity("Energy")).WillByDefault(Return(100));
        ON_CALL(model, getNeedValue("Energy")).WillByDefault([this] { return energy; });
        ON_CALL(model, getNeedValueInPercents("Energy")).WillByDefault([this] { return energy; });
        ON_CALL(model, getNeedOnGameTimeToMaxValue("Energy")).WillByDefault([this] { return toFull; });
        // This currency name is also the key under which the countdown test finds the price in the
        // "SkipSleep.price" payload.
        ON_CALL(model, getToolPriceCurrency("SkipSleep")).WillByDefault(Return("Gems"));
        ON_CALL(model, isDeltaDnaActive()).WillByDefault(Return(true));
    }

    CareEdition* showCareScene() {
        CareEdition* scene = CareEdition::create(model);
        engine::Director::getInstance()->runWithScene(NuzzlepodSceneManager::sceneFor(scene));
        steps(1);
        return scene;
    }

    bool sleeping = false;
    // Serves both as points and as percent, which agree because the capacity is mocked as 100.
    int energy = 40;
    // Seconds of game time until the energy is full; prices and boosts are looked up with this
    // number.
    int toFull = 600;
};

// The two largest units are shown: 3661 s is 1 h, 1 min and 1 s, and the second is dropped. 727 s
// is 12 * 60 + 7, hence "12m 7s".
TEST_F(NuzzlepodViewControllerSleepTest, TheCountdownReadsHoursMinutesOrSeconds) {
    const std::pair<int, const char*> cases[] = {{3661, "1h 1m"}, {3900, "1h 5m"}, {727, "12m 7s"},
                                                 {61, "1m 1s"},   {42, "42s"},     {10, "10s"}};
    for (const auto& c : cases) EXPECT_EQ(NuzzlepodViewController::sleepCountdownText(c.first), c.second);
}

TEST_F(NuzzlepodViewControllerSleepTest, TheCountdownShowsThePriceOffersTheRushOnceAndEndsOnce) {
    CareEdition* scene = showCareScene();
    ASSERT_NE(scene->skipSleepTimer(), nullptr);
    sleeping = true;
    toFull = 40;
    ON_CALL(model, getToolPrice("SkipSleep", 40)).WillByDefault(Return(8));
    Recorder recorder{"SkipSleep.price", "initRushButton", "hideSkipSleepTimer", "sleepSoonOver"};
    // Passing true makes the scene take the time from the model; the calls with false count down
    // from what it holds.
    scene->updateSkipSleepLabels(true);
    EXPECT_EQ(scene->skipSleepTimer()->getString(), "40s");
    ASSERT_EQ(recorder.count("SkipSleep.price"), 1u);
    EXPECT_EQ(recorder.posts()[0].value("Gems"), "8");
    for (int second = 0; second < 5; ++second) scene->updateSkipSleepLabels(false);
    EXPECT_EQ(recorder.count("initRushButton"), 1u);
    // Every call shows the time and then takes one second off. The first showed 40 and left 39,
    // and five more leave 34.
    EXPECT_EQ(scene->getRemainingSleepSeconds(), 34);

    toFull = 0;  // the next re-read finds the energy full
    // The refill is expected once although four more ticks follow at zero.
    EXPECT_CALL(model, refillNeed("Energy", ConsumeNeedImmediateXpDeferred, false)).Times(1);
    scene->onUpdateBedroomProgressTimer(KZS::NotificationData());
    for (int second = 0; second < 4; ++second) scene->updateSkipSleepLabels(false);
    EXPECT_EQ(scene->skipSleepTimer()->getString(), "00m 00s");
    EXPECT_EQ(recorder.count("hideSkipSleepTimer"), 1u) << "the end is announced once, not every second";

    sleeping = false;
    scene->updateSkipSleepLabels(false);
    EXPECT_FALSE(scene->skipSleepTimer()->isVisible());
}

// Falling asleep is delayed after the lamp goes off, and the alarm has to cancel it. The second
// wait ends 1.5 s after the lamp, past the 1.1 s at which the waking test finds the pet asleep, so
// a sleep that was merely late would show.
TEST_F(NuzzlepodViewControllerSleepTest, LampOffThenTheAlarmWithinASecondKeepsThePetAwake) {
    CareEdition* scene = showCareScene();
    EXPECT_CALL(model, setSleepingMode(true)).Times(0);
    post("NotifLampOff");
    wait(0.5);
    post("alarmClock.pressed");
    wait(1.0);
    EXPECT_FALSE(sleeping);
    (void)scene;
}

TEST_F(NuzzlepodViewControllerSleepTest, WakingRewardsTheEnergyGainedWithExperience) {
    CareEdition* scene = showCareScene();
    energy = 20;
    post("NotifLampOff");
    wait(1.1);
    ASSERT_TRUE(sleeping);
    energy = 70;
    // The reward is the difference between the energy on waking and on falling asleep: 70 - 20 =
    // 50. The energy must therefore be 20 before the lamp goes off and 70 before it comes on.
    EXPECT_CALL(model, createInfluence("xp", 50)).Times(1);
    Recorder recorder{"lightsOn"};
    post("NotifLampOn");
    EXPECT_FALSE(sleeping);
    EXPECT_GE(recorder.count("lightsOn"), 1u);
    (void)scene;
}

TEST_F(NuzzlepodViewControllerSleepTest, SkippingFromStockByPurchaseOrWithoutMoney) {
    struct Case {
        const char* name;
        std::vector<int> consumed;  // the model's answers to the consumptions, in order
        bool bought;
        size_t missionUpdates, transactions, skips, skipConsumed;
        bool refilled;
    };
    // A purchase needs two consumptions: the first answers 0, the item is bought, and the second
    // uses it. Its transaction and skip events come from that path alone, while a skip from stock
    // still gives one mission update.
    const Case cases[] = {
        {"from stock", {1}, false, 1, 0, 0, 1, true},
        {"by purchase", {0, 1}, true, 1, 1, 1, 1, true},
        {"without money", {0}, false, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        CareEdition* scene = CareEdition::create(model);
        sleeping = true;
        energy = 40;
        toFull = 600;
        std::vector<int> answers = c.consumed;
        // The lambda refers to this pass's list, so each pass installs its own before the press.
        // An exhausted list answers 0, as if no item were left.
        ON_CALL(model, consumeTool("SkipSleep", ConsumeNeedImmediateXpDeferred, 1))
            .WillByDefault([&answers](auto&&...) {
                if (answers.empty()) return 0;
                const int answer = answers.front();
                answers.erase(answers.begin());
                return answer;
            });
        ON_CALL(model, buyTool("SkipSleep", 600)).WillByDefault(Return(c.bought));
        ON_CALL(model, getToolPrice("SkipSleep", 600)).WillByDefault(Return(12));
        ON_CALL(model, refillNeed("Energy", _, _)).WillByDefault([this](auto&&...) {
            energy = 100;
            return true;
        });
        Recorder recorder{"missionUpdate", "logComplexAnalyticsEvent", "skipSleepConsumed"};
        KZNode* button = KZNode::create();
        button->setProperty("toolId", engine::String::create("SkipSleep"));
        scene->SkipSleepPressed(button);
        size_t transactions = 0, skips = 0;
        std::string skipSpent;
        for (const auto& post : recorder.posts()) {
            if (post.name != "logComplexAnalyticsEvent") continue;
            // The comparison adds 1 or 0, so this counts the transaction events.
            transactions += post.value("eventName") == "transaction";
            if (post.value("eventName") == "skip") {
                ++skips;
                skipSpent = post.value("spentVirtualCurrencyAmount");
            }
        }
        EXPECT_EQ(recorder.count("missionUpdate"), c.missionUpdates)
            << c.name << ": one report per item used";
        EXPECT_EQ(transactions, c.transactions) << c.name;
        EXPECT_EQ(skips, c.skips) << c.name;
        if (skips) {
            EXPECT_EQ(skipSpent, "12") << c.name;
        }
        EXPECT_EQ(recorder.count("skipSleepConsumed"), c.skipConsumed) << c.name;
        EXPECT_EQ(energy == 100, c.refilled) << c.name;
    }
}

TEST_F(NuzzlepodViewControllerSleepTest, ReducersShortenTheSleepByTheirShareOfTheMissingEnergy) {
    struct Case {
        const char* name;
        int energy, toFull;
        bool video;
        int boostPercent, minTiming;
        int applied;  // 0: nothing applied
    };
    // Half of the 60 missing points gives 30. In the last row 600 s for 60 points is 10 s a point:
    // 10 percent would be 60 s or 6 points, but the least timing of 100 s raises it to 10.
    const Case cases[] = {
        {"half of 60 missing", 40, 600, false, 0, 0, 30},
        {"energy already full", 100, 600, false, 0, 0, 0},
        // 30 s left for 60 points: no per-point time, so the least boost fills the energy.
        {"video with fewer seconds than points", 40, 30, true, 10, 5, 60},
        {"video raised to its least timing", 40, 600, true, 10, 100, 10},
    };
    for (const Case& c : cases) {
        CareEdition* scene = CareEdition::create(model);
        sleeping = true;
        energy = c.energy;
        toFull = c.toFull;
        ON_CALL(model, isNeedBoostConfigurable()).WillByDefault(Return(c.video));
        ON_CALL(model, getNeedBoostRVMinTiming()).WillByDefault(Return(c.minTiming));
        // The countdown holds no time yet: the boost is asked with the model's own seconds.
        ON_CALL(model, getNeedBoostRVPercentage(c.toFull)).WillByDefault(Return(c.boostPercent));
        // Newer expectations are tried first, so the expected amount meets the one below and any
        // other integer falls through to this ban. In the opposite order the ban would catch the
        // right amount too.
        EXPECT_CALL(model, applyInfluence("Energy", ::testing::An<int>())).Times(0);
        if (c.applied) EXPECT_CALL(model, applyInfluence("Energy", c.applied)).Times(1);
        KZNode* reducer = KZNode::create();
        // Stays at 50 for the video rows as well; their expected 60 and 10 differ from the 30 it
        // would give, which shows that the model's percentage is used instead.
        reducer->setProperty("ReduceSleepTimePercentage", 50.0f);
        if (c.video) reducer->setProperty("isRVModifier", true);
        scene->getView()->addChild(reducer);
        engine::Dictionary* payload = engine::Dictionary::create();
        // The payload carries the node in text form, not the node object itself.
        payload->setObject(engine::String::create(KZGlow::textOfNode(reducer)), "node");
        KZS::NotificationData data;
        data.dictionary = payload;
        scene->onReduceSleepTime(data);
        ::testing::Mock::VerifyAndClearExpectations(&model);
        // Reducers that come with a node leave this running count alone.
        EXPECT_EQ(scene->getSleepReductionTotal(), 0) << c.name;
    }
    CareEdition* scene = CareEdition::create(model);
    EXPECT_CALL(model, applyInfluence("Energy", 1)).Times(1);
    scene->onReduceSleepTime(KZS::NotificationData());
    EXPECT_EQ(scene->getSleepReductionTotal(), 1) << "a plain reducer without a payload counts one";
}

}  // namespace
