/*
 * Drives the whole Frosk scene: its hand-over from the tutorial, moves between rooms, the pet's
 * look, the profile and awards data, the back button and the end of the level-up dialog. Work that
 * the scene spreads over time is advanced with steps(), wait() and settle(), and the results are
 * read from the layers below the outlets, from recorded notifications and from scheduled
 * callbacks. Moves and look changes exclude or delay one another, so a test has to let a move
 * finish before it asks for the next. The model is mocked, and its answers can be changed while
 * the scene is running.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/base/String.h"
#include "kzs/SystemTime.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/editions/test/FroskSceneTest.h"
#include "nodes/KZSpriteGroup.h"

namespace {

using namespace froskscenetest;
using Recorder = KZS::testing::NotificationRecorder;
using Names = std::vector<std::string>;

// Adds nothing to the shared fixture; the separate type gives these tests a suite name of their
// own.
class NuzzlepodFroskViewControllerTest : public FroskSceneTest {};

TEST_F(NuzzlepodFroskViewControllerTest, TheHandOverBuildsTheSceneInTheKitchenWithItsRooms) {
    // Must exist before showFrosk(), because the undress notifications are posted while the scene
    // is being handed over.
    Recorder undress{"undressCharacter"};
    Frosk* scene = showFrosk();
    ASSERT_NE(scene, nullptr);
    // The table sizes are pinned, so adding or removing a binding or an outlet means changing the
    // number here too.
    EXPECT_EQ(Frosk::froskMenuBindings().size(), 16u);
    EXPECT_EQ(Frosk::froskOutletNames().size(), 6u);
    EXPECT_EQ(Frosk::froskToolObserverBindings().size(), 7u);
    EXPECT_EQ(Frosk::froskObserverBindings().size(), 17u);
    for (const std::string& outlet : Frosk::froskOutletNames())
        EXPECT_NE(scene->getFroskOutlet(outlet), nullptr) << outlet;
    EXPECT_EQ(scene->getCurrentLocation(), "kitchen");
    EXPECT_EQ(
        scene->getLocationsHelper().getLocations(),
        (Names{"kitchen", "bathroom", "bedroom", "dressup", "livingroom", "kitchenMarket", "playground"}));
    // The first room loads at once, with the header, the footer and the pet's look.
    EXPECT_EQ(layersIn(scene, "_background"), Names{"kitchen"});
    EXPECT_EQ(layersIn(scene, "_foreground"), Names{"kitchen"});
    EXPECT_EQ(layersIn(scene, "_header"), Names{"header"});
    EXPECT_EQ(layersIn(scene, "_character"), Names{"characterState1"});
    EXPECT_TRUE(scene->getOutlet("_character")->isVisible());
    ASSERT_NE(scene->getFroskOutlet("_footer"), nullptr);
    EXPECT_EQ(scene->getFroskOutlet("_footer")->getChildrenCount(), 1u);
    // While the tutorial hands over the pet stays undressed; the hand-over ends with the move.
    EXPECT_GE(undress.count("undressCharacter"), 1u);
    EXPECT_EQ(KZS::CVarsContainer::instance()->get("closingTutorialFrosk"), 0.0f);
    EXPECT_FALSE(scene->isLocationChanging());
    // The mapping is checked both ways where a room has a need. Dressup and playground both map to
    // an empty need, which could not lead back to a single room, so the reverse lookup is skipped
    // for them.
    for (const auto& row : {std::pair<const char*, const char*>{"kitchen", "Hunger"},
                            {"bathroom", "Hygiene"},
                            {"livingroom", "Fun"},
                            {"bedroom", "Energy"},
                            {"dressup", ""},
                            {"playground", ""}}) {
        EXPECT_EQ(scene->getNeedFromLocation(row.first), row.second);
        if (*row.second) {
            EXPECT_EQ(scene->getLocationFromNeed(row.second), row.first);
        }
    }
    // A need that belongs to no room gives an empty name.
    EXPECT_EQ(scene->getLocationFromNeed("Love"), "");
}

TEST_F(NuzzlepodFroskViewControllerTest, WithoutItsLayoutThereIsNoScene) {
    // The layout has to be gone before create() is called, since that is where it is loaded.
    removeAsset("ccb/main.ccbi");
    EXPECT_EQ(Frosk::create(model, 0), nullptr);
    FroskSceneHandOver handOver;
    EXPECT_FALSE(handOver.prepare(model, 0));
    // Moving after a failed prepare() must be refused as well, and the closing flag must stay at 0
    // so that no hand-over appears to be under way.
    EXPECT_FALSE(handOver.moveTo());
    EXPECT_EQ(KZS::CVarsContainer::instance()->get("closingTutorialFrosk"), 0.0f);
}

TEST_F(NuzzlepodFroskViewControllerTest, TheProfileCountsTheDaysUntilChristmas) {
    Frosk* scene = showFrosk();
    ON_CALL(model, getCharacterName()).WillByDefault(Return("Frosty"));
    struct Case {
        int days;
        std::string text;
        bool christmas;
    };
    // Zero and negative day counts share the Christmas text, so the day after (-1) still reads
    // like the day itself. Any positive count is put into the text as it is, for example 3 becomes
    // "3 Days until Christmas!!", and 1200 gets no thousands separator.
    for (const Case& c :
         {Case{0, "It's Christmas!", true}, Case{-1, "It's Christmas!", true},
          Case{3, "3 Days until Christmas!!", false}, Case{1200, "1200 Days until Christmas!!", false}}) {
        // The model is asked again on each press, so one scene can serve all rows.
        ON_CALL(model, getDaysTillHoliday()).WillByDefault(Return(c.days));
        Recorder recorder{"Profile.data", "itsChristmas", "characterState1", "Profile.kitchen"};
        scene->profilePressed(nullptr);
        ASSERT_FALSE(recorder.posts().empty());
        const auto& profile = recorder.posts()[0];
        EXPECT_EQ(profile.value("daysCount"), c.text) << c.days;
        EXPECT_EQ(profile.value("name"), "Frosty");
        // No level is set in this test; the text rests on the level that the fixture provides.
        EXPECT_EQ(profile.value("level"), "Level 2");
        Names expected = {"Profile.data", "characterState1", "Profile.kitchen"};
        // The extra notification belongs directly after "Profile.data", ahead of the look and the
        // room, which makes four names instead of three. The check of posts()[1] below relies on
        // that position.
        if (c.christmas) expected.insert(expected.begin() + 1, "itsChristmas");
        EXPECT_EQ(recorder.names(), expected) << c.days;
        if (c.christmas) {
            EXPECT_EQ(recorder.posts()[1].value("daysCount"), c.text);
        }
    }
}

TEST_F(NuzzlepodFroskViewControllerTest, TheAwardsListTheChristmasAwardsInOrder) {
    Frosk* scene = showFrosk();
    Recorder recorder{"Awards.items"};
    scene->showMilestonesPressed(nullptr);
    ASSERT_EQ(recorder.count("Awards.items"), 1u);
    auto* items = dynamic_cast<engine::Array*>(recorder.posts()[0].dictionary->objectForKey("items"));
    ASSERT_NE(items, nullptr);
    Names awards;
    // The names are gathered in array order and compared as a vector, so a changed order fails
    // just like a missing award.
    for (engine::Ref* item : items->objects())
        awards.push_back(static_cast<engine::Dictionary*>(item)->valueForKey("name"));
    EXPECT_EQ(awards, (Names{"GrowingUp", "YummyMommy", "BabyStylist", "BestAtSleeping", "FunTimeMommy",
                             "RoomDesigner", "Shopaholy", "TidyBaby", "GoodListener"}));
}

TEST_F(NuzzlepodFroskViewControllerTest, TheBackButtonClosesOpenSlidersBeforeLeaving) {
    struct Case {
        std::string operation;
        bool slider;
        Names posts;
    };
    // With a slider open, "moveToCoverPage" just closes it and the scene is not left; without one
    // it goes back to the cover. "closePopUps" closes the dialogs and ignores the slider.
    for (const Case& c :
         {Case{"moveToCoverPage", true, {"closeDUP"}}, Case{"moveToCoverPage", false, {"moveBackToCover"}},
          Case{"closePopUps", true, {"closeAllDialogs"}}}) {
        Frosk* scene = showFrosk();
        // A sprite group below "_tools" is what the scene takes for an open slider. The second row
        // expects none, so it depends on showFrosk() starting without the group added in the
        // first.
        if (c.slider) scene->getOutlet("_tools")->addChild(KZSpriteGroup::create());
        Recorder recorder{"closeDUP", "moveBackToCover", "closeAllDialogs"};
        scene->handleBackPressed(c.operation);
        EXPECT_EQ(recorder.names(), c.posts) << c.operation << " " << c.slider;
    }
}

TEST_F(NuzzlepodFroskViewControllerTest, TheMapButtonReturnsToTheLastHouseRoom) {
    Frosk* scene = showFrosk();
    EXPECT_EQ(scene->getLastHouseRoom(), "kitchen");
    struct Step {
        const char* room;
        const char* lastHouseRoom;
    };
    // The steps build on one another. Bedroom and livingroom are remembered as house rooms, while
    // dressup, playground and kitchenMarket leave the remembered room as it was: after bedroom it
    // stays "bedroom" through three further moves.
    for (const Step& step : {Step{"bedroom", "bedroom"}, Step{"dressup", "bedroom"},
                             Step{"playground", "bedroom"}, Step{"kitchenMarket", "bedroom"},
                             Step{"livingroom", "livingroom"}, Step{"dressup", "livingroom"}}) {
        EXPECT_TRUE(scene->moveToLocation(step.room, false, false, true)) << step.room;
        // A move is refused while another is under way, so each one has to finish before the next
        // step.
        settle();
        EXPECT_EQ(scene->getCurrentLocation(), step.room);
        EXPECT_EQ(scene->getLastHouseRoom(), step.lastHouseRoom) << step.room;
    }
    scene->mainHousePressed(nullptr);
    // The last step ended in dressup with livingroom remembered. The location changes with the
    // press itself, so no settle() is needed before this check.
    EXPECT_EQ(scene->getCurrentLocation(), "livingroom");
    EXPECT_TRUE(scene->isAnimationRunning("reactionVeryExcitedClaps"));
}

TEST_F(NuzzlepodFroskViewControllerTest, AMoveLoadsTheRoomThenLeavesTheOldOneOnItsTimeline) {
    Frosk* scene = showFrosk();
    settle();  // the first room's own end
    // Created after the first room has settled, so the counts below belong to the move to the
    // bedroom alone.
    Recorder recorder{"kitchen.willExit", "roomUnlockLevel",      "location.changeStarted", "kitchen.exit",
                      "bedroom.enter",    "location.changeEnded", "locationChanged"};
    EXPECT_TRUE(scene->moveToLocation("bedroom", false, false, true));
    EXPECT_TRUE(scene->isLocationChanging());
    EXPECT_FALSE(scene->moveToLocation("bathroom", false, false, true)) << "a move is under way";
    // These three are posted within the call itself, before any layer is loaded. The refused move
    // to the bathroom has already been tried by now, so the list also shows that a refusal posts
    // nothing.
    EXPECT_EQ(recorder.names(), (Names{"kitchen.willExit", "roomUnlockLevel", "location.changeStarted"}));
    EXPECT_EQ(recorder.posts()[1].value("level"), "1");
    // A single step brings in the new layers but is too short for the old room's timeline, which
    // is why both rooms can be seen together below.
    steps(1);
    // Both layers are in: the rooms change hands; the old ones go when their timeline ends.
    EXPECT_EQ(layersIn(scene, "_background"), (Names{"kitchen", "bedroom"}));
    EXPECT_EQ(recorder.count("bedroom.enter"), 1u);
    settle();
    EXPECT_EQ(layersIn(scene, "_background"), Names{"bedroom"});
    EXPECT_EQ(layersIn(scene, "_foreground"), Names{"bedroom"});
    EXPECT_EQ(recorder.count("location.changeEnded"), 1u);
    EXPECT_EQ(recorder.count("locationChanged"), 1u);
    EXPECT_FALSE(scene->isLocationChanging());
    // The same room again is refused.
    EXPECT_FALSE(scene->moveToLocation("bedroom", false, false, true));
    // The kitchen is asked for because the bedroom would be refused anyway as the current room;
    // this way the refusal comes from the dialog.
    scene->setLevelUpDialogShowing(true);
    EXPECT_FALSE(scene->moveToLocation("kitchen", false, false, true)) << "the level-up dialog is open";
}

TEST_F(NuzzlepodFroskViewControllerTest, AnEndedMoveKeepsTheAutoHelpsDueTime) {
    ON_CALL(model, getAutoHelpInitialDelay("bedroom")).WillByDefault(Return(5));
    Frosk* scene = showFrosk();
    settle();
    // Taken before the move starts, so adding the 5 seconds of the delay gives a lower bound that
    // holds however long the move takes.
    const auto before = KZS::SystemTime::universalTime();
    EXPECT_TRUE(scene->moveToLocation("bedroom", false, false, true));
    settle();
    EXPECT_GE(scene->getAutoHelpDueTime(), before + boost::posix_time::seconds(5));
    // The idle callback must still be scheduled once the move has ended, otherwise the due time
    // would be kept with nothing acting on it.
    EXPECT_TRUE(engine::Director::getInstance()->getScheduler()->isScheduled(
        &Frosk::onIdleAfterMovingToLcoation, scene));
}

TEST_F(NuzzlepodFroskViewControllerTest, TheKitchenMarketHidesHeaderFooterAndPetAndKeepsTheLook) {
    Frosk* scene = showFrosk();
    EXPECT_TRUE(scene->moveToLocation("kitchenMarket", false, false, true));
    settle();
    EXPECT_TRUE(layersIn(scene, "_header").empty());
    EXPECT_EQ(scene->getFroskOutlet("_footer")->getChildrenCount(), 0u);
    EXPECT_FALSE(scene->getOutlet("_character")->isVisible());
    ON_CALL(model, getVisualState()).WillByDefault(Return(2));
    // The scheduler runs this method too, as the isScheduled check in the next test shows; here it
    // is called by hand. The look must stay at characterState1 through the wait, because the pet
    // is hidden in the market.
    scene->changeVisualState(0);
    wait(2.5);
    EXPECT_EQ(layersIn(scene, "_character"), Names{"characterState1"});
    // Back in the kitchen the pet shows again and takes its new look, changed while hidden.
    engine::Node* character = scene->getOutlet("_character");
    std::vector<bool> shownAtChange;
    int owner = 0;
    // Samples the pet's visibility at the very moment the look changes, which could not be told
    // afterwards. The address of owner serves as the observer's key, and the callback holds
    // references to locals, so it has to be removed before the test ends.
    KZS::NotificationCenter::sharedNotificationCenter()->addObserver(
        "character.anystate.enter", &owner, [&](const std::string&, const KZS::NotificationData&) {
            shownAtChange.push_back(character->isVisible());
        });
    post("MarketExitButton.pressed");
    settle();
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(&owner);
    // One entry holding false: the look changed exactly once, and it did so before the pet was
    // shown again.
    EXPECT_EQ(shownAtChange, std::vector<bool>{false});
    EXPECT_EQ(scene->getCurrentLocation(), "kitchen");
    EXPECT_TRUE(scene->getOutlet("_character")->isVisible());
    EXPECT_EQ(layersIn(scene, "_header"), Names{"header"});
    // Gives the outgoing look time to leave, so that characterState2 is the one layer left.
    wait(1.5);
    EXPECT_EQ(layersIn(scene, "_character"), Names{"characterState2"});
}

TEST_F(NuzzlepodFroskViewControllerTest, ALookAlreadyOnThePetIsTakenAsTheCurrentOne) {
    Frosk* scene = showFrosk();
    ON_CALL(model, getVisualState()).WillByDefault(Return(2));
    KZSubLayer* look = KZSubLayer::create();
    // The look is recognised by the name of its layer, so a bare layer with the right name is
    // enough to pass for one already loaded.
    look->setProperty("name", engine::String::create("characterState2"));
    scene->getOutlet("_character")->addChild(look);
    scene->changeVisualState(0);
    EXPECT_EQ(scene->getCurrentVisualState(), 2);
    // With the look taken over there is nothing left to wait for, so no further attempt may be
    // scheduled.
    EXPECT_FALSE(
        engine::Director::getInstance()->getScheduler()->isScheduled(&Frosk::changeVisualState, scene));
}

TEST_F(NuzzlepodFroskViewControllerTest, ANewLookWaitsWhileADialogIsOpen) {
    Frosk* scene = showFrosk();
    ON_CALL(model, getVisualState()).WillByDefault(Return(2));
    // The level-up dialog: looked at again every second until it closes.
    scene->setLevelUpDialogShowing(true);
    scene->changeVisualState(0);
    // Three seconds span several of the one-second looks, each of which must find the dialog still
    // open.
    wait(3);
    EXPECT_EQ(layersIn(scene, "_character"), Names{"characterState1"});
    scene->setLevelUpDialogShowing(false);
    // Longer than the one-second interval, so at least one look falls after the dialog has closed.
    wait(1.5);
    EXPECT_EQ(layersIn(scene, "_character"), Names{"characterState2"});
    // The gift dialog likewise.
    ON_CALL(model, getVisualState()).WillByDefault(Return(3));
    KZSubLayer* gift = KZSubLayer::create();
    // The gift dialog is found by this name below "_dialogs"; unlike the level-up dialog it has no
    // flag on the scene.
    gift->setProperty("name", engine::String::create("giftDialog"));
    scene->getOutlet("_dialogs")->addChild(gift);
    scene->changeVisualState(0);
    wait(2.5);
    EXPECT_EQ(layersIn(scene, "_character"), Names{"characterState2"});
    gift->removeFromParent();
    wait(1.5);
    EXPECT_EQ(layersIn(scene, "_character"), Names{"characterState3"});
}

TEST_F(NuzzlepodFroskViewControllerTest, TesterButtonsAreBoundInTesterModeOnly) {
    for (bool tester : {false, true}) {
        // Has to be set before showFrosk(), because the buttons are bound while the scene is being
        // built.
        debugMode(tester);
        showFrosk();
        // Two calls make one for each button, with any amount accepted. Outside tester mode the
        // same posts must have no effect on the experience.
        EXPECT_CALL(model, applyInfluence("xp", _)).Times(tester ? 2 : 0);
        post("LevelUpButton.pressed");
        post("LevelDownButton.pressed");
        ::testing::Mock::VerifyAndClearExpectations(&model);
    }
}

TEST_F(NuzzlepodFroskViewControllerTest, StopNodeSoundsReachesOnlyALiveNode) {
    Frosk* scene = showFrosk();
    // The first three posts carry a number that is no node's address, a text that is no number,
    // and no data at all. Each must be ignored; getting past them without a crash is the result
    // being checked.
    post("stopNodeSounds", {{"node", "12345"}});
    post("stopNodeSounds", {{"node", "not a node"}});
    post("stopNodeSounds");
    engine::Node* plant = find(scene, "toolId", "kitchenPlant6");
    ASSERT_NE(plant, nullptr);
    // The node travels as the decimal text of its address, so this last post names one that is
    // alive in the scene.
    post("stopNodeSounds", {{"node", std::to_string(reinterpret_cast<std::uintptr_t>(plant))}});
    SUCCEED();
}

TEST_F(NuzzlepodFroskViewControllerTest, TheLevelUpDialogsEndBringsTheRewardAndTheNextLook) {
    Frosk* scene = showFrosk();
    // The flag is raised by hand, as no real dialog is opened; levelUpLayerUnloaded() has to lower
    // it, since a raised flag would hold back both moves and the new look.
    scene->setLevelUpDialogShowing(true);
    ON_CALL(model, getVisualState()).WillByDefault(Return(2));
    // Each currency must be asked for exactly once. Gems answers 0, which covers a level without a
    // reward in one of the two.
    EXPECT_CALL(model, getLevelReward("Coins")).WillOnce(Return(5));
    EXPECT_CALL(model, getLevelReward("Gems")).WillOnce(Return(0));
    scene->levelUpLayerUnloaded(nullptr);
    EXPECT_FALSE(scene->isLevelUpDialogShowing());
    // Half a second is less than the one-second retry interval, so the new look has to follow from
    // the dialog's end itself.
    wait(0.5);
    EXPECT_EQ(layersIn(scene, "_character"), Names{"characterState2"});
    // The inventory of the level-up dialog is loaded once.
    EXPECT_EQ(scene->getLevelUpInventory(), nullptr);
    // The inventory is not there right after the dialog's end and is loaded some time later,
    // within these five seconds.
    wait(5);
    engine::Node* inventory = scene->getLevelUpInventory();
    ASSERT_NE(inventory, nullptr);
    engine::Dictionary* dialog = engine::Dictionary::create();
    scene->setInventoryCcbi(dialog);
    // Compares the pointers: the dialog must be given the node that is already loaded, not a
    // second copy.
    EXPECT_EQ(dialog->objectForKey("inventory"), inventory);
}

}  // namespace
