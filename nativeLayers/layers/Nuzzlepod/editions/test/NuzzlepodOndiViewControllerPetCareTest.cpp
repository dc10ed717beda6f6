/*
 * Exercises the pet timers, idle switch, a few small hooks and the pet room tutorial of the Ondi
 * scene, by posting notifications and reading back what the scene posts or stores. Timer tests
 * pass their recorder to a helper that waits second by second, so expected times are whole seconds
 * counted from the helper's start.
 */
#include <string>
#include <vector>

#include "kzs/view/KZGlow.h"
#include "nativeLayers/layers/Nuzzlepod/editions/test/OndiTopicSceneTest.h"
#include "nodes/KZNode.h"

namespace {

using namespace ondiscene;
using ::testing::Return;

class OndiPetCareTest : public OndiTopicSceneTest {
protected:
    // The times, from now, at which the pet timers post, over the next seconds.
    static std::vector<std::pair<std::string, int>> timeline(Recorder& recorder, int seconds) {
        // The recorder is emptied before each wait, so a name belongs to the second in which it
        // was posted. A post after 9.4 seconds is listed as 10. Earlier records are lost.
        std::vector<std::pair<std::string, int>> result;
        for (int second = 1; second <= seconds; ++second) {
            recorder.clear();
            wait(1.0);
            for (const std::string& name : recorder.names()) result.push_back({name, second});
        }
        return result;
    }
};

TEST_F(OndiPetCareTest, PetTimersWithoutAPayloadUseTheirDefaults) {
    showOndi();
    Recorder recorder{"PetShow", "PetHide", "PetReappear"};
    post("petCounterStart");
    // The 31 seconds run one past the last expected post, so a timer that repeated at once would
    // show up as an extra entry.
    EXPECT_EQ(timeline(recorder, 31), (std::vector<std::pair<std::string, int>>{
                                          {"PetShow", 10}, {"PetHide", 20}, {"PetReappear", 30}}));
    post("petCounterReappear");
    EXPECT_EQ(timeline(recorder, 16),
              (std::vector<std::pair<std::string, int>>{{"PetHide", 10}, {"PetReappear", 15}}));
}

TEST_F(OndiPetCareTest, PauseHoldsAllPetTimersAndAResumeWithoutPauseChangesNothing) {
    Ondi* scene = showOndi();
    Recorder recorder{"PetShow", "PetHide", "PetReappear"};
    // Nothing is paused or running here; the times expected below would shift if this resume had
    // an effect.
    post("petCounterResume");
    post("petCounterReappear");
    wait(5);
    post("petCounterPause");
    wait(20);
    EXPECT_TRUE(recorder.names().empty());
    post("petCounterResume");
    // Five of the ten seconds had passed before the pause, so hiding is due after 5 more and
    // reappearing after 15 - 5 = 10. The 20 paused seconds do not count.
    EXPECT_EQ(timeline(recorder, 11),
              (std::vector<std::pair<std::string, int>>{{"PetHide", 5}, {"PetReappear", 10}}));
    post("petCounterStart");
    scene->unschedulePetCounters();
    // Longer than the 30 seconds of the last start timer, so a timer that survived the cancelling
    // would be caught.
    wait(40);
    EXPECT_TRUE(recorder.names().empty()) << "cancelled together";
}

TEST_F(OndiPetCareTest, TheTimingNodeGivesTheTimesAndReversedBoundsStayInRange) {
    Ondi* scene = showOndi();
    KZNode* timing = KZNode::create();
    // The minimum is above the maximum on purpose; the hide time must still fall within 4 to 6.
    timing->setProperty("minTime", 6);
    timing->setProperty("maxTime", 4);
    timing->setProperty("reappearTime", 3);
    scene->getView()->addChild(timing);
    Recorder recorder{"PetHide", "PetReappear"};
    post("petCounterReappear", {{"node", KZGlow::textOfNode(timing)}});
    const auto posts = timeline(recorder, 10);
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_GE(posts[0].second, 4);
    EXPECT_LE(posts[0].second, 6);
    // Both times are rounded up to whole seconds, so their distance can be off by one.
    EXPECT_NEAR(posts[1].second, posts[0].second + 3, 1);
    // A node that is not there gives the defaults.
    post("petCounterReappear", {{"node", "999"}});
    // These defaults differ from those of a post without a payload: the pet hides within 2 seconds
    // instead of 10, and reappears 5 seconds later.
    const auto defaults = timeline(recorder, 10);
    ASSERT_EQ(defaults.size(), 2u);
    EXPECT_LE(defaults[0].second, 2);
    EXPECT_NEAR(defaults[1].second, defaults[0].second + 5, 1);
}

TEST_F(OndiPetCareTest, IdleSwitchesAndSmallHooks) {
    Ondi* scene = showOndi();
    post("idleAnimationDisable");
    EXPECT_TRUE(scene->isIdleDisabled());
    // The expectation is verified only after the enabling post, so neither the delayed run nor the
    // enabling itself may ask for an animation.
    EXPECT_CALL(model, getIdleAnimation(::testing::_)).Times(0);
    scene->runIdleAnimationAfterDelay(0);
    post("idleAnimationEnable");
    EXPECT_FALSE(scene->isIdleDisabled());
    ::testing::Mock::VerifyAndClearExpectations(&model);

    Recorder recorder{"XpSoundValidated"};
    post("validateXpSound");
    ON_CALL(model, getCurrentLevel()).WillByDefault(Return(4));
    post("validateXpSound");
    EXPECT_EQ(recorder.count("XpSoundValidated"), 1u);

    EXPECT_TRUE(scene->isUsingSpritesheets());
    KZNode* button = KZNode::create();
    scene->useSpritesheetsPressed(button);
    EXPECT_FALSE(scene->isUsingSpritesheets());
    EXPECT_EQ(button->getColor(), (engine::Color3B{255, 0, 0}));
    scene->useSpritesheetsPressed(button);
    EXPECT_EQ(button->getColor(), (engine::Color3B{0, 0, 255}));

    scene->goToPlayGround();
    wait(1.5);
    EXPECT_EQ(scene->getCurrentLocation(), "playground");
}

TEST_F(OndiPetCareTest, ThePetRoomRunsItsTutorialOnceAndBlocksTheBubbleMeanwhile) {
    Ondi* scene = showOndi();
    Recorder recorder{"introPetTutorial", "playPetCare", "playPetTutorial", "outroPetTutorial"};
    post("petCare.enter");
    EXPECT_TRUE(scene->isWantsBubbleBlocked());
    wait(0.1);
    // The second play-finished post must not bring another outro, and the second visit goes
    // straight to playPetCare.
    post("introPetTutorialFinished");
    post("playPetTutorialFinished");
    post("playPetTutorialFinished");
    post("petCare.exit");
    EXPECT_FALSE(scene->isWantsBubbleBlocked());
    post("petCare.enter");
    wait(0.1);
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"introPetTutorial", "playPetTutorial",
                                                          "outroPetTutorial", "playPetCare"}));
}

}  // namespace
