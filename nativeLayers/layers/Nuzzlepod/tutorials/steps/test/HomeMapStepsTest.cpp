/*
 * Drives the tutorial steps around the profile, the home button and the home map, using stage
 * files and a map layout that the tests write themselves. enter() puts a waiting stage at index 0,
 * so the step under test sits at index 1 with a fresh clock. tick() moves the tutorial alone, and
 * steps() runs the director where the map has to scroll. Results are read from the stage index,
 * the timelines asked for, the recorded notifications and the stored user data. The map has to be
 * written before the stage that opens it is entered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Dictionary.h"
#include "kzs/NotificationCenter.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialHomeMap.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/test/OndiTutorialStepTest.h"
#include "nodes/KZPressableSprite.h"

namespace {

using KZS::testing::NotificationRecorder;

// One stage of a stage file, with its leave timelines.
std::string stage(const std::string& name, const std::vector<std::string>& leaveTimelines = {}) {
    // Without leave timelines the array stays empty, but its key is still written. The names are
    // pasted in unescaped, so they must hold no XML markup characters.
    std::string text =
        "<dict><key>stageName</key><string>" + name + "</string><key>leaveAnimations</key><array>";
    for (const std::string& timeline : leaveTimelines)
        text += "<dict><key>name</key><string>" + timeline + "</string></dict>";
    return text + "</array></dict>";
}

class HomeMapStepsTest : public ondisteptest::OndiTutorialStepTest {
protected:
    // The tutorial with the given stages after a first one that waits, and that first one
    // left: the step under test has just begun, its clock at 0.
    void enter(const std::vector<std::string>& stages) {
        std::string text =
            R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>stages</key><array>)" +
            stage("chooseName");
        // An entry that starts with '<' is taken as a finished stage from stage(), anything else
        // as a bare name to wrap. An entry must not be empty, because front() needs a first
        // character.
        for (const std::string& entry : stages) text += entry.front() == '<' ? entry : stage(entry);
        startWith(text + "</array></dict></plist>");
        tutorial->moveToNextStage();
    }

    // The home map: its scroll at startingPosition -100 with the given '$' properties, the
    // close button, and a direct bathroom transition when asked.
    void writeMap(const std::string& scrollProperties, bool direct = false) {
        std::string scroll =
            R"({"class": "KZSubLayer", "properties": [{"name": "$name", "type": "string", "value": "homeScroll"},
            {"name": "$startingPosition", "type": "float", "value": -100})";
        // The properties come as JSON objects without a leading comma, for example from
        // movement(), so the comma is added here. With an empty string startingPosition stays the
        // last property.
        if (!scrollProperties.empty()) scroll += ", " + scrollProperties;
        scroll += "]}";
        std::string children = scroll + R"(, {"class": "KZPressableSprite", "properties": [
            {"name": "$toolId", "type": "string", "value": "CloseHomeDialog"}]})";
        if (direct) {
            children += R"(, {"class": "KZNode", "properties": [
                {"name": "$bathroomTransition", "type": "string", "value": "direct"}]})";
        }
        writeAsset(TutorialHomeMap::kLayout, R"({"root": {"class": "KZSubLayer", "properties": [
            {"name": "$name", "type": "string", "value": "home"}], "children": [)" +
                                                 children + "]}}");
    }
    static std::string movement(const char* name, int x) {
        return std::string(R"({"name": "$)") + name + R"(", "type": "float", "value": )" + std::to_string(x) +
               "}";
    }

    engine::Node* scroll() { return KZLayer::getChildByProperty(tutorial->getView(), "name", "homeScroll"); }
    engine::Node* closeButton() {
        return KZLayer::getChildByProperty(tutorial->getView(), "toolId", "CloseHomeDialog");
    }
    // The current step is looked up again on each pass, so after a stage change it is the new
    // step's clock that counts. The loop stops at the first tick whose clock lies beyond the
    // limit: with 0.1 s ticks and a limit of 0.25 that is 0.3.
    void tickPast(float seconds) {
        while (!(current()->elapsed() > seconds)) tick();
    }
};

TEST_F(HomeMapStepsTest, TheNameInvitationWaitsAndTheHeartStepEndsOnItsThirdTick) {
    start({"chooseName", "touchHeart", "showHome"});
    // 30 ticks are 3 s, ten times what the heart step needs to end by itself.
    tick(30);
    EXPECT_EQ(stageIndex(), 0) << "only the tutorial's own triggers end the invitation";
    tutorial->moveToNextStage();
    tick(2);
    EXPECT_EQ(stageIndex(), 1);
    tick();
    EXPECT_EQ(stageIndex(), 2);
}

TEST_F(HomeMapStepsTest, TheProfileOpenedTakesTheBlockerAwayAndHintsEditingThenFinishing) {
    enter({stage("nameDialog", {"nameLeave"}), "showHome"});
    tick(5);
    EXPECT_TRUE(tutorial->timelines.empty()) << "nothing before the profile opens";

    tutorial->_profilePressed = true;
    tick();
    EXPECT_EQ(tutorial->timelineCount("tutorialRemoveBlocker"), 1u);
    EXPECT_EQ(tutorial->timelineCount("nameLeave"), 1u) << "the leave timelines play when the profile opens";
    // Two intervals of 2 s fit into the 5 s and a third does not, hence two hints.
    tickPast(5);
    EXPECT_EQ(tutorial->timelineCount("editNameHelp"), 2u) << "every 2 s";

    tutorial->_nameEditingBegan = true;
    tick();
    EXPECT_EQ(tutorial->timelineCount("finishNameHelp"), 0u) << "not before a name was typed";
    // A typed name switches the hints over: by 7.5 s the finishing hint has come once, and the
    // editing count has stayed at 2.
    tutorial->_nameEntered = true;
    tickPast(7.5f);
    EXPECT_EQ(tutorial->timelineCount("finishNameHelp"), 1u);
    EXPECT_EQ(tutorial->timelineCount("editNameHelp"), 2u);
    EXPECT_EQ(tutorial->timelineCount("tutorialRemoveBlocker"), 1u);

    tutorial->_profileLayerUnloaded = true;
    tick();
    EXPECT_EQ(stageIndex(), 2);
    EXPECT_EQ(tutorial->timelineCount("nameLeave"), 1u) << "the stage's end plays none";
}

TEST_F(HomeMapStepsTest, TheBackButtonClosesTheProfileWithoutLeavingTheNameStage) {
    enter({"nameDialog", "showHome"});
    tutorial->_profilePressed = true;
    // The recorder starts after the stage was entered, so posts made on entering are not counted.
    NotificationRecorder posts{"closeAllDialogs"};
    engine::Dictionary* reaction = engine::Dictionary::create();
    reaction->setString("closePopUps", "backButtonOperation");
    KZS::NotificationData data;
    data.dictionary = reaction;
    KZS::NotificationCenter::sharedNotificationCenter()->post("backButtonReaction", data, nullptr);
    tick();
    EXPECT_EQ(posts.count("closeAllDialogs"), 1u);
    EXPECT_EQ(stageIndex(), 1) << "the stage ends when the profile is gone, not on the back button";
    // The report that the profile layer is gone is what lets the next tick move on.
    tutorial->profileLayerUnloaded(nullptr);
    tick();
    EXPECT_EQ(stageIndex(), 2);
}

TEST_F(HomeMapStepsTest, TheHomeButtonShowsAndOnlyAPressAfterTheStageBeganEndsIt) {
    for (const char* name : {"showHome", "ProfileClosed"}) {
        SCOPED_TRACE(name);
        enter({name, "touchHeart"});
        tutorial->_homeButton->setVisible(false);
        tutorial->_homePressed = true;  // from before the stage
        // The step is entered a second time with the button hidden and an old press still set. If
        // onEnter() let that press stand, the ticks below would move on to index 2.
        current()->onEnter();
        EXPECT_TRUE(tutorial->_homeButton->isVisible());
        EXPECT_GT(tutorial->_homeButton->getNumberOfRunningActions(), 0u) << "it blinks";
        tick(5);
        EXPECT_EQ(stageIndex(), 1);
        tutorial->homePressed(nullptr);
        tick();
        EXPECT_EQ(stageIndex(), 2);
        // GoogleTest sets the fixture up once per test, so the loop renews it by hand to give the
        // next case a new tutorial. The SetUp() after the last case is matched by the framework's
        // own TearDown().
        TearDown();
        SetUp();
    }
}

// The expected course of the scroll for one movement property. For the playground it begins at
// -100 and after 24 + 1 director steps stands at -475, which is 375 of the 400 units towards -500,
// or 15 a step on average. For the bathroom it is placed at its target at once, and without a
// property it stays at startingPosition.
struct MapCase {
    const char* name;
    std::string properties;
    float placedAt;       // right after the stage began
    int readyAfterTicks;  // director steps before the map asks for a room
    float endsAt;
};

TEST_F(HomeMapStepsTest, TheMapScrollsToTheNextRoomThenAsksForARoom) {
    const MapCase cases[] = {
        {"bathroom", movement("bathroomTutorialMovement", -300), -300, 0, -300},
        {"playground", movement("playgroundTutorialMovement", -500), -100, 24, -475},
        {"none", "", -100, 0, -100},
    };
    for (const MapCase& c : cases) {
        SCOPED_TRACE(c.name);
        writeMap(c.properties);
        // The recorder has to exist before enter(), since the map is announced while the stage
        // begins.
        NotificationRecorder posts{"TutorialHomeScreenOpened"};
        enter({"openHomeDialog", "touchHeart"});
        EXPECT_EQ(posts.count("TutorialHomeScreenOpened"), 1u);
        ASSERT_NE(scroll(), nullptr);
        EXPECT_FLOAT_EQ(scroll()->getPosition().x, c.placedAt);
        tick();
        // With nothing to scroll Text20 comes in the first tick; for the playground it must wait
        // until the scroll is done.
        EXPECT_EQ(tutorial->timelineCount("Text20"), c.readyAfterTicks == 0 ? 1u : 0u);
        steps(c.readyAfterTicks + 1);
        EXPECT_NEAR(scroll()->getPosition().x, c.endsAt, 0.01);
        EXPECT_EQ(tutorial->timelineCount("Text20"), 1u);
        EXPECT_EQ(tutorial->timelineCount("tutorialTapARoom"), 1u);
        EXPECT_EQ(stageIndex(), 1) << "a room tapped ends it";
        tutorial->moveToNextStage();
        EXPECT_EQ(tutorial->timelineCount("Text20Out"), 1u);
        TearDown();
        SetUp();
    }
}

// endsAfter is in seconds on the step's clock: 0.25 when the map has the direct bathroom
// transition, 1 otherwise. room is the prefix of the expected notification, so "bathroom" stands
// for bathroom.tutorialEnter.
struct ChosenRoomCase {
    const char* stage;
    bool direct;
    float endsAfter;
    const char* room;
};

TEST_F(HomeMapStepsTest, AChosenRoomKeepsTheMapOpenAMomentThenGoesOnThere) {
    const ChosenRoomCase cases[] = {
        {"BathEntered", true, 0.25f, "bathroom"},
        {"BathEntered", false, 1, "bathroom"},
        {"PlaygroundEnteredMap", false, 1, "playground"},
    };
    for (const ChosenRoomCase& c : cases) {
        SCOPED_TRACE(std::string(c.stage) + (c.direct ? " direct" : ""));
        writeMap("", c.direct);
        // Index 1 opens the map, index 2 is the step under test working on that open map, and
        // reaching index 3 shows that it ended.
        enter({"MapButtonTapped", c.stage, "chooseName"});
        NotificationRecorder posts{"undressCharacter", std::string(c.room) + ".tutorialEnter"};
        tutorial->moveToNextStage();
        // The tick that carries the clock past the limit leaves the stage in place and the one
        // after it moves on, so both sides of the limit are checked one tick apart.
        tickPast(c.endsAfter);
        EXPECT_FALSE(closeButton()->isVisible()) << "the map cannot be closed";
        EXPECT_EQ(stageIndex(), 2);
        EXPECT_EQ(posts.count("undressCharacter"), 0u);
        tick();
        EXPECT_EQ(stageIndex(), 3);
        // The order counts: undressCharacter has to go out before the room's own notification.
        EXPECT_EQ(posts.names(),
                  (std::vector<std::string>{"undressCharacter", std::string(c.room) + ".tutorialEnter"}));
        TearDown();
        SetUp();
    }
}

TEST_F(HomeMapStepsTest, TheHomeDialogStepEndsTheTutorialIntoTheBathroomWithoutStatuses) {
    writeMap("");
    enter({"openHomeDialog", "homeDialog", "chooseName"});
    tutorial->moveToNextStage();
    tickPast(1);
    EXPECT_TRUE(tutorial->handOvers.empty());
    tick();
    // StepTutorial::createPetScene() records the hand-over with the entry mode it was given, here
    // 1. The index stays at 2 although chooseName is listed next, so the tutorial ends instead of
    // going on.
    EXPECT_EQ(tutorial->handOvers, std::vector<int>{1});
    EXPECT_EQ(stageIndex(), 2) << "no stage follows";
    for (const char* key : {"ExtendedTutorialStatus", "PlaygroundTutorialStatus"}) {
        EXPECT_EQ(KZS::UserDataCloudAdapter::instance()->get(key), "") << key;
    }
}

TEST_F(HomeMapStepsTest, TheLastMapVisitLightsTheDressUpRoomAndPassesTheTutorialOnLeaving) {
    writeMap(movement("dressupTutorialMovement", -700));
    NotificationRecorder posts{"TutorialHomeScreenOpened", "unlockDressupParticles"};
    enter({"MapButtonTappedFinal", "touchHeart"});
    EXPECT_FLOAT_EQ(scroll()->getPosition().x, -700);
    tick(5);
    EXPECT_EQ(posts.names(),
              (std::vector<std::string>{"TutorialHomeScreenOpened", "unlockDressupParticles"}));
    // Reading the status on both sides of moveToNextStage() shows that it is written on leaving
    // the stage, not on entering or ticking.
    EXPECT_EQ(KZS::UserDataCloudAdapter::instance()->get("ExtendedTutorialStatus"), "");
    tutorial->moveToNextStage();
    EXPECT_EQ(KZS::UserDataCloudAdapter::instance()->get("ExtendedTutorialStatus"), "passed");
}

}  // namespace
