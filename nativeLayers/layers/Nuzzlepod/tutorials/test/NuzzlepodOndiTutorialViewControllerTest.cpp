/*
 * Drives the tutorial controller through notifications, menu handlers, finished timelines and
 * direct calls, then checks what it posts, stores and puts on the stage. A test first writes the
 * stage file and, where it needs special nodes, its own layout, because creating the tutorial
 * already enters the first stage. In most tests the steps are recorders writing into one journal
 * and the hand-over builds an empty screen, so hook order, stored statuses and entry modes can be
 * compared as plain lists. createTutorial leaves the controller without a scene, while
 * showTutorial also runs it in the director, which tests of a visible screen change need. A
 * notification recorder has to exist before the action it watches.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Director.h"
#include "engine/base/String.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Texture2D.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/UserDataService.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/testing/ExpectedAssertions.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/NuzzlepodSceneManager.h"
#include "nativeLayers/layers/Nuzzlepod/editions/NuzzlepodOndiViewController.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/InfluenceSprite.h"
#include "nativeLayers/layers/Nuzzlepod/testing/PetSceneTest.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/MyGameCharacter.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/test/OndiTutorialStepTest.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/test/OndiTutorialTestAccess.h"
#include "nodes/GiftNode.h"
#include "nodes/KZNode.h"
#include "nodes/KZPressableNode.h"
#include "nodes/KZPressableSprite.h"
#include "nodes/KZSprite.h"

namespace {

using ::testing::Return;
using Recorder = KZS::testing::NotificationRecorder;
using Tutorial = NuzzlepodOndiTutorialViewController;
using ondisteptest::stageFile;

// Writes each of its hooks into the shared journal.
class RecordingStep : public ITutorialState {
public:
    // The journal is held by reference, so the hooks of different steps end up in one list and
    // their order across steps can be compared.
    RecordingStep(std::string name, std::vector<std::string>& journal)
        : m_name(std::move(name)), m_journal(journal) {}
    void onEnter() override { m_journal.push_back("enter " + m_name); }
    void onExit() override { m_journal.push_back("exit " + m_name); }
    void onTick() override { m_journal.push_back("tick " + m_name); }
    // The entry joins step, tool and amount with spaces: a step named food that is given veg1
    // twice over, amount 2, writes "consume food veg1 2".
    void onConsumeTool(const std::string& toolId, int amount) override {
        m_journal.push_back("consume " + m_name + " " + toolId + " " + std::to_string(amount));
    }

private:
    std::string m_name;
    std::vector<std::string>& m_journal;
};

// Adds nothing to its base class; the tests recognise the screen by its pointer alone.
class PetScreen : public NuzzlepodBaseViewController {};

// A tutorial whose steps record their hooks (a name in `missing` has no step class) and
// whose hand-over builds a plain screen and records the entry mode.
class TestTutorial : public OndiTutorialTestAccess {
public:
    // Step creation is virtual and reads m_missing, so it cannot work before this constructor has
    // finished. createTutorial therefore calls init as a separate call afterwards.
    TestTutorial(GameCharacterInterface& model, std::set<std::string> missing)
        : OndiTutorialTestAccess(model), m_missing(std::move(missing)) {}

    std::vector<std::string> journal;
    // Gets one entry per hand-over, so its size tells how often the tutorial handed over and its
    // values tell with which mode.
    std::vector<int> petSceneModes;
    // Keeps the keys in the order they were stored, which differs between passing the last stage
    // and skipping.
    std::vector<std::string> statuses;
    // Plain pointers without a reference of their own. The tests compare them with the running
    // screen and do not call through them.
    std::vector<KZViewController*> petScenes;

protected:
    // A null result acts as a stage whose step class does not exist, and the controller has to
    // cope with it by ending the tutorial.
    std::unique_ptr<ITutorialState> createStep(const StepEntry& entry) override {
        if (m_missing.count(entry.name)) return nullptr;
        return std::make_unique<RecordingStep>(entry.name, journal);
    }
    // The mode is recorded even if nobody shows the screen later. The screen is autoreleased, so
    // whoever puts it on the stage must take a reference before the pool is drained.
    KZViewController* createPetScene(int entryMode) override {
        petSceneModes.push_back(entryMode);
        auto* screen = new PetScreen;
        screen->autorelease();
        petScenes.push_back(screen);
        return screen;
    }
    // Notes the key and then runs the real method, so a test can check both the order of the calls
    // and the value that reaches the user data.
    void storeTutorialStatus(const std::string& key) override {
        statuses.push_back(key);
        Tutorial::storeTutorialStatus(key);
    }

private:
    std::set<std::string> m_missing;
};

class NuzzlepodOndiTutorialViewControllerTest : public scenetest::PetSceneTest {
protected:
    void SetUp() override {
        PetSceneTest::SetUp();
        copySample("ccb/tutorial.ccbi");
        // The record is a single shared object. Without clearing it, assertions and alerts of an
        // earlier test would count in the checks for an empty list or an exact size.
        KZS::DiagnosticsRecord::instance().clear();
    }

    // Replaces the whole stage file; `extra` is raw plist text for settings beside the stages,
    // such as a key with its integer. Call it before createTutorial, since the first stage is
    // entered there. A later call takes effect at the next stage change.
    void writeStages(const std::vector<std::string>& names, const std::string& extra = "") {
        writeAsset("tutorial.plist", stageFile(names, extra));
    }

    // When this returns, init has run and the first stage was entered, so the journal already
    // starts with its "enter" line unless that step is missing or there are no stages.
    TestTutorial* createTutorial(std::set<std::string> missing = {}) {
        auto* tutorial = new TestTutorial(model, std::move(missing));
        tutorial->init();
        tutorial->autorelease();
        return keep(tutorial);
    }

    // The tutorial on the stage as the scene switcher puts it there.
    TestTutorial* showTutorial(std::set<std::string> missing = {}) {
        TestTutorial* tutorial = createTutorial(std::move(missing));
        engine::Director* director = engine::Director::getInstance();
        // The first scene of a director is started with runWithScene and later ones replace it.
        // Tests that loop over cases arrive here with a scene already running.
        if (director->getRunningScene())
            director->replaceScene(NuzzlepodSceneManager::sceneFor(tutorial));
        else
            director->runWithScene(NuzzlepodSceneManager::sceneFor(tutorial));
        // A scene change takes effect with the next frame, so one frame is run before the test
        // acts on the tutorial.
        steps(1);
        return tutorial;
    }

    // Reads the value back from the user data. A status that was not stored compares equal to an
    // empty string, which the cover page test relies on.
    static std::string cloud(const std::string& key) {
        return KZS::UserDataCloudAdapter::instance()->get(key);
    }
};

TEST(MyGameCharacterTest, ToolCountsAndPricesByIdAndTheIdleChoiceByParity) {
    const MyGameCharacter character;
    // The count hangs on the exact id and not on its prefix: outfit1 gives -1 but outfit2 gives 1,
    // and veg3 gives 100 but veg4 gives 0. An empty id gives 1.
    const std::pair<const char*, int> counts[] = {
        {"vs1shirt1", -1}, {"vs1shirt2", -1}, {"vs1shirt4", -1}, {"outfit1", -1}, {"outfit13", -1},
        {"outfit14", -1},  {"outfit2", 1},    {"veg1", 100},     {"veg3", 100},   {"veg4", 0},
        {"meatball", 0},   {"drink1", 0},     {"sweetCake", 0},  {"Sponge", 1},   {"", 1},
    };
    for (const auto& count : counts)
        EXPECT_EQ(character.getToolCount(count.first), count.second) << count.first;
    EXPECT_EQ(character.getToolPrice("veg1"), 100);
    for (long seed : {1L, 2L, 3L, 4L}) {
        // The same seed yields the same sequence, so the test draws the first number itself and
        // seeds again before the call. This holds only as long as getIdleAnimation makes its
        // choice from the first number it draws: odd gives idleNorm1, even gives idleNorm2.
        srand48(seed);
        const long next = lrand48();
        srand48(seed);
        EXPECT_EQ(character.getIdleAnimation(), next % 2 ? "idleNorm1" : "idleNorm2") << seed;
    }
}

TEST_F(NuzzlepodOndiTutorialViewControllerTest, BindingsComeInTheirCountsAndTheSampleLayoutBindsEveryOutlet) {
    // Exact numbers: whoever adds or removes a binding or an outlet has to change them here as
    // well.
    EXPECT_EQ(Tutorial::firstMenuBindings().size(), 15u);
    EXPECT_EQ(Tutorial::lastMenuBindings().size(), 3u);
    EXPECT_EQ(Tutorial::observerBindings().size(), 36u);
    const std::vector<std::string>& outlets = Tutorial::outletNames();
    EXPECT_EQ(outlets.size(), 76u);
    // A set drops duplicates, so the same size as the list proves that no outlet name appears
    // twice.
    EXPECT_EQ(std::set<std::string>(outlets.begin(), outlets.end()).size(), 76u);
    EXPECT_EQ(outlets.front(), "_background");
    // Two neighbours in the middle pin the order as well: a name inserted before them moves both
    // indexes, even if another name is removed at the end.
    EXPECT_EQ(outlets[40], "_influenceLendingNode");
    EXPECT_EQ(outlets[41], "_levelProgressParent");
    EXPECT_EQ(outlets.back(), "_consumablePlaceholder");

    writeStages({"wellcom"});
    TestTutorial* tutorial = createTutorial();
    ASSERT_NE(tutorial->getView(), nullptr);
    // Picks outlets from the first name of the list to the last, so a layout that stops binding
    // partway through would show up.
    EXPECT_NE(tutorial->_background, nullptr);
    EXPECT_NE(tutorial->_stageLabel, nullptr);
    EXPECT_NE(tutorial->_tutorialSkip, nullptr);
    EXPECT_NE(tutorial->_giftNode, nullptr);
    EXPECT_NE(tutorial->_levelProgress, nullptr);
    EXPECT_NE(tutorial->_xpInfluence, nullptr);
    EXPECT_NE(tutorial->_consumablePlaceholder, nullptr);
    EXPECT_TRUE(KZS::DiagnosticsRecord::instance().assertions().empty()) << "a name bound twice";
}

TEST_F(NuzzlepodOndiTutorialViewControllerTest, ALayoutWithoutAMemberLeavesItsOutletNull) {
    writeStages({"wellcom"});
    // This layout overwrites the sample one and names a single member, so the other outlets have
    // nothing to bind to.
    writeLayout("ccb/tutorial.ccbi", R"({"name": "$name", "type": "string", "value": "tutorial"})",
                R"({"class": "KZNode", "member": {"name": "_background"}})");
    TestTutorial* tutorial = createTutorial();
    EXPECT_NE(tutorial->_background, nullptr);
    EXPECT_EQ(tutorial->_stageLabel, nullptr);
    EXPECT_EQ(tutorial->_tutorialSkip, nullptr);
    // The first stage is entered although the stage label and the skip button are null, so the
    // code that updates them has to check for null first.
    EXPECT_EQ(tutorial->journal, std::vector<std::string>({"enter wellcom"}));
}

TEST_F(NuzzlepodOndiTutorialViewControllerTest,
       StepNamesForAnalyticsCountFromThreeWithTheirStageAndPressedRoom) {
    std::vector<std::string> names;
    // Sixteen stages, mostly "food". The four special names sit at the indexes that the cases
    // below look at, and index 15 stays free for the last check.
    for (int index = 0; index < 16; ++index) names.push_back(index == 14 ? "showHome" : "food");
    names[0] = "wellcom";
    names[6] = "foodDone";
    names[7] = "levelUp";
    writeStages(names, "<key>tutorialEndStageNumber</key><integer>4</integer>");
    // Has to be set before the tutorial is created, because the first stage is reported during
    // creation. The same goes for the recorder.
    ON_CALL(model, isDeltaDnaActive()).WillByDefault(Return(true));
    Recorder analytics{"logAnalyticsEvent", "logComplexAnalyticsEvent"};
    TestTutorial* tutorial = createTutorial();

    ASSERT_EQ(analytics.posts().size(), 2u);
    EXPECT_EQ(analytics.posts()[0].value("eventName"), "Tutorial_State_Reached");
    // The number is the stage index plus 3, written with two digits: index 0 gives "03". The stage
    // label counts from 1 instead, so the same stage reads "1:wellcom".
    EXPECT_EQ(analytics.posts()[0].value("Tutorial_State Name"), "03.wellcom");
    EXPECT_EQ(analytics.posts()[1].value("eventName"), "tutorial");
    EXPECT_EQ(analytics.posts()[1].value("tutorialStepsCompleted"), "3");
    EXPECT_EQ(analytics.posts()[1].value("tutorialStepsRequired"), "22") << "16 stages + 4 + 2";
    EXPECT_EQ(analytics.posts()[1].value("missionName"), "none");
    EXPECT_EQ(analytics.posts()[1].value("tutorialStepName"), "03.wellcom");
    EXPECT_EQ(analytics.posts()[1].value("tutorialID"), "MainTutorial");
    EXPECT_EQ(tutorial->_stageLabel->getString(), "1:wellcom");

    struct Case {
        int index;
        const char* pressed;
        const char* simpleName;
        const char* complexName;
        const char* label;
    };
    // At index 8 the pressed room is joined to the stage name without a separator, "food" and
    // "kitchen" giving "11.foodkitchen", while the label keeps "9:food". At index 14 only the
    // complex event gets the longer name with the index and the map suffix.
    const Case cases[] = {
        {6, "", "09.foodDone", "09.foodDone", "7:foodDone"},
        {7, "", "10.levelUp", "10.levelUp", "8:levelUp"},
        {8, "kitchen", "11.foodkitchen", "11.foodkitchen", "9:food"},
        {14, "", "17.showHome", "17.showHome14.gotoMapWithoutRename", "15:showHome"},
    };
    for (const Case& c : cases) {
        while (tutorial->_stageIndex < c.index - 1) tutorial->moveToNextStage();
        // The loop above stops one stage short of the case. The room is set and the recorder
        // cleared there, so that the two posts that follow belong to the one stage change under
        // test.
        tutorial->_pressedLocation = c.pressed;
        analytics.clear();
        tutorial->moveToNextStage();
        ASSERT_EQ(analytics.posts().size(), 2u) << c.index;
        EXPECT_EQ(analytics.posts()[0].value("Tutorial_State Name"), c.simpleName);
        EXPECT_EQ(analytics.posts()[1].value("tutorialStepName"), c.complexName);
        EXPECT_EQ(analytics.posts()[1].value("tutorialStepsCompleted"), std::to_string(c.index + 3));
        EXPECT_EQ(tutorial->_stageLabel->getString(), c.label);
    }

    ON_CALL(model, isDeltaDnaActive()).WillByDefault(Return(false));
    // The move below goes from index 14 to 15, which is the last of the 16 stages, so it is still
    // a normal stage change and not the end of the tutorial.
    tutorial->_nameUnchanged = false;
    analytics.clear();
    tutorial->moveToNextStage();
    EXPECT_EQ(analytics.names(), std::vector<std::string>({"logAnalyticsEvent"}))
        << "the complex one needs DeltaDna";
}

TEST_F(NuzzlepodOndiTutorialViewControllerTest,
       TheNextStepIsCurrentBeforeTheOldOneLeavesAndTicksAndToolsReachIt) {
    writeStages({"wellcom", "food", "food", "foodDone"});
    TestTutorial* tutorial = createTutorial();
    EXPECT_EQ(tutorial->journal, std::vector<std::string>({"enter wellcom"}));
    EXPECT_NE(tutorial->getState("food"), tutorial->getState("BottleDraged")) << "one object per name";
    // Two moves lead from index 0 to index 2. Indexes 1 and 2 both name "food", so the second move
    // changes the stage but not the step object.
    tutorial->moveToNextStage();
    tutorial->moveToNextStage();
    EXPECT_EQ(tutorial->_currentState, tutorial->getState("food")) << "a name used twice is the same object";
    tutorial->consumeTool("veg1", 2);
    // Drops the enter, exit and consume lines so far, which leaves only what the frames below add.
    tutorial->journal.clear();
    // The tutorial was not put into a scene by this test, yet two frames give exactly two ticks:
    // the ticking does not depend on being on the stage.
    steps(2);
    EXPECT_EQ(tutorial->journal, std::vector<std::string>({"tick food", "tick food"}));
    EXPECT_EQ(tutorial->getGameCharacter(true), &model);
    EXPECT_EQ(tutorial->getGameCharacter(false), nullptr);
    EXPECT_EQ(tutorial->getCurrentLocation(), "kitchen");
}

TEST_F(NuzzlepodOndiTutorialViewControllerTest,
       EachEndWritesItsStatusesInItsOrderAndHandsOverAtItsEntryMode) {
    struct Case {
        const char* end;
        std::vector<std::string> statuses;
        int entryMode;
    };
    // Passing the last stage and skipping store the same two statuses in opposite order. Both hand
    // over with 5, the finish location of the stage file, while the bubble brings 7 and the dialog
    // brings the mode it asked for. The last two store no status.
    const Case cases[] = {
        {"last stage passed", {"ExtendedTutorialStatus", "PlaygroundTutorialStatus"}, 5},
        {"skip", {"PlaygroundTutorialStatus", "ExtendedTutorialStatus"}, 5},
        {"bathroom bubble", {}, 7},
        {"homeDialog", {}, 1},
    };
    for (const Case& c : cases) {
        // Without the reset, a "passed" stored by the case before would satisfy the check of the
        // next one.
        KZS::UserDataCloudAdapter::instance()->hardReset();
        writeStages({"wellcom", "food"}, "<key>tutorialFinishLocation</key><integer>5</integer>");
        TestTutorial* tutorial = showTutorial();
        const std::string end = c.end;
        if (end == "last stage passed") {
            // Two stages: the first move goes from index 0 to 1, the second runs past the end and
            // triggers the hand-over.
            tutorial->moveToNextStage();
            tutorial->moveToNextStage();
        } else if (end == "skip") {
            tutorial->callMenuHandlerNamed("tutorialSkipPressed", nullptr);
        } else if (end == "bathroom bubble") {
            tutorial->moveToNextStage();
            // The room is set directly because only the finished bubble timeline is of interest
            // here. The stage file has no exit step number, so stage 1 is not before it and the
            // bubble hands over.
            tutorial->_currentLocation = "bathroom";
            tutorial->animationDidComplete("bubbleTouched");
        } else {
            // The mode passed here is the one the hand-over uses, and so the list holds a 1
            // although the finish location is 5.
            tutorial->preLoadViewController(1);
            tutorial->moveToViewController();
        }
        EXPECT_EQ(tutorial->statuses, c.statuses) << c.end;
        for (const std::string& key : c.statuses) EXPECT_EQ(cloud(key), "passed") << c.end << " " << key;
        EXPECT_EQ(tutorial->petSceneModes, std::vector<int>({c.entryMode})) << c.end;
        steps(1);
        // The scene change needs the frame above. at(0) throws if no screen was built, instead of
        // reading past the end of the list.
        EXPECT_EQ(runningScreen(), tutorial->petScenes.at(0)) << c.end;
    }
}

TEST_F(NuzzlepodOndiTutorialViewControllerTest, TheHandOverRunsOnceHoweverOftenTheEndComes) {
    writeStages({"wellcom"});
    TestTutorial* tutorial = showTutorial();
    Recorder ended{"tutorialEnded"};
    // With a single stage this first move already ends the tutorial. The calls after it try the
    // other ways to an end and must find it closed.
    tutorial->moveToNextStage();
    tutorial->moveToNextStage();
    tutorial->tutorialSkipPressed();
    KZS::NotificationCenter::sharedNotificationCenter()->post("moveToNextStage", nullptr);
    tutorial->preLoadViewController(7);
    tutorial->moveToViewController();
    EXPECT_TRUE(tutorial->hasHandedOver());
    EXPECT_EQ(tutorial->petSceneModes.size(), 1u);
    EXPECT_EQ(tutorial->statuses.size(), 2u);
    EXPECT_EQ(ended.count("tutorialEnded"), 1u);
    // The first move raised the index from 0 to 1; the second call, the skip and the notification
    // did not raise it further.
    EXPECT_EQ(tutorial->_stageIndex, 1) << "nothing moves after the end";
}

TEST_F(NuzzlepodOndiTutorialViewControllerTest, TheFirstRunHidesTheSkipButtonAndALaterRunShowsIt) {
    writeStages({"wellcom"});
    TestTutorial* first = createTutorial();
    // The button is hidden by a scale of 0 and not by its visible flag, so code that asks whether
    // it shows has to look at the scale.
    EXPECT_EQ(first->_tutorialSkip->getScaleX(), 0.0f);
    EXPECT_EQ(cloud("tutorialPlayedOnce"), "yes");
    // The first run has stored the flag itself, so simply creating a second tutorial on the same
    // user data counts as a later run.
    TestTutorial* later = createTutorial();
    EXPECT_EQ(later->_tutorialSkip->getScaleX(), 1.0f);
}

// Every stage change reads the stage file again; the stage count is taken once.
TEST_F(NuzzlepodOndiTutorialViewControllerTest, EveryStageChangeReadsTheStageFileAgain) {
    writeStages({"wellcom", "food"}, "<key>exitStepNumber</key><integer>3</integer>");
    TestTutorial* tutorial = createTutorial();
    EXPECT_EQ(tutorial->_exitStepNumber, 3);
    // The new file has another second stage, a third stage and no exit step number, which makes it
    // visible what is read again and what is kept.
    writeStages({"wellcom", "foodDone", "end"});
    tutorial->moveToNextStage();
    ASSERT_NE(tutorial->getState("foodDone"), nullptr);
    EXPECT_EQ(tutorial->_currentState, tutorial->getState("foodDone"));
    // The count stays at the 2 stages found at creation although the file now has 3, whereas the
    // exit step number falls from 3 to 0 because its key is gone.
    EXPECT_EQ(tutorial->_stageCount, 2);
    EXPECT_EQ(tutorial->_exitStepNumber, 0);
    // With no file to read, the stage name is empty and the settings come out as 6, 1 and 40,
    // values that neither of the files above contained.
    removeAsset("tutorial.plist");
    EXPECT_EQ(tutorial->getStageConfig(1).stageName, "");
    EXPECT_EQ(tutorial->_tutorialEndStageNumber, 6);
    EXPECT_EQ(tutorial->_tutorialFinishLocation, 1);
    EXPECT_EQ(tutorial->getXpForCurrentLocation(), 40);
}

TEST_F(NuzzlepodOndiTutorialViewControllerTest, AStageWhoseStepIsNotBuiltEndsTheTutorialOnceOnTheStage) {
    writeStages({"wellcom", "food", "foodDone"});
    // The very first stage has no step here, so the failure happens while the tutorial is being
    // created and there is no scene to hand over from yet.
    TestTutorial* tutorial = createTutorial({"wellcom", "foodDone"});
    EXPECT_EQ(tutorial->_currentState, nullptr);
    EXPECT_TRUE(tutorial->petSceneModes.empty()) << "not while the switcher still builds the scene";
    EXPECT_TRUE(KZS::DiagnosticsRecord::instance().alerts().empty());

    engine::Director::getInstance()->runWithScene(NuzzlepodSceneManager::sceneFor(tutorial));
    steps(2);
    // The postponed end runs once the tutorial is on the stage, and two frames still give a single
    // hand-over. The mode is 1 because the stage file names no finish location.
    EXPECT_EQ(tutorial->petSceneModes, std::vector<int>({1}));
    EXPECT_EQ(tutorial->statuses,
              std::vector<std::string>({"ExtendedTutorialStatus", "PlaygroundTutorialStatus"}));
    EXPECT_EQ(runningScreen(), tutorial->petScenes.at(0));

    writeStages({"food", "foodDone", "food"});
    TestTutorial* later = createTutorial({"foodDone"});
    // The failure now comes with a stage change after creation, so the end is not postponed: the
    // hand-over has happened when this call returns. The third stage, which could be built, is not
    // entered.
    later->moveToNextStage();
    EXPECT_EQ(later->petSceneModes.size(), 1u) << "a missing class ends where it stands";
    EXPECT_EQ(later->journal, std::vector<std::string>({"enter food", "exit food"}));
}

TEST_F(NuzzlepodOndiTutorialViewControllerTest, ConsumingWithoutAStepDoesNothing) {
    // Without stages there is no current step, so the call below has nobody to pass the tool to
    // and answers false.
    writeStages({});
    TestTutorial* tutorial = createTutorial();
    EXPECT_FALSE(tutorial->consumeTool("veg1", 1));
    EXPECT_TRUE(tutorial->journal.empty());
}

TEST_F(NuzzlepodOndiTutorialViewControllerTest, TheSwitcherOpensTheTutorialAndAFirstPlayReachesTheOndiScene) {
    for (const char* file :
         {"tutorial.plist", "ccb/main.ccbi", "ccb/CCBs/UI/UI_header.ccbi",
          "ccb/CCBs/UI/UI_inGameNotification.ccbi", "ccb/CCBs/Scenes/kitchenBackground.ccbi",
          "ccb/CCBs/Scenes/kitchenForeground.ccbi", "ccb/CCBs/Scenes/bathroomBackground.ccbi",
          "ccb/CCBs/Scenes/bathroomForeground.ccbi"}) {
        // This test goes through the real scene manager and the real steps and screens, so it
        // needs the full set of sample files and not just the tutorial layout.
        copySample(file);
    }
    // Created before the switch, since the first stage reports itself while the scene manager is
    // building the tutorial.
    Recorder analytics{"logAnalyticsEvent"};
    NuzzlepodSceneManager().replaceScene("OndiTutorial", model);
    steps(3);
    std::vector<std::string> stepsReached;
    for (const auto& post : analytics.posts()) {
        // Other events use the same notification, so the list is filtered by event name before it
        // is compared.
        if (post.value("eventName") == "Tutorial_State_Reached")
            stepsReached.push_back(post.value("Tutorial_State Name"));
    }
    EXPECT_EQ(stepsReached, std::vector<std::string>({"03.wellcom"})) << "the tutorial ran its first stage";
    auto* tutorial = dynamic_cast<NuzzlepodOndiTutorialViewController*>(runningScreen());
    ASSERT_NE(tutorial, nullptr) << "the welcome waits for the player";
    // The limit of 100 moves makes a tutorial that does not end fail at the check below instead of
    // looping forever.
    for (int stage = 0; stage < 100 && !tutorial->hasHandedOver(); ++stage) tutorial->moveToNextStage();
    steps(3);
    auto* ondi = dynamic_cast<NuzzlepodOndiViewController*>(runningScreen());
    ASSERT_NE(ondi, nullptr) << "moved on stage by stage, the tutorial hands over";
    EXPECT_EQ(cloud("ExtendedTutorialStatus"), "passed");
    EXPECT_EQ(cloud("PlaygroundTutorialStatus"), "passed");
}

// The back button: the skip dialog, the cover page or nothing, by the skip button, the
// dialog and the stork.
TEST_F(NuzzlepodOndiTutorialViewControllerTest, TheBackButtonOpensOrClosesTheSkipDialogOrLeavesForTheCover) {
    // One row holds the state before the press and the result: the posts in their exact order and
    // whether the screen changes.
    struct Case {
        const char* operation;
        bool laterRun;  // the skip button shows
        bool dialogOpen;
        bool stork;
        std::vector<std::string> posts;
        bool toCover;
    };
    // With the stork on the screen, the press is first reported under the stage name and then
    // neither opens the dialog nor leaves, whether the skip button shows or not. Without the
    // stork, a hidden button means leaving, and a visible one toggles the dialog: closed posts the
    // opening, open posts the closing.
    const Case cases[] = {
        {"moveToCoverPage", false, false, false, {"TutorialMoveToCover"}, true},
        {"moveToCoverPage", true, false, false, {"TutorialMoveToCover", "skipTutorialOpen"}, false},
        {"moveToCoverPage", true, true, false, {"TutorialMoveToCover", "skipTutorialClose"}, false},
        {"moveToCoverPage", true, false, true, {"backPressed.wellcom", "TutorialMoveToCover"}, false},
        {"moveToCoverPage", false, false, true, {"backPressed.wellcom", "TutorialMoveToCover"}, false},
        {"closePopUps", true, false, false, {"closeAllDialogs"}, false},
        {"resumeMiniGame", true, false, false, {}, false},
    };
    for (const Case& c : cases) {
        // Must come before the tutorial is created, as the look of the skip button is decided
        // there. It also overwrites the "yes" that the case before has left behind.
        KZS::UserDataCloudAdapter::instance()->put("tutorialPlayedOnce", c.laterRun ? "yes" : "", true);
        writeStages({"wellcom"});
        // The layout holds only the skip button and, if the case wants it, a node whose name
        // property is allStork. The sample layout would not let the cases choose.
        writeLayout("ccb/tutorial.ccbi", R"({"name": "contentSize", "type": "size", "value": [768, 1024]})",
                    std::string(R"({"class": "KZPressableSprite", "member": {"name": "_tutorialSkip"}})") +
                        (c.stork ? R"(, {"class": "KZNode", "properties": [
                            {"name": "$name", "type": "string", "value": "allStork"},
                            {"name": "position", "type": "position", "value": [300, 400]}]})"
                                 : ""));
        TestTutorial* tutorial = showTutorial();
        // The flag is set directly, so the cases with an open dialog do not need a first press,
        // whose posts would mix into the list.
        tutorial->_skipDialogOpen = c.dialogOpen;
        Recorder posts{"TutorialMoveToCover", "skipTutorialOpen", "skipTutorialClose", "backPressed.wellcom",
                       "closeAllDialogs"};
        engine::Dictionary* payload = engine::Dictionary::create();
        // The value comes first and the key second: the operation is stored under
        // "backButtonOperation".
        payload->setString(c.operation, "backButtonOperation");
        KZS::NotificationData data;
        data.dictionary = payload;
        KZS::NotificationCenter::sharedNotificationCenter()->post("backButtonReaction", data, nullptr);
        EXPECT_EQ(posts.names(), c.posts) << c.operation << " later " << c.laterRun << " stork " << c.stork;
        steps(2);
        // Compares pointers: any other running screen counts as having left, and the two frames
        // above give the change time to happen.
        EXPECT_EQ(runningScreen() != tutorial, c.toCover) << c.operation << " later " << c.laterRun;
    }
}

// The trace lines are read by the device's log tools, misspelling and all.
TEST_F(NuzzlepodOndiTutorialViewControllerTest,
       TheCoverPageRequestLeavesWithoutUserDataAndKeepsItsTraceLines) {
    writeStages({"wellcom"});
    TestTutorial* tutorial = showTutorial();
    // Recording is switched on just around the request and off again below, since the record is
    // shared with the tests that follow.
    KZS::DiagnosticsRecord::instance().setLogRecording(true);
    Recorder posts{"moveBackToCover"};
    KZS::NotificationCenter::sharedNotificationCenter()->post("tutorialMoveToCoverPage",
                                                              KZS::NotificationData(), nullptr);
    EXPECT_EQ(posts.names(), std::vector<std::string>{"moveBackToCover"});
    for (const char* line : {"NuzzlepodOndiTutorialViewController::onBackPressed moveToCoverPage -->",
                             "NuzzlepodOndiTutorialViewController::onBackPressed yerPage <--"})
        EXPECT_TRUE(KZS::DiagnosticsRecord::instance().hasLogContaining(line)) << line;
    KZS::DiagnosticsRecord::instance().setLogRecording(false);
    steps(2);
    EXPECT_NE(runningScreen(), tutorial);
    // Leaving for the cover is not an end of the tutorial, so the status must not read "passed"
    // afterwards.
    EXPECT_EQ(cloud("ExtendedTutorialStatus"), "");
}

TEST_F(NuzzlepodOndiTutorialViewControllerTest, HandlersWithoutTheirPayloadReportItAndDoNothing) {
    writeStages({"wellcom"});
    TestTutorial* tutorial = createTutorial();
    // The two posts below raise assertions on purpose, so this object has to be in place before
    // they are sent.
    KZS::testing::ExpectedAssertions expected;
    Recorder posts{"TutorialMoveToCover", "closeAllDialogs", ".tint"};
    KZS::NotificationCenter::sharedNotificationCenter()->post("backButtonReaction", nullptr);
    KZS::NotificationCenter::sharedNotificationCenter()->post("dressupTint", nullptr);
    const auto& assertions = KZS::DiagnosticsRecord::instance().assertions();
    // Stops the test if the count is off, because the entries are accessed by index next. Each of
    // the two posts accounts for one assertion.
    ASSERT_EQ(assertions.size(), 2u);
    EXPECT_EQ(assertions[0].expression, "payload.dictionary");
    // The file is reported as a fixed path without an extension, so it does not follow the
    // location of the source file.
    EXPECT_EQ(assertions[0].file, "nativeLayers/layers/Nuzzlepod/NuzzlepodOndiTutorialViewController");
    EXPECT_TRUE(posts.posts().empty());
    EXPECT_EQ(tutorial->_stageIndex, 0);
}

TEST_F(NuzzlepodOndiTutorialViewControllerTest, SleepNotificationsSetTheMobileFlagUnlessIgnored) {
    writeStages({"wellcom"});
    TestTutorial* tutorial = createTutorial();
    // The name is used twice, as the notification that is posted and as the notificationId inside
    // the payload.
    auto post = [](const char* name) {
        engine::Dictionary* payload = engine::Dictionary::create();
        payload->setString(name, "notificationId");
        KZS::NotificationData data;
        data.dictionary = payload;
        KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, nullptr);
    };
    Recorder posts{"SleepTutorialStarted", "SleepTutorialCompleted", "NotifMobileRun"};
    post("NotifMobileOn");
    EXPECT_TRUE(tutorial->_mobileOn);
    EXPECT_TRUE(tutorial->_sleepMusicOn);
    post("NotifLampOn");
    EXPECT_TRUE(tutorial->_mobileOn) << "the lamp leaves the mobile";
    // Switching the lamp on left the flag alone, but switching it off clears it, so the two lamp
    // notifications do not mirror each other.
    post("NotifLampOff");
    EXPECT_FALSE(tutorial->_mobileOn);
    EXPECT_EQ(posts.names(),
              std::vector<std::string>({"SleepTutorialStarted", "NotifMobileRun", "SleepTutorialCompleted"}));
    tutorial->_ignoreSleepNotifications = true;
    // The same post set the flag to true above. With the ignore flag set, it stays false.
    post("NotifMobileOn");
    EXPECT_FALSE(tutorial->_mobileOn);
}

TEST_F(NuzzlepodOndiTutorialViewControllerTest, RoomMovesFollowTheStageRules) {
    // Eight identical names take the steps out of the picture, so only the stage index decides
    // which moves are allowed.
    std::vector<std::string> names(8, "food");
    writeStages(names);
    TestTutorial* tutorial = createTutorial();
    Recorder posts{"kitchen.tutorialEnter", "kitchen.exit", "dressup.enter", "location.changeStarted"};
    // The tutorial starts in the kitchen. Asking for the room it is already in is refused as a
    // move, yet the kitchen is still told that it was entered.
    EXPECT_FALSE(tutorial->moveToLocation("kitchen", false));
    EXPECT_EQ(posts.names(), std::vector<std::string>({"kitchen.tutorialEnter"}));

    EXPECT_FALSE(tutorial->moveToLocation("dressup", false)) << "stage 0 does not lead to the dress-up room";
    EXPECT_EQ(tutorial->getCurrentLocation(), "kitchen");
    while (tutorial->_stageIndex < 4) tutorial->moveToNextStage();
    // Clears what the refused moves and the stage changes posted, so the next list shows the
    // single room change.
    posts.clear();
    EXPECT_TRUE(tutorial->moveToLocation("dressup", false));
    EXPECT_EQ(tutorial->_stageIndex, 5) << "entering the dress-up room at stage 4 moves on";
    EXPECT_EQ(posts.names(),
              std::vector<std::string>({"kitchen.exit", "dressup.enter", "location.changeStarted"}));
    EXPECT_TRUE(tutorial->_locationChangeInProgress);
    EXPECT_FALSE(tutorial->moveToLocation("bathroom", false)) << "a change in progress refuses the next";

    // The controller judges a finished timeline by the notification linked to its name. Linking
    // "kitchenLeave" to "kitchen.exit" makes its completion count as the old room having left,
    // which ends the change in progress.
    tutorial->setNotificationForAnimation("kitchenLeave", "kitchen.exit");
    tutorial->animationDidComplete("kitchenLeave");
    EXPECT_FALSE(tutorial->_locationChangeInProgress)
        << "the old room's leave timeline frees the next change";
    EXPECT_TRUE(tutorial->moveToLocation("bathroom", false)) << "the bathroom is never refused";
    // Entering the dress-up room raised the stage from 4 to 5, but entering the bathroom does not
    // raise it again.
    EXPECT_EQ(tutorial->_stageIndex, 5);
}

TEST_F(NuzzlepodOndiTutorialViewControllerTest, ADialogsClosingTimelineEndsWithoutAReaction) {
    writeStages({"food"});
    TestTutorial* tutorial = createTutorial();
    Recorder posts{"character.anystate.changed"};
    tutorial->_anyStateChangePending = true;
    // Both timelines are linked to the same notification. Only their names differ, so the name of
    // the timeline decides whether its end is acted on.
    tutorial->setNotificationForAnimation("dialogClose", "character.anystate.enter");
    tutorial->animationDidComplete("dialogClose");
    // The pending change has to survive the dialog; otherwise the end of babyGrows below would
    // have nothing left to report.
    EXPECT_TRUE(tutorial->_anyStateChangePending);
    tutorial->setNotificationForAnimation("babyGrows", "character.anystate.enter");
    tutorial->animationDidComplete("babyGrows");
    EXPECT_EQ(posts.names(), std::vector<std::string>{"character.anystate.changed"});
}

TEST_F(NuzzlepodOndiTutorialViewControllerTest, APressedRoomMustBeOneOfTheTutorialsRooms) {
    writeStages({"food"});
    // Two pressable nodes carry their room as a location property: "garden" is no room of the
    // tutorial, "diaper" is an accepted name. The handler reads the property from the node it is
    // given as sender.
    writeLayout("ccb/tutorial.ccbi", R"({"name": "contentSize", "type": "size", "value": [768, 1024]})",
                R"({"class": "KZPressableNode", "member": {"name": "_hungerNeedParent"},
                    "properties": [{"name": "$location", "type": "string", "value": "garden"}]},
                   {"class": "KZPressableNode", "member": {"name": "_bathNeedParent"},
                    "properties": [{"name": "$location", "type": "string", "value": "diaper"}]})");
    TestTutorial* tutorial = createTutorial();
    tutorial->callMenuHandlerNamed("needBarPressed", tutorial->_hungerNeedParent);
    // A reference to the live list, so the size checked after the second press includes any alert
    // added by it.
    const auto& alerts = KZS::DiagnosticsRecord::instance().alerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "Location Not Found");
    EXPECT_EQ(alerts[0].text, "garden");
    tutorial->callMenuHandlerNamed("needBarPressed", tutorial->_bathNeedParent);
    EXPECT_EQ(alerts.size(), 1u) << "diaper passes the name check";
    // The pressed room is remembered before the move is decided, so it can differ from the current
    // room after a refusal.
    EXPECT_EQ(tutorial->_pressedLocation, "diaper");
    EXPECT_EQ(tutorial->getCurrentLocation(), "kitchen") << "and is refused at this stage";
}

TEST_F(NuzzlepodOndiTutorialViewControllerTest, TheBathroomBubbleBeforeTheExitStageGoesOnToThePlayground) {
    // Stage 0 lies before exit step 3, so the finished bubble must not end the tutorial yet.
    writeStages({"food", "food"}, "<key>exitStepNumber</key><integer>3</integer>");
    TestTutorial* tutorial = createTutorial();
    tutorial->_currentLocation = "bathroom";
    tutorial->animationDidComplete("bubbleFadesOut");
    EXPECT_EQ(tutorial->getCurrentLocation(), "playground");
    // Both statuses are stored here although the tutorial keeps running, so a stored status does
    // not prove that the hand-over has taken place.
    EXPECT_EQ(tutorial->statuses,
              std::vector<std::string>({"ExtendedTutorialStatus", "PlaygroundTutorialStatus"}));
    EXPECT_TRUE(tutorial->petSceneModes.empty());
}

// A tool button with its four overlays, each with its number label.
std::string toolButton(const char* toolId) {
    std::string overlays;
    // A test finds an overlay through its overlayId and the number inside it through tag 1, so
    // these two values must match the lookups in the overlay test.
    for (const char* overlay : {"lock", "currency", "quantity", "level"}) {
        // Puts a comma before each overlay but the first, because JSON allows none after the last
        // element.
        if (!overlays.empty()) overlays += ",";
        overlays +=
            std::string(
                R"({"class": "KZNode", "properties": [{"name": "$overlayId", "type": "string", "value": ")") +
            overlay + R"("}], "children": [{"class": "KZLabelTTF", "properties": [
                        {"name": "tag", "type": "int", "value": 1}, {"name": "string", "type": "text", "value": ""}]}]})";
    }
    return std::string(
               R"({"class": "KZNode", "properties": [{"name": "$toolButtonId", "type": "string", "value": ")") +
           toolId + R"("}], "children": [)" + overlays + "]}";
}

TEST_F(NuzzlepodOndiTutorialViewControllerTest, OverlaysShowTheFixedCountsAndTheRequiredLevel) {
    writeStages({"food"});
    writeLayout(
        "ccb/tutorial.ccbi", R"({"name": "contentSize", "type": "size", "value": [768, 1024]})",
        R"({"class": "KZNode", "member": {"name": "_tools"}, "children": [)" + toolButton("button") + "]}");
    // Every tool gets the required level 3, so the level text in the table depends only on whether
    // the row is a category.
    ON_CALL(model, getToolRequiredLevel(::testing::_)).WillByDefault(Return(3));
    TestTutorial* tutorial = createTutorial();
    engine::Node* button = tutorial->_tools->getChildren()[0];
    // The overlay is looked up anew on each call, so both helpers see the state after the latest
    // update.
    auto shown = [&](const char* overlay) { return tutorial->getOverlay(button, overlay)->isVisible(); };
    auto label = [&](const char* overlay) {
        return static_cast<engine::Label*>(tutorial->getOverlay(button, overlay)->getChildByTag(1))
            ->getString();
    };
    struct Case {
        const char* toolId;
        bool category;
        bool currency, quantity, level;
        const char* quantityText;  // written also when hidden
    };
    // A count of 0 shows the currency overlay (veg4), a positive count shows the quantity (veg1
    // with 100), and -1 shows neither (vs1shirt2). A category shows no level overlay, and its
    // hidden level text reads 1 instead of 3.
    const Case cases[] = {
        {"veg4", false, true, false, true, "0"},
        {"veg1", false, false, true, true, "100"},
        {"vs1shirt2", false, false, false, true, "-1"},
        {"Sponge", true, false, true, false, "1"},
    };
    for (const Case& c : cases) {
        // One button is reused for the rows, so an update has to hide what the row before showed:
        // the currency overlay of veg4 must be gone for veg1.
        EXPECT_TRUE(tutorial->updateOverlays(button, c.toolId, c.category)) << c.toolId;
        EXPECT_FALSE(shown("lock")) << c.toolId;
        EXPECT_EQ(shown("currency"), c.currency) << c.toolId;
        EXPECT_EQ(shown("quantity"), c.quantity) << c.toolId;
        EXPECT_EQ(label("quantity"), c.quantityText) << c.toolId;
        EXPECT_EQ(shown("level"), c.level) << c.toolId;
        EXPECT_EQ(label("level"), c.category ? "1" : "3") << c.toolId;
    }
    // _tools does contain the button with its lock overlay, but a search that starts above the
    // button must not find it.
    EXPECT_EQ(tutorial->getOverlay(tutorial->_tools, "lock"), nullptr)
        << "a node outside a tool button has none";
}

TEST_F(NuzzlepodOndiTutorialViewControllerTest, ThePacifierOpensTheMarketOnce) {
    writeStages({"food"});
    // The market has a layout of its own, which must exist before the touch so that there is
    // something to attach.
    writeLayout("ccb/CCBs/tutorial/market.ccbi", R"({"name": "$name", "type": "string", "value": "market"})");
    TestTutorial* tutorial = createTutorial();
    EXPECT_TRUE(tutorial->notifyToolTouched(nullptr, "Sponge", false));
    EXPECT_FALSE(tutorial->_marketShown);
    // Both touches come before a frame is run. The second must not add another market, which the
    // child count of 1 at the end proves.
    tutorial->notifyToolTouched(nullptr, "Pacifier", false);
    tutorial->notifyToolTouched(nullptr, "Pacifier", false);
    steps(1);
    EXPECT_TRUE(tutorial->_marketShown);
    EXPECT_NE(tutorial->_marketLayer, nullptr);
    EXPECT_EQ(tutorial->_tutorialInstructions->getChildrenCount(), 1u);
}

TEST_F(NuzzlepodOndiTutorialViewControllerTest, TheBathroomHelpPointsAtTheFirstToolWithATargetOnScreen) {
    writeStages({"food"});
    // Builds a tool at the given x, at height 50. The targets are stored as text and name the
    // nodes that the tool can be used on.
    auto tool = [](const char* id, const char* targets, int x) {
        return std::string(
                   R"({"class": "KZNode", "properties": [{"name": "$toolId", "type": "string", "value": ")") +
               id + R"("}, {"name": "$toolTargetIds", "type": "string", "value": ")" + targets +
               R"("}, {"name": "position", "type": "position", "value": [)" + std::to_string(x) +
               R"(, 50]}]})";
    };
    auto target = [](const char* id, bool visible) {
        return std::string(
                   R"({"class": "KZNode", "properties": [{"name": "$targetId", "type": "string", "value": ")") +
               id + R"("}, {"name": "visible", "type": "check", "value": )" + (visible ? "true" : "false") +
               R"(}, {"name": "contentSize", "type": "size", "value": [10, 10]}]})";
    };
    // The stage is 768 wide. Sponge comes first but its target is hidden, WaterTap has a visible
    // target but stands at x 900, and Towel at 200 would be on the screen but comes later. The
    // help must settle on WaterTap and not pass on to Towel.
    writeLayout(
        "ccb/tutorial.ccbi", R"({"name": "contentSize", "type": "size", "value": [768, 1024]})",
        R"({"class": "KZNode", "member": {"name": "_tools"}, "children": [)" +
            tool("Sponge", "dirtBody", 100) + "," + tool("WaterTap", "tap", 900) + "," +
            tool("Towel", "towel", 200) + "]}," + target("dirtBody", false) + "," + target("tap", true) +
            "," + target("towel", true) +
            R"(, {"class": "KZNode", "member": {"name": "_help"}, "children": [{"class": "KZDynamicPositionNode"}]})");
    TestTutorial* tutorial = createTutorial();
    EXPECT_EQ(tutorial->getToolActiveTarget("Sponge"), nullptr);
    ASSERT_NE(tutorial->getToolActiveTarget("WaterTap"), nullptr);
    // The animations are recognised by their log lines, so recording must be on before the help
    // runs.
    KZS::DiagnosticsRecord::instance().setLogRecording(true);
    // Starts from true, so that the false checked below shows that scrolling the bar has changed
    // it.
    tutorial->_toolButtonsShiftedBack = true;
    tutorial->runBathRoomHelpAnimation(0);
    EXPECT_TRUE(KZS::DiagnosticsRecord::instance().hasLogContaining("ANIMATION toolButtonsShift"))
        << "the water tap is off the screen: the bar scrolls first";
    EXPECT_FALSE(KZS::DiagnosticsRecord::instance().hasLogContaining("ANIMATION bathroomHelp"));
    EXPECT_FALSE(tutorial->_toolButtonsShiftedBack);
    // Nobody calls the help again here. It has to return on its own once the bar has scrolled,
    // which fits into this little more than a second.
    wait(1.1);
    EXPECT_TRUE(KZS::DiagnosticsRecord::instance().hasLogContaining("ANIMATION bathroomHelp"))
        << "and it comes again";
    KZS::DiagnosticsRecord::instance().setLogRecording(false);
}

TEST_F(NuzzlepodOndiTutorialViewControllerTest, AVisualStateChangeFromAStateWaitsForItsTimeline) {
    writeStages({"food"});
    // Layouts exist for states 1 and 2 only. State 3 needs none, because its request must be
    // turned down.
    for (int state : {1, 2}) {
        writeAsset(
            "ccb/CCBs/babyTimelines/baby_timelines_" + std::to_string(state) + ".ccbi",
            R"({"root": {"class": "KZSubLayer", "properties": [{"name": "$name", "type": "string", "value": "characterState)" +
                std::to_string(state) + R"("}]}})");
    }
    TestTutorial* tutorial = createTutorial();
    ASSERT_EQ(tutorial->_character->getChildrenCount(), 1u) << "from state 0 the layout is attached at once";
    EXPECT_EQ(tutorial->_visualState, 1);
    EXPECT_FALSE(tutorial->_visualStateChanging);

    Recorder posts{"character.anystate.enter",   "character.state1.exit",
                   "character.state2.enter",     "character.anystate.kitchen.changed",
                   "character.anystate.changed", "kitchen.visualStateChanged"};
    tutorial->changeVisualState(2);
    // Arrives while the change to state 2 is running and is dropped: it adds no post, and the
    // layout attached at the end is that of state 2.
    tutorial->changeVisualState(3);
    EXPECT_EQ(posts.names(),
              std::vector<std::string>({"character.anystate.enter", "character.state1.exit",
                                        "character.state2.enter", "character.anystate.kitchen.changed"}));
    EXPECT_TRUE(tutorial->_visualStateChanging);
    posts.clear();
    // The end of a timeline linked to this notification completes the change. Only then is the new
    // layout attached and the change reported.
    tutorial->setNotificationForAnimation("babyGrows", "character.anystate.enter");
    tutorial->animationDidComplete("babyGrows");
    EXPECT_EQ(posts.names(),
              std::vector<std::string>({"kitchen.visualStateChanged", "character.anystate.changed"}));
    // A single child again, so the layout of state 1 was taken away when that of state 2 came.
    ASSERT_EQ(tutorial->_character->getChildrenCount(), 1u);
    // The "$" in the layout marks a dynamic property, which is read without the sign: "$name"
    // there is "name" here.
    EXPECT_EQ(dynamic_cast<CCBDynamicProperties*>(tutorial->_character->getChildren()[0])
                  ->getStringProperty("name"),
              "characterState2");
    EXPECT_FALSE(tutorial->_visualStateChanging);
}

TEST_F(NuzzlepodOndiTutorialViewControllerTest, AMissingVisualStateLayoutDoesNotHoldLaterChangesBack) {
    writeStages({"food"});
    TestTutorial* tutorial = createTutorial();
    // No layout for a baby state is written in this test. The state still becomes 1 and the
    // changing flag is cleared; a flag left set would block later changes, since a request during
    // a change is dropped.
    EXPECT_EQ(tutorial->_visualState, 1);
    EXPECT_FALSE(tutorial->_visualStateChanging);
}

TEST_F(NuzzlepodOndiTutorialViewControllerTest, EachWayOfClosingTheGameOverPopupEndsInThePlayground) {
    writeStages({"food"});
    // Four different notifications must lead to the same four posts in the same order, so the
    // expected list does not depend on the name.
    for (const char* name : {"closeMiniGameOverDialog.pressed", "homeMiniGameOverDialog.pressed",
                             "homeButtonSqueeze.end", "homeMiniGamePause.pressed"}) {
        TestTutorial* tutorial = createTutorial();
        tutorial->_miniGameActive = true;
        Recorder posts{"minigameClosing", "miniGame.exit", "playground.tutorialEnter", "playground.enter"};
        KZS::NotificationCenter::sharedNotificationCenter()->post(name, nullptr);
        EXPECT_EQ(posts.names(), std::vector<std::string>({"minigameClosing", "miniGame.exit",
                                                           "playground.tutorialEnter", "playground.enter"}))
            << name;
        EXPECT_FALSE(tutorial->_miniGameActive) << name;
        EXPECT_EQ(tutorial->getCurrentLocation(), "playground") << name;
        // A tutorial from an earlier round that is still alive would answer the next notification
        // too, and the recorded posts would come twice.
        KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(tutorial);
    }
}

// An influence flies only with a look of its own (experience or coins), and only one that
// flies is reported; in the celebrate room it is not touchable.
TEST_F(NuzzlepodOndiTutorialViewControllerTest, AnAutoInfluenceFliesAndIsReportedOnlyWithALook) {
    writePng("icons/xp.png", 8, 8);
    writeStages({"food"});
    TestTutorial* tutorial = showTutorial();
    engine::Texture2D* picture = engine::Sprite::create("icons/xp.png")->getTexture();
    // The texture is what gives an influence its look. Experience and coins receive one here,
    // hearts has none, so only the first two may fly.
    tutorial->_xpInfluence->setTexture(picture);
    tutorial->_currencyInfluence->setTexture(picture);
    struct Case {
        const char* influencee;
        const char* room;
        bool flies;
    };
    for (const Case& c :
         {Case{"hearts", "kitchen", false}, Case{"xp", "celebrate", true}, Case{"Coins", "kitchen", true}}) {
        SCOPED_TRACE(c.influencee);
        tutorial->_currentLocation = c.room;
        Recorder analytics{"logAnalyticsEvent"};
        engine::Dictionary* payload = engine::Dictionary::create();
        payload->setString(c.influencee, "influenceeId");
        // The value is sent as text and reported as text, so the expected entry for experience is
        // "xp 12".
        payload->setString("12", "influenceValue");
        KZS::NotificationData data;
        data.dictionary = payload;
        // Counted anew for each case, because sprites of earlier cases may still hang in the
        // header.
        const std::size_t before = tutorial->_header->getChildrenCount();
        KZS::NotificationCenter::sharedNotificationCenter()->post("AutoInfluence", data, nullptr);
        EXPECT_EQ(tutorial->_header->getChildrenCount(), before + (c.flies ? 1 : 0));
        // A sprite collected at once reports its collection too.
        std::vector<std::string> created;
        for (const auto& event : analytics.posts())
            if (event.value("eventName") == "Influence_Created")
                created.push_back(event.value("Influencee_ID") + " " + event.value("Influence_Value"));
        EXPECT_EQ(created, c.flies ? std::vector<std::string>{std::string(c.influencee) + " 12"}
                                   : std::vector<std::string>{});
    }
}

// The steps' experience only shows; the coins of the mini game fly as the pet scene's do.
TEST_F(NuzzlepodOndiTutorialViewControllerTest, TheStepsExperienceIsOnlyShownWhileGiftCoinsApply) {
    writePng("icons/xp.png", 8, 8);
    writeStages({"food"});
    TestTutorial* tutorial = showTutorial();
    engine::Texture2D* picture = engine::Sprite::create("icons/xp.png")->getTexture();
    tutorial->_xpInfluence->setTexture(picture);
    tutorial->_currencyInfluence->setTexture(picture);
    // Returns the new sprite only if the header has gained exactly one child. None, or more than
    // one, gives null and stops the test at the ASSERT.
    const auto flown = [tutorial](std::size_t before) -> InfluenceSprite* {
        if (tutorial->_header->getChildrenCount() != before + 1) return nullptr;
        return dynamic_cast<InfluenceSprite*>(tutorial->_header->getChildren().back());
    };
    std::size_t before = tutorial->_header->getChildrenCount();
    tutorial->createInfluence();
    InfluenceSprite* experience = flown(before);
    ASSERT_NE(experience, nullptr);
    // This sprite is there for the eye: if it applied its influence, the experience would change
    // as well.
    EXPECT_FALSE(experience->appliesInfluence());
    // Creating an influence also resizes the landing node: 2 by 2 for experience here, 100 by 2
    // for the coins below.
    EXPECT_EQ(tutorial->_influenceLendingNode->getContentSize(), engine::Size(2, 2));

    // Read again, because the experience sprite may still be in the header and would spoil the
    // comparison.
    before = tutorial->_header->getChildrenCount();
    tutorial->createGiftCoins(40);
    InfluenceSprite* coins = flown(before);
    ASSERT_NE(coins, nullptr);
    EXPECT_TRUE(coins->appliesInfluence());
    EXPECT_EQ(tutorial->_influenceLendingNode->getContentSize(), engine::Size(100, 2));
}

// A consumable of the gift box shows in its slot as a half-size picture of the inventory's
// item and is queued to fly out; without the picture or the slot it is neither shown nor given.
TEST_F(NuzzlepodOndiTutorialViewControllerTest, AnOpenedConsumableShowsInItsSlotAndFliesOutLater) {
    struct Case {
        bool picture;
        bool slot;
        bool plate;
    };
    // The flags appear in the trace as three digits: "101" is the case without a slot.
    for (const Case c : {Case{true, true, true}, Case{false, true, true}, Case{true, false, true},
                         Case{true, true, false}}) {
        SCOPED_TRACE(std::to_string(c.picture) + std::to_string(c.slot) + std::to_string(c.plate));
        writeStages({"food"});
        TestTutorial* tutorial = showTutorial();
        KZNode* inventory = KZNode::create();
        // The inventory is not added to a parent, so this extra reference keeps it alive while the
        // tutorial points to it.
        inventory->retain();
        tutorial->_celebrateInventory = inventory;
        if (c.picture) {
            KZNode* picture = KZNode::create();
            // The picture is found by its name, which must equal the item id of the payload,
            // "veg1".
            picture->setProperty("name", engine::String::create("veg1"));
            picture->setContentSize(engine::Size(8, 6));
            inventory->addChild(picture);
        }
        KZSprite* slot = nullptr;
        if (c.slot) {
            slot = KZSprite::create();
            // The slot type ends in the suffix of the payload: suffix "1" leads to "Consumable1",
            // and the posts carry the same ending.
            slot->setProperty("PlimboItemType", engine::String::create("Consumable1"));
            slot->setContentSize(engine::Size(40, 20));
            // An empty child that stands for earlier content, so that the test can see the slot
            // being cleared.
            slot->addChild(engine::Node::create());
            tutorial->getView()->addChild(slot);
        }
        engine::Dictionary* item = engine::Dictionary::create();
        item->setString("2", "plimboConsumableQuantity");
        item->setString("veg1", "plimboConsumableItem");
        item->setString("1", "suffix");
        KZS::NotificationData data;
        data.dictionary = item;
        Recorder posts{"PlimboItemOpened1", "PlimboConsumableOpen1"};
        tutorial->onPlimboConsumableOpen(data);
        // The plate has no part in this: showing and giving need the picture and the slot.
        const bool given = c.picture && c.slot;
        const std::vector<std::string> expected =
            given ? std::vector<std::string>{"PlimboItemOpened1", "PlimboConsumableOpen1"}
                  : std::vector<std::string>{"PlimboConsumableOpen1"};
        EXPECT_EQ(posts.names(), expected);
        if (slot) {
            // The slot is cleared even if the picture is missing: it then ends with 0 children,
            // otherwise with just the new sprite.
            ASSERT_EQ(slot->getChildrenCount(), given ? 1u : 0u) << "what the slot held goes";
            if (given) {
                auto* shown = dynamic_cast<engine::Sprite*>(slot->getChildren().front());
                ASSERT_NE(shown, nullptr);
                // The texture is as wide as the inventory picture, 8, which shows that the picture
                // itself was drawn into it.
                EXPECT_EQ(shown->getTexture()->getPixelsWide(), 8);
                // A node drawn into a texture comes out upside down, and the flip turns it upright
                // again.
                EXPECT_TRUE(shown->isFlippedY());
                EXPECT_EQ(shown->getScaleX(), 0.5f);
                // The middle of the 40 by 20 slot.
                EXPECT_EQ(shown->getPosition(), engine::Vec2(20, 10));
            }
        }
        // Without the plate the item still flies; it only has nowhere to land.
        if (!c.plate) tutorial->_platePlaceholder = nullptr;
        const std::size_t flying = tutorial->_header->getChildrenCount();
        // The item was queued when the box was opened; this call lets it fly, adding one sprite to
        // the header if something was given and none otherwise.
        tutorial->onShowPlimboGiftReward();
        EXPECT_EQ(tutorial->_header->getChildrenCount(), flying + (given ? 1 : 0));
    }
}

TEST_F(NuzzlepodOndiTutorialViewControllerTest, TheLevelUpDialogNeedsItems) {
    writeStages({"food"});
    TestTutorial* tutorial = createTutorial();
    Recorder posts{"levelUp.items"};
    // An empty list must not open an empty dialog, so nothing is posted.
    tutorial->launchLevelUpDialog(engine::Array::create());
    EXPECT_TRUE(posts.posts().empty());
    engine::Array* items = engine::Array::create();
    items->addObject(engine::String::create("Sponge"));
    tutorial->launchLevelUpDialog(items);
    // Also proves that the empty list above left nothing behind: the one post belongs to the list
    // with the Sponge and names the layout to open.
    ASSERT_EQ(posts.posts().size(), 1u);
    EXPECT_EQ(posts.posts()[0].value("ccbi"), "ccb/CCBs/UI/dialogs/levelUp/levelUpInventory.ccbi");
}

}  // namespace
