/*
 * Drives a Frosk scene against a mocked model and checks how tools, level-ups, the playground
 * tutorial, a mini-game and the wants bubble change it. A test sets the model's answers with
 * ON_CALL, acts on the scene by a direct call or a posted notification, and then reads the scene's
 * getters, the mock's expectations or a Recorder. Delayed work is reached by wait and settle, so
 * the waits sit just before and just after the delay under test. A Recorder counts from its
 * creation on, which makes the place where it is declared part of the test. The tutorial's
 * progress is reached through static Frosk functions, so tests that depend on it set it or play it
 * themselves.
 */
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/base/String.h"
#include "engine/geometry/Vec2.h"
#include "kzs/testing/ExpectedAssertions.h"
#include "kzs/testing/NotificationRecorder.h"
#include "nativeLayers/layers/Nuzzlepod/editions/test/FroskSceneTest.h"
#include "nodes/KZNode.h"

namespace {

using namespace froskscenetest;
using Recorder = KZS::testing::NotificationRecorder;
using Names = std::vector<std::string>;

class NuzzlepodFroskViewControllerToolsTest : public FroskSceneTest {
protected:
    // Looks for the pending callback of this one scene in the scheduler, so a test can tell that
    // wants were asked for without waiting for the delay and for what the callback does.
    static bool wantsOnNeedFullDue(Frosk* scene) {
        return engine::Director::getInstance()->getScheduler()->isScheduled(
            &NuzzlepodViewController::launchBabyWantsOnNeedFullDelayed, scene);
    }

    static void consume(const std::string& toolId) { post("ConsumeTool", {{"toolId", toolId}}); }

    // Shows a new scene and brings it to the room. The kitchen needs no move because a new scene
    // already stands there; for another room, settle lets the move finish before the scene is
    // handed back.
    Frosk* inRoom(const std::string& room) {
        Frosk* scene = showFrosk();
        if (room != "kitchen") {
            EXPECT_TRUE(scene->moveToLocation(room, false, false, true));
            settle();
        }
        return scene;
    }
};

TEST_F(NuzzlepodFroskViewControllerToolsTest, TheTowelRefillsHygieneOnlyWhenTheSpongeIsDone) {
    // The returned scene is not needed: the towel acts through the ConsumeTool notification, which
    // the scene picks up in the room it was moved to.
    inRoom("bathroom");
    ON_CALL(model, spotExists("dirt1")).WillByDefault(Return(true));
    // The order is dirt left, then dirt gone, with the same towel both times. With dirt1 active
    // neither the refill nor the award may happen; once it is inactive both happen exactly once.
    for (bool dirtLeft : {true, false}) {
        ON_CALL(model, isSpotActive("dirt1")).WillByDefault(Return(dirtLeft));
        // Expectations are verified and cleared at the end of the pass, so the zero count of the
        // first pass does not carry over to the second. Clearing them leaves the ON_CALL answers
        // in place.
        EXPECT_CALL(model, refillNeed("Hygiene", ConsumeNeedImmediateXpDeferred, false))
            .Times(dirtLeft ? 0 : 1);
        EXPECT_CALL(model, incrementAwardScore("TidyBaby")).Times(dirtLeft ? 0 : 1);
        consume("Towel");
        ::testing::Mock::VerifyAndClearExpectations(&model);
    }
    // A consumption without its payload is reported and changes nothing.
    KZS::testing::ExpectedAssertions expected;
    // The wildcards rule out a refill of any need, not just of Hygiene, when the toolId is
    // missing.
    EXPECT_CALL(model, refillNeed(_, _, _)).Times(0);
    post("ConsumeTool");
}

TEST_F(NuzzlepodFroskViewControllerToolsTest, ASpeakerAsksForNoWantsAndOtherToolsDoFromLevelTwo) {
    struct Case {
        const char* tool;
        int level;
        bool wants;
    };
    // Both speakers are tried at levels where an ordinary tool would ask for wants, so it is the
    // tool that stops them and not the level. The bottle gives the boundary: nothing at level 1, a
    // want at level 2.
    for (const Case& c : {Case{"speakerTool1", 2, false}, Case{"speakerTool6", 5, false},
                          Case{"bottle", 2, true}, Case{"bottle", 1, false}}) {
        // A new scene is made for each case after its level is set, so a callback left pending by
        // the case before cannot be taken for this one's.
        ON_CALL(model, getCurrentLevel()).WillByDefault(Return(c.level));
        Frosk* scene = showFrosk();
        consume(c.tool);
        EXPECT_EQ(wantsOnNeedFullDue(scene), c.wants) << c.tool << " " << c.level;
    }
}

TEST_F(NuzzlepodFroskViewControllerToolsTest, ASpeakerPlaysAndIsUsedUpOnlyBelowAFullNeed) {
    Frosk* scene = showFrosk();
    engine::Node* speaker = find(scene, "toolId", "bottle");
    ASSERT_NE(speaker, nullptr);
    // The two sides of the limit: at 94 percent the bottle is still used up, at 95 the need counts
    // as full and the bottle is kept.
    for (int percent : {94, 95}) {
        ON_CALL(model, getNeedValueInPercents("Hunger")).WillByDefault(Return(percent));
        EXPECT_CALL(model, consumeTool("bottle", _, 1)).Times(percent <= 94 ? 1 : 0);
        // Declared inside the loop so that the count starts at zero in both passes. The play
        // notification is expected at 95 percent too: a full need spares the tool but does not
        // silence it.
        Recorder recorder{"bottle.Play"};
        scene->speakerOn(speaker);
        EXPECT_EQ(recorder.count("bottle.Play"), 1u);
        ::testing::Mock::VerifyAndClearExpectations(&model);
    }
}

TEST_F(NuzzlepodFroskViewControllerToolsTest, TheHelpButtonShowsTheRoomsHelpAsTheRunningAnimation) {
    Frosk* scene = showFrosk();
    Recorder recorder{"showHelp.kitchen"};
    // Only the room's required level changes between the two presses. With 3 the press shows
    // nothing, with 1 the same press shows the help.
    ON_CALL(model, getLocationRequiredLevel("kitchen")).WillByDefault(Return(3));
    scene->helpPressed(nullptr);
    EXPECT_EQ(recorder.count("showHelp.kitchen"), 0u) << "below the room's level";
    ON_CALL(model, getLocationRequiredLevel("kitchen")).WillByDefault(Return(1));
    scene->helpPressed(nullptr);
    EXPECT_EQ(recorder.count("showHelp.kitchen"), 1u);
    // The help is tracked as the current idle animation under one general name, while the
    // notification carries the room's name.
    EXPECT_EQ(scene->getCurrentIdleAnimation(), "helpNotifications");
}

TEST_F(NuzzlepodFroskViewControllerToolsTest, AToolSoldForCurrencyAndOutOfStockIsRefused) {
    Frosk* scene = showFrosk();
    engine::Node* tool = find(scene, "toolId", "bottle");
    ASSERT_NE(tool, nullptr);
    // Both names go into one recorder because their order matters below: the refusal is announced
    // at once, the end of the touch follows later.
    Recorder recorder{"bottle.Currency", "touchPointEndedNotification"};
    // True means that the touch is accepted. This first call is the baseline before the tool gets
    // its currency overlay.
    EXPECT_TRUE(scene->notifyToolTouched(tool, "bottle", false)) << "no currency overlay";
    KZNode* overlay = KZNode::create();
    overlay->setProperty("overlayId", engine::String::create("currency"));
    // The stock is then looked up for the bottle, and the tool is given the same id as its button.
    static_cast<KZNode*>(tool)->setProperty("toolButtonId", engine::String::create("bottle"));
    tool->addChild(overlay);
    // The overlay alone does not refuse the touch: with two in stock the tool can still be taken.
    // The refusal below needs the overlay and a stock of zero together.
    ON_CALL(model, getToolCount("bottle")).WillByDefault(Return(2));
    EXPECT_TRUE(scene->notifyToolTouched(tool, "bottle", false)) << "in stock";
    ON_CALL(model, getToolCount("bottle")).WillByDefault(Return(0));
    EXPECT_FALSE(scene->notifyToolTouched(tool, "bottle", false));
    // Checked before any time passes, so the end of the touch must not have been posted together
    // with the refusal. It has to arrive within the next 0.3 seconds.
    EXPECT_EQ(recorder.names(), Names{"bottle.Currency"});
    wait(0.3);
    EXPECT_EQ(recorder.names(), (Names{"bottle.Currency", "touchPointEndedNotification"}));
    static_cast<KZNode*>(tool)->setProperty("skip", true);
    EXPECT_FALSE(scene->notifyToolTouched(tool, "bottle", false));
}

TEST_F(NuzzlepodFroskViewControllerToolsTest, ALevelUpForcesTheWantOfWhatItOpens) {
    struct Case {
        const char* room;
        int livingroomLevel, balloonsLevel, outfitLevel;
        std::string forced;
    };
    // Something opens when its required level equals the current level, 3. In the playground with
    // balloons and outfit both at 3, the playground is passed over because the pet is already
    // there, and the outfit forces "dressup". In the living room with just that room at 3, nothing
    // is left to force and the want stays empty.
    for (const Case& c : {Case{"kitchen", 3, 0, 0, "livingroom"}, Case{"livingroom", 3, 0, 0, ""},
                          Case{"livingroom", 3, 3, 0, "playground"}, Case{"playground", 0, 3, 3, "dressup"},
                          Case{"dressup", 0, 0, 3, ""}, Case{"kitchen", 0, 0, 0, ""}}) {
        ON_CALL(model, getCurrentLevel()).WillByDefault(Return(3));
        // The catch-all answer has to come first: the mock uses the latest ON_CALL that matches,
        // so the living room's own level below overrides it.
        ON_CALL(model, getLocationRequiredLevel(_)).WillByDefault(Return(0));
        ON_CALL(model, getLocationRequiredLevel("livingroom")).WillByDefault(Return(c.livingroomLevel));
        ON_CALL(model, getToolRequiredLevel("balloons")).WillByDefault(Return(c.balloonsLevel));
        ON_CALL(model, getToolRequiredLevel("outfit4")).WillByDefault(Return(c.outfitLevel));
        Frosk* scene = inRoom(c.room);
        scene->launchBabyWantsOnLevelUp();
        EXPECT_EQ(scene->getForcedBabyWant(), c.forced) << c.room;
        // The next want is the forced one, once.
        if (c.forced.empty()) continue;
        // Taking the forced want also clears it. The second call therefore finds none and falls
        // back to the model, whose answer is "bedroom".
        EXPECT_EQ(scene->selectNeedForWants(), c.forced);
        EXPECT_TRUE(scene->getForcedBabyWant().empty());
        // Set after the forced want has been taken, so WillOnce covers just the second selection.
        // It is cleared at the end of the pass because the model is shared by the cases.
        EXPECT_CALL(model, selectBabyWants(_)).WillOnce(Return("bedroom"));
        EXPECT_EQ(scene->selectNeedForWants(), "bedroom");
        ::testing::Mock::VerifyAndClearExpectations(&model);
    }
}

TEST_F(NuzzlepodFroskViewControllerToolsTest, AForcedWantComesBackHalfASecondAfterTheBubblesExitTimeline) {
    ON_CALL(model, getCurrentLevel()).WillByDefault(Return(3));
    ON_CALL(model, getLocationRequiredLevel(_)).WillByDefault(Return(0));
    ON_CALL(model, getLocationRequiredLevel("livingroom")).WillByDefault(Return(3));
    Frosk* scene = showFrosk();
    // The pet's look is about to change: the forced want waits for it.
    ON_CALL(model, getVisualState()).WillByDefault(Return(scene->getCurrentVisualState() + 1));
    scene->launchBabyWantsOnLevelUp();
    ASSERT_EQ(scene->getForcedBabyWant(), "livingroom");
    Recorder recorder{"logAnalyticsEvent"};
    // Ties the end of the "wantsOut" timeline to the exit notification. Reporting the timeline as
    // complete then stands in for the bubble's real exit.
    scene->setNotificationForAnimation("wantsOut", "babyWants.exit");
    scene->animationDidComplete("wantsOut");
    // The two waits enclose the half second: after 0.4 the want is still held, after 0.6 in total
    // it has been used.
    wait(0.4);
    EXPECT_EQ(scene->getForcedBabyWant(), "livingroom");
    wait(0.2);
    EXPECT_TRUE(scene->getForcedBabyWant().empty());
    bool appeared = false;
    // Other analytics events may be recorded as well, so the posts are searched for one that has
    // both the event name and the room, wherever it stands.
    for (const auto& post : recorder.posts())
        appeared = appeared || (post.value("eventName") == "Baby_Wants_Appeared" &&
                                post.value("Location_Name") == "livingroom");
    EXPECT_TRUE(appeared);
}

// A bubble shown before closes on its "Show" timer; a forced want that takes its place must
// not be closed by that timer.
TEST_F(NuzzlepodFroskViewControllerToolsTest, ABubbleReplacedByAForcedWantTakesItsClosingTimerAlong) {
    // This period is how long a bubble stays before its timer closes it. The 3.5 second wait below
    // is chosen to run past it.
    ON_CALL(model, getBabyWantsPeriod(_)).WillByDefault(Return(3.0f));
    ON_CALL(model, getCurrentLevel()).WillByDefault(Return(3));
    ON_CALL(model, getLocationRequiredLevel(_)).WillByDefault(Return(0));
    ON_CALL(model, getLocationRequiredLevel("livingroom")).WillByDefault(Return(3));
    struct Case {
        const char* what;
        std::function<void(Frosk*)> replace;
    };
    // Two ways to replace the bubble: the tutorial shows its own want directly, while the level-up
    // leaves a forced want waiting. In the second there is no new bubble whose start could hide a
    // timer left over from the old one.
    const Case cases[] = {
        {"the playground tutorial's want", [](Frosk* scene) { scene->playPlaygroundTutorial(0); }},
        // Asleep, the pet asks for nothing: the forced want waits and no new bubble restarts the timer.
        {"a level-up's want",
         [this](Frosk* scene) {
             // The playground tutorial's own start would close the bubble too.
             engine::Director::getInstance()->getScheduler()->unschedule(&Frosk::playPlaygroundTutorial,
                                                                         scene);
             // This answer stays in force for the rest of the test, which is why the sleeping case
             // comes last.
             ON_CALL(model, isInSleepingMode()).WillByDefault(Return(true));
             scene->launchBabyWantsOnLevelUp();
             // Closes the bedroom bubble by hand. The forced want must survive that, which shows
             // that it is still waiting and was not dropped with the bubble.
             scene->unloadBabyWants(0);
             EXPECT_EQ(scene->getForcedBabyWant(), "livingroom");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frosk* scene = showFrosk();
        settle();  // the room's own start
        // Starts the 3 second timer that must no longer fire after the replacement.
        scene->showBabyWants("bedroom", false);
        c.replace(scene);
        // Created after the replacement, so an exit posted by the replacement itself is not
        // counted. What remains would have to come from the old timer.
        Recorder exits{"babyWants.exit"};
        wait(3.5);
        EXPECT_TRUE(exits.posts().empty());
    }
}

TEST_F(NuzzlepodFroskViewControllerToolsTest, TheWantsLeaveOutTheRoomHereAndThePlaygroundUntilItsTutorial) {
    ON_CALL(model, getCurrentLevel()).WillByDefault(Return(3));
    ON_CALL(model, getLocationRequiredLevel(_)).WillByDefault(Return(0));
    ON_CALL(model, getLocationRequiredLevel("bedroom")).WillByDefault(Return(4));
    // The mood is the same for both selections, so the tutorial's state is the one thing that
    // changes between them.
    ON_CALL(model, isInTheMoodToPlay()).WillByDefault(Return(true));
    Frosk* scene = showFrosk();
    // The progress is static and can outlast a scene, so the starting state is set here and not
    // assumed.
    Frosk::setPlaygroundTutorialNotStarted();
    // The set is compared as a whole, so a room left out by mistake fails too. The kitchen is
    // where the pet is, the playground waits for its tutorial, and the bedroom needs level 4 while
    // the pet has 3.
    EXPECT_CALL(model, selectBabyWants(std::set<std::string>{"kitchen", "playground", "bedroom"}))
        .WillOnce(Return(""));
    scene->selectNeedForWants();
    Frosk::setPlaygroundTutorialMiniGamePlayed();
    scene->setPlaygroundTutorialCompleted();
    // With the tutorial done the playground drops out of the excluded set; the other two reasons
    // still hold.
    EXPECT_CALL(model, selectBabyWants(std::set<std::string>{"kitchen", "bedroom"}))
        .WillOnce(Return("bathroom"));
    EXPECT_EQ(scene->selectNeedForWants(), "bathroom");
}

TEST_F(NuzzlepodFroskViewControllerToolsTest, ThePlaygroundTutorialFollowsItsNotificationsAndTheBackButton) {
    Frosk* scene = showFrosk();
    struct Step {
        const char* notification;
        Frosk::PlaygroundTutorialStage stage;
        bool popup;
        const char* back;  // posted by a back press, null when the press is passed on
    };
    const Step steps[] = {
        {"playgroundTutorial.wants", Frosk::PLAYGROUND_TUTORIAL_WANTS, true, "playgroundTutorial.wants.out"},
        {"playgroundTutorial.currency", Frosk::PLAYGROUND_TUTORIAL_CURRENCY, true,
         "playgroundTutorialShowTools.pressed"},
        {"playgroundTutorial.tools", Frosk::PLAYGROUND_TUTORIAL_TOOLS, true, "playgroundTutorial.tools.out"},
        {"playgroundTutorial.miniGame", Frosk::PLAYGROUND_TUTORIAL_MINI_GAME, false, nullptr},
        {"playgroundTutorial.final", Frosk::PLAYGROUND_TUTORIAL_FINAL, true,
         "playgroundTutorialFinal.pressed"},
    };
    // One scene goes through the stages in order, so the closed popup of one step is the starting
    // point of the next.
    for (const Step& step : steps) {
        post(step.notification);
        EXPECT_EQ(scene->getPlaygroundTutorialStage(), step.stage) << step.notification;
        EXPECT_EQ(scene->isStagePopupOpen(), step.popup) << step.notification;
        // Created after the step's own notification, so it holds just what the back press posts.
        // The press is meant to act like the popup's own button.
        Recorder recorder{"playgroundTutorial.wants.out", "playgroundTutorialShowTools.pressed",
                          "playgroundTutorial.tools.out", "playgroundTutorialFinal.pressed"};
        // The result tells whether the tutorial used the press. The mini-game stage has no popup,
        // so its press is passed on and nothing is posted.
        EXPECT_EQ(scene->handleBackPressedOnPlaygroundTutorial(), step.back != nullptr) << step.notification;
        EXPECT_EQ(recorder.names(), step.back ? Names{step.back} : Names{}) << step.notification;
        // Showing the tools opens the tools popup, which the next press closes.
        if (step.stage == Frosk::PLAYGROUND_TUTORIAL_CURRENCY) {
            EXPECT_EQ(scene->getPlaygroundTutorialStage(), Frosk::PLAYGROUND_TUTORIAL_TOOLS);
            EXPECT_TRUE(scene->handleBackPressedOnPlaygroundTutorial());
        }
        // The popup is closed: the next press goes on to the scene.
        EXPECT_FALSE(scene->handleBackPressedOnPlaygroundTutorial());
    }
    // The stage has moved on by itself: the back press on the final popup counts as pressing its
    // button.
    EXPECT_EQ(scene->getPlaygroundTutorialStage(), Frosk::PLAYGROUND_TUTORIAL_FINAL_PRESSED);
    // An unknown tutorial notification must not reset or advance the stage.
    post("playgroundTutorial.unknown");
    EXPECT_EQ(scene->getPlaygroundTutorialStage(), Frosk::PLAYGROUND_TUTORIAL_FINAL_PRESSED);
}

TEST_F(NuzzlepodFroskViewControllerToolsTest, ThePlaygroundTutorialStartsWhereThePetIs) {
    // A value that can be recognised in the currency popup's payload, where it arrives as the text
    // "40".
    ON_CALL(model, getCurrencyAmount("Coins")).WillByDefault(Return(40));
    Frosk* scene = showFrosk();
    Recorder recorder{"playgroundTutorial.start",    "closeAllDialogs",
                      "playgroundTutorial.wants",    "playgroundTutorial.currency",
                      "playgroundTutorial.miniGame", "playgroundTutorial.final"};
    // Outside the playground: the pet asks for it.
    scene->playPlaygroundTutorial(0);
    // The exact order matters: open dialogs are closed before the want is shown.
    EXPECT_EQ(recorder.names(),
              (Names{"playgroundTutorial.start", "closeAllDialogs", "playgroundTutorial.wants"}));
    EXPECT_EQ(scene->getPlaygroundTutorialStage(), Frosk::PLAYGROUND_TUTORIAL_WANTS);
    EXPECT_TRUE(Frosk::isPlaygroundTutorialStarted());
    // Run again (every room change does until the tutorial is done): its layers stay one each.
    scene->playPlaygroundTutorial(0);
    // Compares the full list of layers, so a second copy of either one from the repeated run would
    // show up as an extra entry.
    EXPECT_EQ(layersIn(scene, "_touchBlocker"),
              (std::vector<std::string>{"playgroundTutorial", "playgroundTutorialHand"}));
    // In the playground: the coins first, the final popup once the mini-game was played.
    EXPECT_TRUE(scene->moveToLocation("playground", false, false, true));
    settle();
    // The move to the playground may have posted tutorial notifications of its own, so the record
    // is emptied before the call under test.
    recorder.clear();
    scene->playPlaygroundTutorial(0);
    // An ASSERT, because the next line reads the first post and needs it to exist.
    ASSERT_EQ(recorder.names(), Names{"playgroundTutorial.currency"});
    EXPECT_EQ(recorder.posts()[0].value("currency"), "40");
    // Playing the mini-game stage is what makes the next start go to the final popup and not back
    // to the coins.
    scene->playPlaygroundTutorialStage(Frosk::PLAYGROUND_TUTORIAL_MINI_GAME);
    recorder.clear();
    scene->playPlaygroundTutorial(0);
    EXPECT_EQ(recorder.names(), Names{"playgroundTutorial.final"});
    EXPECT_TRUE(scene->getOutlet("_currencyParent")->isVisible());
    EXPECT_TRUE(Frosk::isPlaygroundTutorialAfterGame());
}

TEST_F(NuzzlepodFroskViewControllerToolsTest, MiniGameFunArrivesASecondLater) {
    Frosk* scene = showFrosk();
    // Marks a mini-game entry as pending. It has to survive the next arrival in the playground and
    // be gone at the one after that.
    scene->setEnteringMiniGame();
    EXPECT_TRUE(scene->isMiniGameEntered());
    ON_CALL(model, getBabyWantsPeriod(_)).WillByDefault(Return(30.0f));
    // Comes after the general answer so that it wins for "Playground". The two numbers show which
    // period the scene asked for: 30 for the mood's own, 90 for the playground's.
    ON_CALL(model, getBabyWantsPeriod("Playground")).WillByDefault(Return(90.0f));
    EXPECT_EQ(scene->getBabyWantsPeriod("Idle"), 30.0f) << "not in the playground";
    EXPECT_TRUE(scene->moveToLocation("playground", false, false, true));
    settle();
    EXPECT_TRUE(scene->isMiniGameEntered()) << "the entry was pending";
    // In the playground the "Idle" period is replaced by the playground's 90, while "Active" keeps
    // its own 30.
    EXPECT_EQ(scene->getBabyWantsPeriod("Idle"), 90.0f);
    EXPECT_EQ(scene->getBabyWantsPeriod("Active"), 30.0f);
    EXPECT_CALL(model, applyInfluence("Fun", _)).Times(0);
    // The fun is applied about a second later: nothing after 0.5 seconds, then exactly once by
    // 1.1. The first expectation is cleared in between so that it does not forbid the real call.
    scene->fixMiniGameInfluence(7);
    wait(0.5);
    ::testing::Mock::VerifyAndClearExpectations(&model);
    EXPECT_CALL(model, applyInfluence("Fun", 7)).Times(1);
    wait(0.6);
    ::testing::Mock::VerifyAndClearExpectations(&model);
    EXPECT_TRUE(scene->moveToLocation("kitchen", false, false, true));
    settle();
    // Nothing marks an entry this time, so a flag left from the first visit would be seen here.
    EXPECT_TRUE(scene->moveToLocation("playground", false, false, true));
    settle();
    EXPECT_FALSE(scene->isMiniGameEntered()) << "entered again without a mini-game";
}

TEST_F(NuzzlepodFroskViewControllerToolsTest, TheWantsBubbleLeavesUnlessTheProfileIsOpenAndPointsAtTheHead) {
    Frosk* scene = showFrosk();
    Recorder recorder{"babyWants.kitchen.exit"};
    post("babyWants.exit");
    EXPECT_EQ(recorder.count("babyWants.kitchen.exit"), 1u);
    // A layer named "profile" among the dialogs is enough to hold the bubble: the same
    // notification no longer leads to an exit, and the count stays at 1.
    KZSubLayer* profile = KZSubLayer::create();
    profile->setProperty("name", engine::String::create("profile"));
    scene->getOutlet("_dialogs")->addChild(profile);
    post("babyWants.exit");
    EXPECT_EQ(recorder.count("babyWants.kitchen.exit"), 1u);
    // Head (400, 600), bubble (520, 720): the bubble moves right only; lower the head first.
    engine::Node* bubble = scene->getOutlet("_babyWants")->getChildren()[0];
    scene->adjustBabyWantsPosition();
    EXPECT_EQ(bubble->getPosition().x, 620);
    EXPECT_EQ(bubble->getPosition().y, 700);
    // The fractions are deliberate: the bubble is expected on whole coordinates even when the head
    // is not.
    scene->getFroskOutlet("_headPosition")->setPosition(engine::Vec2(520.5f, 730.7f));
    scene->adjustBabyWantsPosition();
    // The horizontal position is unchanged from the first adjustment, while the vertical one goes
    // from 700 to 690.
    EXPECT_EQ(bubble->getPosition().x, 620);
    EXPECT_EQ(bubble->getPosition().y, 690);
}

}  // namespace
