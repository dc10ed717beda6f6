/*
 * Drives the care display of the pet scene from a mocked model: need bars and their notifications,
 * the coin counter, the level bar, the filling announcement and the mute button. In the need tests
 * a bar is handed to the scene as if it had just entered, then the model's percentage changes and
 * updateNeeds compares it with what the bar shows. Tests that need only notifications and end
 * values create the edition without running it. Those that follow labels or bars over time run it
 * in the director first, because animations advance only in a running scene whose frames are
 * stepped.
 */
#include <string>
#include <vector>

#include "kzs/UserDataService.h"
#include "kzs/testing/NotificationRecorder.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/test/SceneCareEdition.h"

namespace {

using scenetest::CareEdition;
using scenetest::needBar;
using ::testing::Return;
using Recorder = KZS::testing::NotificationRecorder;

class NuzzlepodViewControllerNeedsTest : public scenetest::PetSceneTest {
protected:
    // Runs the edition in the director and steps one frame, so that it is on stage before a test
    // touches its labels or adds nodes to its view.
    CareEdition* showCareScene() {
        CareEdition* scene = CareEdition::create(model);
        engine::Director::getInstance()->runWithScene(NuzzlepodSceneManager::sceneFor(scene));
        steps(1);
        return scene;
    }
};

TEST_F(NuzzlepodViewControllerNeedsTest, NeedBarsPostTheirTrendAndCriticalCrossingsInNameOrder) {
    // The bar starts at shown and the model reports value; critical is the threshold between the
    // two states, and initialised tells whether an earlier pass has already named the state.
    struct Case {
        int shown, value, critical;
        bool initialised;
        std::vector<std::string> names;
    };
    // A trend needs a change of more than 5 points, a crossing needs none: 3 to 20 passes 15 and
    // gains 17, so both names come, while 15 to 14 gives only the crossing. The value 15 itself
    // still counts as above.
    const Case cases[] = {
        {3, 20, 15, true, {"HungerAboveCritical", "HungerUp"}},
        {20, 3, 15, true, {"HungerBelowCritical", "HungerDown"}},
        {50, 55, 15, true, {}},  // exactly 5 points: no trend
        {50, 44, 15, true, {"HungerDown"}},
        {50, 60, 15, false, {"HungerAboveCritical", "HungerUp"}},  // the first pass names the state
        {50, 50, 15, false, {}},                                   // a bar at the model's value is left alone
        {15, 14, 15, true, {"HungerBelowCritical"}},
    };
    for (const Case& c : cases) {
        CareEdition* scene = CareEdition::create(model);
        KZProgressBar* bar = needBar("Hunger", static_cast<float>(c.shown));
        // The scene is not running and the bar is not in its tree, so its entering is reported by
        // hand.
        scene->notifyNodeEnterTransitionDidFinish(bar);
        scene->setNeedsInitialised(c.initialised);
        ON_CALL(model, getNeedValueInPercents("Hunger")).WillByDefault(Return(c.value));
        ON_CALL(model, getNeedCriticalRatio("Hunger")).WillByDefault(Return(c.critical));
        Recorder recorder{"HungerUp", "HungerDown", "HungerBelowCritical", "HungerAboveCritical"};
        scene->updateNeeds(true);
        EXPECT_EQ(recorder.names(), c.names) << c.shown << " -> " << c.value;
        EXPECT_EQ(bar->getPercentage(), c.value);
        // The row whose value equals the bar is left out, because it posts nothing and so need not
        // set the flag. The row from 50 to 60 starts without the flag and proves that it gets set.
        if (c.value != c.shown) {
            EXPECT_TRUE(scene->areNeedsInitialised()) << "a threshold name marks them initialised";
        }
    }
}

TEST_F(NuzzlepodViewControllerNeedsTest, TheRoomsFullNeedIsAnnouncedAgainOnlyAfterFallingBelow98) {
    CareEdition* scene = CareEdition::create(model);
    // The full announcement concerns the need of the current room, so the room is chosen before
    // any value is set.
    scene->moveTo("kitchen");
    KZProgressBar* bar = needBar("Hunger", 90);
    scene->notifyNodeEnterTransitionDidFinish(bar);
    scene->setNeedsInitialised(true);
    Recorder recorder{"needBarFull.Hunger"};
    // The first 100 announces; 99 is not below 98, so the next 100 stays silent; 97 arms it again
    // and the last 100 announces a second time.
    for (int value : {100, 99, 100, 97, 100}) {
        ON_CALL(model, getNeedValueInPercents("Hunger")).WillByDefault(Return(value));
        scene->updateNeeds(true);
    }
    EXPECT_EQ(recorder.count("needBarFull.Hunger"), 2u);
    // With 100 stored as the last value, the dip to 99 does not arm the announcement, so the
    // return to 100 leaves the count at 2.
    scene->setLastRoomNeedValue(100);  // as an edition does after a room change
    ON_CALL(model, getNeedValueInPercents("Hunger")).WillByDefault(Return(99));
    scene->updateNeeds(true);
    ON_CALL(model, getNeedValueInPercents("Hunger")).WillByDefault(Return(100));
    scene->updateNeeds(false);
    EXPECT_EQ(recorder.count("needBarFull.Hunger"), 2u)
        << "a need already full in the new room is not announced";
}

TEST_F(NuzzlepodViewControllerNeedsTest, CoinsCountUpInTenthsAndLossesShowAtOnce) {
    CareEdition* scene = showCareScene();
    ASSERT_NE(scene->currencyLabel(), nullptr);
    std::vector<std::string> shown;
    // Reads the label before each step and keeps only changed texts, so a number that stands for
    // several frames is listed once.
    auto watch = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            const std::string text = scene->currencyLabel()->getString();
            if (shown.empty() || shown.back() != text) shown.push_back(text);
            steps(1, 0.05f);
        }
    };
    ON_CALL(model, getCurrencyAmount("Coins")).WillByDefault(Return(100));
    scene->updateCurrency("Coins");
    scene->updateCurrency("Coins");  // a second call while counting starts no second counter
    watch(60);
    // Each step adds a tenth of what is left, rounded down: 100 gives 10, then 90 gives 9 for 19,
    // then 81 gives 8 for 27. At 91 only 9 are left, less than one tenth-step can divide, so the
    // rest is added in one go.
    const std::vector<std::string> expected = {"10", "19", "27", "34", "40", "46", "51", "55", "59", "63",
                                               "66", "69", "72", "74", "76", "78", "80", "82", "83", "84",
                                               "85", "86", "87", "88", "89", "90", "91", "100"};
    EXPECT_EQ(shown, expected);
    EXPECT_FALSE(scene->getUpdatingCurrency("Coins"));

    ON_CALL(model, getCurrencyAmount("Coins")).WillByDefault(Return(1500));
    scene->setCurrencyViewValue(1495, "Coins");
    scene->updateCurrency("Coins");
    EXPECT_EQ(scene->currencyLabel()->getString(), "1,500") << "a gain under 10 is one step";
    ON_CALL(model, getCurrencyAmount("Coins")).WillByDefault(Return(7));
    // Going from 1,500 to 7 is a loss, so the label is right without any frame being stepped.
    scene->updateCurrency("Coins");
    EXPECT_EQ(scene->currencyLabel()->getString(), "7");
    EXPECT_EQ(scene->getCurrencySignChar("Gems"), "#");
    EXPECT_EQ(scene->getCurrencySignChar("Coins"), "$");
}

TEST_F(NuzzlepodViewControllerNeedsTest, ALevelGainFillsTheBarEmptiesItAndTheNextCallShowsTheNewShare) {
    CareEdition* scene = showCareScene();
    KZProgressBar* bar = KZProgressBar::create();  // no "needId": no need bar
    bar->addChild(engine::Sprite::create());
    scene->getView()->addChild(bar);
    scene->levelProgress() = bar;
    ON_CALL(model, getXpInPercents()).WillByDefault(Return(80));
    scene->updateXP(false);
    wait(0.6);
    EXPECT_NEAR(bar->getDisplayedPercentage(), 80, 0.5);
    // The share drops from 80 to 10 while the level rises, so the bar must first run on to its
    // full end instead of shrinking.
    ON_CALL(model, getXpInPercents()).WillByDefault(Return(10));
    ON_CALL(model, getCurrentLevel()).WillByDefault(Return(4));
    scene->updateXP(false);
    steps(4);
    EXPECT_GT(bar->getDisplayedPercentage(), 80);
    EXPECT_NE(scene->levelLabel()->getString(), "4");
    wait(0.2);
    EXPECT_EQ(scene->levelLabel()->getString(), "4") << "the level label follows 0.5 s later";
    wait(1.0);
    EXPECT_NEAR(bar->getDisplayedPercentage(), 0, 0.5) << "emptied";
    // The new share is already stored although the bar shows 0; it takes another updateXP call to
    // bring the bar to 10.
    EXPECT_EQ(scene->getLastXpPercentage(), 10);
    scene->updateXP(false);
    wait(0.6);
    EXPECT_NEAR(bar->getDisplayedPercentage(), 10, 0.5);
}

TEST_F(NuzzlepodViewControllerNeedsTest, NeedFillingIsAnnouncedOnlyWhenTheNeedIsMoreThanTenSecondsFromFull) {
    CareEdition* scene = CareEdition::create(model);
    Recorder recorder{"needBarFilling.Energy"};
    ON_CALL(model, getNeedOnGameTimeToMaxValue("Energy")).WillByDefault(Return(10));
    EXPECT_FALSE(scene->notifyNeedFilling("Energy"));
    // The limit is strict: 10 seconds are refused, 11 are enough. From here on the tutorial status
    // alone decides.
    ON_CALL(model, getNeedOnGameTimeToMaxValue("Energy")).WillByDefault(Return(11));
    KZS::UserDataCloudAdapter::instance()->put("PlaygroundTutorialStatus", "started", true);
    EXPECT_FALSE(scene->notifyNeedFilling("Energy")) << "not before the playground tutorial";
    KZS::UserDataCloudAdapter::instance()->put("PlaygroundTutorialStatus", "passed", true);
    EXPECT_TRUE(scene->notifyNeedFilling("Energy"));
    // The refused calls post nothing, so only the accepted one is counted.
    EXPECT_EQ(recorder.count("needBarFilling.Energy"), 1u);
}

TEST_F(NuzzlepodViewControllerNeedsTest, TheMuteButtonSwitchesTheMusicAndItsImage) {
    // Both images must exist before the button is pressed, since pressing it loads one of them as
    // the button's texture.
    writePng("ccb/ccbResources/ui/dropMenu/soundOff.png", 4, 4);
    writePng("ccb/ccbResources/ui/dropMenu/soundOn.png", 8, 8);
    CareEdition* scene = showCareScene();
    engine::Sprite* button = engine::Sprite::create();
    scene->getView()->addChild(button);
    scene->muteButton() = button;
    // The mute state is static and shared beyond this scene, so the test starts from whatever it
    // finds. The second press puts it back.
    const bool muted = NuzzlepodBaseViewController::isBackgroundMusicMute();
    scene->mutePressed(nullptr);
    EXPECT_NE(NuzzlepodBaseViewController::isBackgroundMusicMute(), muted);
    engine::Texture2D* first = button->getTexture();
    ASSERT_NE(first, nullptr);
    scene->mutePressed(nullptr);
    EXPECT_EQ(NuzzlepodBaseViewController::isBackgroundMusicMute(), muted);
    EXPECT_NE(button->getTexture(), first);
}

}  // namespace
