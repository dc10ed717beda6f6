/*
 * Checks the awards dialog, milestone and award notifications, the profile dialog and the editing
 * of the character's name. The tests show a scene over the mocked model, then press nodes or post
 * notifications, and compare what the scene posts and which model methods it calls. Award ids are
 * put together from the item's name and a number, so "feeding" with reward 2 becomes "feeding2";
 * the model is asked and the layout told under such names. The configured store and the network
 * state are global settings, so tests set them just before the step that reads them.
 */
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "kzs/FileGameDataPersistency.h"
#include "kzs/MilestoneObject.h"
#include "kzs/ScoresInternal.h"
#include "kzs/SecondResolutionClock.h"
#include "kzs/services/ConfigurationService.h"
#include "kzs/services/S3ServiceWrapper.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/test/PetSceneTopicSupport.h"
#include "nodes/KZPressableNode.h"
#include "nodes/KZSpriteGroup.h"

namespace {

using scenetest::PetSceneTest;
using scenetest::TestEdition;
using scenetopics::nodeWith;
using ::testing::_;
using ::testing::DoAll;
using ::testing::Return;
using ::testing::SetArgReferee;
using Recorder = KZS::testing::NotificationRecorder;

// The awards dialog of one award "feeding": a group of items, the item with its reward
// buttons and a node that reacts to the reward.
class NuzzlepodViewControllerAwardsTest : public PetSceneTest {
protected:
    // Plain pointers to nodes that hang in the scene's tree, so they are useful only while that
    // scene exists. The button at index i of rewards carries rewardId i + 1.
    struct Dialog {
        KZSpriteGroup* group;
        KZNode* item;
        std::vector<KZPressableNode*> rewards;
    };

    Dialog awardsDialog(TestEdition* scene, int rewardButtons) {
        Dialog dialog{KZSpriteGroup::create(), nullptr, {}};
        scene->getOutlet("_dialogs")->addChild(dialog.group);
        dialog.item = nodeWith(dialog.group, "name", "feeding");
        // Ids start at 1 because they end up in the award id: with two buttons, rewards[0] stands
        // for "feeding1" and rewards[1] for "feeding2".
        for (int id = 1; id <= rewardButtons; ++id) {
            KZPressableNode* button = KZPressableNode::create();
            button->setProperty("rewardId", id);
            dialog.item->addChild(button);
            dialog.rewards.push_back(button);
        }
        nodeWith(dialog.item, "onAward.rewarded", "star");
        return dialog;
    }
};

// Only a property that is present and true suppresses the description. A false one behaves like a
// missing one.
TEST_F(NuzzlepodViewControllerAwardsTest, AnAwardGroupCanIgnoreItsItemPresses) {
    struct Case {
        const char* name;
        int ignore;  // -1: no property
        bool handled;
    };
    for (const Case& c :
         {Case{"ignored", 1, false}, Case{"flag false", 0, true}, Case{"no flag", -1, true}}) {
        // A new scene and dialog for each case, so the property set in one case cannot affect the
        // next.
        TestEdition* scene = showScene();
        Dialog dialog = awardsDialog(scene, 1);
        // The item's name is part of the property's name, so the group ignores presses for this
        // item in particular.
        if (c.ignore >= 0) dialog.group->setProperty("ignoreHandlefeeding", c.ignore == 1);
        Recorder described{"AwardDescription"};
        scene->awardItemPressed(dialog.rewards[0]);
        EXPECT_EQ(described.posts().size(), c.handled ? 1u : 0u) << c.name;
    }
}

// Each claim is applied to the model at once, but the award is marked collected only when no other
// reward button is visible.
TEST_F(NuzzlepodViewControllerAwardsTest, ClaimingTheLastVisibleRewardMarksTheAwardCollected) {
    TestEdition* scene = showScene();
    Dialog dialog = awardsDialog(scene, 2);
    Recorder marks{"Award.rewarded", "feedingCollected"};
    EXPECT_CALL(model, applyAwardRewards("feeding2")).Times(1);
    scene->awardRewardPressed(dialog.rewards[1]);
    EXPECT_TRUE(marks.posts().empty()) << "another reward is still shown";

    // Pressing did not remove the button from view for this check, so the test hides it. The
    // button with id 1 is then the last one shown.
    dialog.rewards[1]->setVisible(false);
    EXPECT_CALL(model, applyAwardRewards("feeding1")).Times(1);
    scene->awardRewardPressed(dialog.rewards[0]);
    // The general mark comes first, then one whose name is built from the item: "feeding" plus
    // "Collected".
    EXPECT_EQ(marks.names(), (std::vector<std::string>{"Award.rewarded", "feedingCollected"}));
}

TEST_F(NuzzlepodViewControllerAwardsTest, TheAwardsDialogShowsTheEditionsItems) {
    TestEdition* scene = showScene();
    // The dictionary the test edition supplies for the dialog. Its "items" entry must come through
    // in the Awards.items post.
    scene->awardItems = engine::Dictionary::create();
    scene->awardItems->setObject(engine::Array::create(), "items");
    KZS::ConfigurationService::instance()->setString("store", "google");
    Recorder shown{"Awards.dialog", "Awards.items", "useGoogleIcons"};
    scene->showAwardsDialog();
    ASSERT_EQ(shown.names(), (std::vector<std::string>{"Awards.dialog", "Awards.items"}))
        << "no network, no store icons";
    EXPECT_NE(shown.posts()[1].dictionary->objectForKey("items"), nullptr);

    shown.clear();
    // Turned on only around this one call, since the setting is static and would otherwise stay on
    // for later tests. The store value is unchanged, so the network alone brings the third post.
    KZS::S3ServiceWrapper::setNetworkAvailable(true);
    scene->showAwardsDialog();
    KZS::S3ServiceWrapper::setNetworkAvailable(false);
    EXPECT_EQ(shown.names(), (std::vector<std::string>{"Awards.dialog", "Awards.items", "useGoogleIcons"}));
}

TEST_F(NuzzlepodViewControllerAwardsTest, AReachedMilestoneReportsItsLevelAndTellsTheLayout) {
    ON_CALL(model, isDeltaDnaActive()).WillByDefault(Return(true));
    // The action indexes count from zero: the second argument returns the award's name and the
    // ninth its currency amount, which appear below as "Yummy" and "250".
    ON_CALL(model, getAwardStatus("feeding3", _, _, _, _, _, _, _, _))
        .WillByDefault(DoAll(SetArgReferee<1>("Yummy"), SetArgReferee<8>(250)));
    showScene();
    // Declared in order of dependence: the scores use the persistency and the clock, and the
    // milestone uses the scores. All of them must outlive the post below, because the payload
    // wraps a pointer to the milestone.
    KZS::FileGameDataPersistency persistency;
    KZS::SecondResolutionClock clock;
    KZS::ScoresInternal scores(persistency, clock);
    KZS::Milestone milestone("feeding3", {"Yummy", "", "FeedingScore", 5, {}}, scores, persistency);
    // The last two names are built from the milestone's id and from its score name, so a layout
    // can react to either.
    Recorder posts{"logAnalyticsEvent", "logComplexAnalyticsEvent", "MilestoneAchieved.feeding3",
                   "MilestoneAchieved.FeedingScore"};
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(KZS::MilestoneObject::create(&milestone), "object");
    scenetopics::post("MilestoneAchieved", payload);
    // Exactly four posts, and the indexed checks fix their order: plain event, structured event,
    // id, score name.
    ASSERT_EQ(posts.posts().size(), 4u);
    EXPECT_EQ(posts.posts()[0].value("eventName"), "Milestone_Reached");
    EXPECT_EQ(posts.posts()[0].value("Milestone_ID"), "feeding3");
    EXPECT_EQ(posts.posts()[1].value("achievementName"), "Yummy");
    // The level is the number at the end of the id "feeding3".
    EXPECT_EQ(posts.posts()[1].value("awardLevel"), "3");
    EXPECT_EQ(posts.posts()[1].value("virtualCurrencyAmount"), "250");
    EXPECT_EQ(posts.posts()[1].value("virtualCurrencyName"), "Coins");
    EXPECT_EQ(posts.posts()[2].name, "MilestoneAchieved.feeding3");
    EXPECT_EQ(posts.posts()[3].name, "MilestoneAchieved.FeedingScore");

    posts.clear();
    scenetopics::post("MilestoneAchieved");
    EXPECT_TRUE(posts.posts().empty()) << "without a milestone only the indicators refresh";
}

TEST_F(NuzzlepodViewControllerAwardsTest, AnAwardIsAnnouncedOneSecondLater) {
    showScene();
    Recorder announced{"GrowingUpAchieved"};
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setString("GrowingUpAchieved", "awardName");
    scenetopics::post("AwardAchieved", payload);
    // A payload without an award name. It must not announce anything, so the final count stays at
    // 1.
    scenetopics::post("AwardAchieved", engine::Dictionary::create());
    wait(0.9);
    EXPECT_TRUE(announced.posts().empty());
    // 0.9 + 0.2 = 1.1 seconds in total, just past the delay of one second.
    wait(0.2);
    EXPECT_EQ(announced.posts().size(), 1u);
}

TEST_F(NuzzlepodViewControllerAwardsTest, TheProfileOpensOnceAndItsCloseShowsTheRoomAgain) {
    KZS::ConfigurationService::instance()->setString("store", "google");
    TestEdition* scene = showScene();
    Recorder profile{"Profile.dialog", "hideAllSpots", "showAllSpots", "useGoogleIcons"};
    scene->profilePressed(nullptr);
    // The press has already read the store value, so it can be cleared here to keep it out of
    // other tests.
    KZS::ConfigurationService::instance()->setString("store", "");
    EXPECT_TRUE(scene->isProfileOpen());
    EXPECT_EQ(profile.count("useGoogleIcons"), 1u) << "the profile shows the store's icons";
    KZSubLayer* dialog = KZSubLayer::create();
    dialog->setProperty("name", engine::String::create("profile"));
    // Puts a dialog named "profile" on screen, so the second press happens with the profile really
    // present.
    scene->getOutlet("_dialogs")->addChild(dialog);
    scene->profilePressed(nullptr);
    EXPECT_EQ(profile.count("Profile.dialog"), 1u) << "a second press while it is open does nothing";
    EXPECT_EQ(profile.count("hideAllSpots"), 1u);

    // This notification alone resets the open state and brings the spots back; the dialog node
    // itself is not touched.
    scenetopics::post("beforeProfileDialogClose");
    EXPECT_FALSE(scene->isProfileOpen());
    EXPECT_EQ(profile.count("showAllSpots"), 1u);
}

// Storing and reporting are separate: the model gets every edited text, even an empty one, while
// the event needs a name.
TEST_F(NuzzlepodViewControllerAwardsTest, AnEmptyNameIsStoredButNotReported) {
    ON_CALL(model, isDeltaDnaActive()).WillByDefault(Return(true));
    ON_CALL(model, getCharacterName()).WillByDefault(Return("Pip"));
    showScene();
    Recorder reported{"logComplexAnalyticsEvent"};
    // Stands in for the text field by posting what it sends when editing ends.
    auto edit = [](const std::string& text) {
        engine::Dictionary* payload = engine::Dictionary::create();
        payload->setString(text, "text");
        scenetopics::post("characterName.editingDidEnd", payload);
    };
    EXPECT_CALL(model, setCharacterName("")).Times(1);
    edit("");
    EXPECT_TRUE(reported.posts().empty());
    EXPECT_CALL(model, setCharacterName("Pip")).Times(2);
    edit("Pip");
    // Called on the class, not on the scene, so the flag is shared. It is set between two equal
    // edits, which makes isTutorial the field that tells the two reports apart.
    NuzzlepodViewController::setPlaygroundTutorialStarted();
    edit("Pip");
    ASSERT_EQ(reported.posts().size(), 2u);
    EXPECT_EQ(reported.posts()[0].value("eventName"), "updateName");
    EXPECT_EQ(reported.posts()[0].value("isTutorial"), "false");
    EXPECT_EQ(reported.posts()[0].value("name"), "Pip");
    EXPECT_EQ(reported.posts()[1].value("isTutorial"), "true") << "while the playground tutorial runs";
}

}  // namespace
