/*
 * Presses the help buttons of a running Ondi scene and checks which help timeline starts and
 * between which points the hand moves. SetUp writes a tools layer and a kitchen help layer as
 * assets, shows the scene and loads the tools into it. A test then sets what the mocked model
 * answers about spots, levels and needs, calls a handler and reads the outcome from the scene. The
 * tools and targets stand at different x positions, so one x value tells which node was chosen.
 */
#include <string>
#include <vector>

#include "kzs/UserDataCloudAdapter.h"
#include "nativeLayers/layers/Nuzzlepod/editions/test/OndiSceneTest.h"
#include "nodes/KZDynamicPositionNode.h"

namespace {

using namespace onditest;
using ::testing::Return;

// The kitchen holds the bathroom and clinic tools here: the help of a room is read by the
// current room's name, and the tool priority only looks at the tools loaded.
class OndiHelpTest : public OndiSceneTest {
protected:
    void SetUp() override {
        OndiSceneTest::SetUp();
        // The sponge serves two spots, the other tools one each. The bandage at x 900 is the tool
        // that the off-screen test relies on; the rest start further left.
        const std::string tools = tool("Sponge", "dirt,feet", 100) + "," + tool("WaterTap", "soap", 200) +
                                  "," + tool("Towel", "wet", 300) + "," +
                                  tool("Tweezers", "spike", 400, true) + "," + tool("Bandage", "cut", 900) +
                                  "," + target("dirt", 500) + "," + target("feet", 520) + "," +
                                  target("soap", 540) + "," + target("wet", 560) + "," +
                                  target("spike", 580) + "," + target("cut", 600);
        writeAsset("ccb/test/helpTools.ccbi", subLayer("tools", tools));
        // hand() finds the dynamic node by its place and not by a name, so it has to stay the
        // first child of this layer.
        writeAsset("ccb/CCBs/Scenes/kitchenHelp.ccbi",
                   subLayer("kitchen", node("KZDynamicPositionNode", ""),
                            timeline("bathroomHelp") + "," + timeline("clinicHelp") + "," +
                                timeline("KitchenHelpWipe") + "," + timeline("KitchenHelpWipe2") + "," +
                                timeline("KitchenHelpWipe3") + "," + timeline("KitchenHelpBottle") + "," +
                                timeline("KitchenHelpCategory") + "," + timeline("KitchenHelpTool1") + "," +
                                timeline("KitchenHelpTool2") + "," + timeline("PurchaseGroceries") + "," +
                                timeline("bathHelp") + "," + timeline("bathHelpTooYoung")));
        for (const char* spot : {"dirt", "feet", "soap", "wet", "spike", "cut"}) {
            // A spot that exists may still be inactive; dirty() decides which ones give a tool
            // work.
            ON_CALL(model, spotExists(spot)).WillByDefault(Return(true));
        }
        scene = showOndi();
        // A fatal failure in SetUp keeps googletest from running the test body, so the tests can
        // count on the tools being there.
        ASSERT_NE(scene->tryLoadLayer(scene->getOutlet("_tools"), "ccb/test/helpTools.ccbi", 0, false, false),
                  nullptr);
    }

    // The helpFinisher property is left out altogether for an ordinary tool instead of being
    // written as "no".
    static std::string tool(const std::string& id, const std::string& targets, float x,
                            bool finisher = false) {
        return node("KZPressableNode", prop("toolId", id) + "," + prop("toolTargetIds", targets) + "," +
                                           at(x, 100) + (finisher ? "," + prop("helpFinisher", "yes") : ""));
    }
    static std::string target(const std::string& id, float x) {
        return node("KZNode", prop("targetId", id) + "," + at(x, 600));
    }

    // Walks from the help outlet to the first child of its first layer. The result is null when
    // the outlet or either level of children is missing, or when that node is of another type.
    KZDynamicPositionNode* hand() {
        engine::Node* help = scene->getOndiOutlet("_help");
        if (!help || help->getChildren().empty() || help->getChildren()[0]->getChildren().empty())
            return nullptr;
        return dynamic_cast<KZDynamicPositionNode*>(help->getChildren()[0]->getChildren()[0]);
    }

    // Replaces the set of active spots. In gmock the latest matching ON_CALL wins, so the six
    // spots are first switched off and the listed ones then switched on; an empty list leaves
    // nothing to do.
    void dirty(const std::vector<const char*>& spots) {
        for (const char* spot : {"dirt", "feet", "soap", "wet", "spike", "cut"}) {
            ON_CALL(model, isSpotActive(spot)).WillByDefault(Return(false));
        }
        for (const char* spot : spots) ON_CALL(model, isSpotActive(spot)).WillByDefault(Return(true));
    }

    // The status lives in a shared adapter and not in the scene, so a change takes effect for a
    // scene that is already showing.
    static void tutorial(bool done) {
        KZS::UserDataCloudAdapter::instance()->put("BathroomTutorialStatus", done ? "passed" : "active",
                                                   true);
    }

    Ondi* scene = nullptr;
};

// The rows take away one job after another, so the hand moves on from tool to tool. It starts at
// the tool and ends at that tool's first active target. With no active spot the default help is
// asked for, except during the tutorial.
TEST_F(OndiHelpTest, TheBathroomHandPointsFromTheFirstToolWithWorkToDo) {
    struct Case {
        const char* name;
        std::vector<const char*> dirtySpots;
        bool tutorialDone;
        float fromX, toX;  // 0: no hand
        bool defaultHelp;
    };
    // In the first row the sponge lists dirt before feet, but dirt is inactive, so the hand ends
    // at 520 instead of 500. In the tutorial row no spot is active, and it falls back to the
    // sponge at 100 and its first target at 500.
    const Case cases[] = {
        {"sponge first", {"feet", "soap", "wet"}, true, 100, 520, false},
        {"then the tap", {"soap", "wet"}, true, 200, 540, false},
        {"then the towel", {"wet"}, true, 300, 560, false},
        {"nothing to do", {}, true, 0, 0, true},
        {"nothing to do in the tutorial", {}, false, 100, 500, false},
    };
    for (const Case& c : cases) {
        dirty(c.dirtySpots);
        tutorial(c.tutorialDone);
        // Made anew for each row, so that the count starts at zero.
        Recorder recorder{"DefaultHelpAnimation"};
        // The points of the previous row would otherwise remain: "nothing to do" would still read
        // 300 and 560 from the towel row.
        if (hand()) hand()->setWorldPoints({});
        scene->callMenuHandlerNamed("bathroomHelpPressed", nullptr);
        EXPECT_EQ(recorder.count("DefaultHelpAnimation"), c.defaultHelp ? 1u : 0u) << c.name;
        ASSERT_NE(hand(), nullptr) << c.name;
        EXPECT_EQ(hand()->getDynamicPoint(0).x, c.fromX) << c.name;
        EXPECT_EQ(hand()->getDynamicPoint(1).x, c.toX) << c.name;
        // A start at 0 stands for a row without a hand, so the same number also tells whether the
        // timeline should run.
        EXPECT_EQ(scene->isAnimationRunning("bathroomHelp"), c.fromX > 0) << c.name;
        // Without this the next row could find the timeline still running from this one.
        scene->stopAnimationIfRunning("bathroomHelp");
    }
}

// Each run of the bathroom help during the tutorial observes the tools' put-back; a second
// run must not make one put-back show the help twice.
TEST_F(OndiHelpTest, APutBackToolShowsTheBathroomHelpOnceHoweverOftenItRan) {
    dirty({"dirt"});
    tutorial(false);
    // Three runs under the tutorial: if each added an observer of its own, one put-back would be
    // answered three times.
    for (int i = 0; i < 3; ++i) scene->runBathRoomHelpAnimation(0);
    scene->stopAnimationIfRunning("bathroomHelp");
    Recorder recorder{"DefaultHelpAnimation"};
    // With no dirty spot and the tutorial over, a help run would post DefaultHelpAnimation, so a
    // count of 0 shows that the put-back started none.
    dirty({});
    tutorial(true);
    // With the tutorial over a put-back shows nothing; during it one help run follows.
    post("Sponge.backInPlace");
    EXPECT_EQ(recorder.count("DefaultHelpAnimation"), 0u);
    tutorial(false);
    // One put-back, one help run: the run finds no tool and points from the sponge.
    hand()->setWorldPoints({});
    // Another tool than the sponge above: the put-back is observed for more than the tool that was
    // pointed at.
    post("Towel.backInPlace");
    EXPECT_EQ(hand()->getDynamicPoint(0).x, 100);
    EXPECT_EQ(scene->getCurrentHelpAnimation(), "bathroomHelp");
}

// Both the tweezers and the bandage have work. The tweezers at 400 are picked and carry
// helpFinisher, so the first press shows the hand and also sets the finished flag.
TEST_F(OndiHelpTest, AHelpFinisherToolSilencesTheClinicHandUntilTheNextRoom) {
    dirty({"spike", "cut"});
    scene->callMenuHandlerNamed("clinicHelpPressed", nullptr);
    EXPECT_EQ(hand()->getDynamicPoint(0).x, 400);
    EXPECT_TRUE(scene->isToolHelpFinished());
    // Cleared so that the 0 read after the second press proves that no new points were set.
    hand()->setWorldPoints({});
    Recorder recorder{"DefaultHelpAnimation"};
    scene->callMenuHandlerNamed("clinicHelpPressed", nullptr);
    EXPECT_EQ(hand()->getDynamicPoint(0).x, 0);
    // A finished tool help is silent: it doesn't fall back to the default help either.
    EXPECT_TRUE(recorder.names().empty());
    // The flag holds for one room's visit, and the move to another room resets it.
    scene->moveToLocation("bath", false, true, true);
    settle();
    EXPECT_FALSE(scene->isToolHelpFinished());
}

TEST_F(OndiHelpTest, AToolOffScreenShiftsTheButtonsAndTheHelpRetriesASecondLater) {
    // Only the bandage has work, and it stands at 900, off the screen. The press therefore shifts
    // the buttons first and leaves the clinic help for the retry.
    dirty({"cut"});
    scene->callMenuHandlerNamed("clinicHelpPressed", nullptr);
    EXPECT_FALSE(scene->areToolButtonsInPlace());
    EXPECT_TRUE(scene->isAnimationRunning("toolButtonsShift"));
    EXPECT_FALSE(scene->isAnimationRunning("clinicHelp"));
    // The shifted bandage comes on screen by the time the retry runs.
    engine::Node* bandage = KZLayer::getChildByProperty(scene->getOutlet("_tools"), "toolId", "Bandage");
    // The test moves the node itself; the 700 read below shows that the retry takes the tool's
    // position anew and doesn't reuse the 900.
    bandage->setPosition(engine::Vec2(700, 100));
    wait(1.0);
    EXPECT_TRUE(scene->isAnimationRunning("clinicHelp"));
    EXPECT_EQ(hand()->getDynamicPoint(0).x, 700);
    // Shifted buttons with the tool off to the left shift back first.
    bandage->setPosition(engine::Vec2(-50, 100));
    scene->callMenuHandlerNamed("clinicHelpPressed", nullptr);
    EXPECT_TRUE(scene->areToolButtonsInPlace());
    EXPECT_TRUE(scene->isAnimationRunning("toolButtonsShiftBack"));
}

// A dirty mouth comes first, and the visual state picks the wipe timeline. With a clean mouth,
// level 2 is under the 3 required for Veg and gets the bottle up to a hunger value of 95. Level 5
// gets the category or slider hint at 94 and nothing at 95.
TEST_F(OndiHelpTest, KitchenHelpPicksWipeBottleCategoryOrTheSliderHint) {
    struct Case {
        const char* name;
        int mouthDirt, visualState, level, hunger;
        bool categoryOpen;
        std::string expected;  // empty: nothing runs
    };
    ON_CALL(model, getCategoryRequiredLevel("Veg")).WillByDefault(Return(3));
    const Case cases[] = {
        {"dirty mouth, small", 1, 3, 5, 50, false, "KitchenHelpWipe"},
        {"dirty mouth, state 4", 2, 4, 5, 50, false, "KitchenHelpWipe3"},
        {"dirty mouth, older", 1, 5, 5, 50, false, "KitchenHelpWipe2"},
        {"young and hungry", 0, 1, 2, 95, false, "KitchenHelpBottle"},
        {"young and full", 0, 1, 2, 96, false, ""},
        {"hungry, category open", 0, 5, 5, 94, true, "KitchenHelpCategory"},
        {"hungry, no table slot", 0, 5, 5, 94, false, "PurchaseGroceries"},
        {"almost full", 0, 5, 5, 95, false, ""},
    };
    // The table's timelines are stopped before each row and checked after it, so a row also fails
    // when a second timeline runs beside the expected one.
    const char* const all[] = {"KitchenHelpWipe",   "KitchenHelpWipe2",    "KitchenHelpWipe3",
                               "KitchenHelpBottle", "KitchenHelpCategory", "PurchaseGroceries"};
    for (const Case& c : cases) {
        for (const char* name : all) scene->stopAnimationIfRunning(name);
        ON_CALL(model, getSpotLevel("MouthDirt")).WillByDefault(Return(c.mouthDirt));
        ON_CALL(model, getVisualState()).WillByDefault(Return(c.visualState));
        ON_CALL(model, getCurrentLevel()).WillByDefault(Return(c.level));
        ON_CALL(model, getNeedValueInPercents("Hunger")).WillByDefault(Return(c.hunger));
        // Calls the panel only when its state differs from the row's; an empty name closes the
        // open category.
        if (c.categoryOpen != !scene->getCurrentCategory().empty())
            scene->showCategoryPanel(c.categoryOpen ? "Food" : "");
        scene->callMenuHandlerNamed("kitchenHelpPressed", nullptr);
        for (const char* name : all)
            EXPECT_EQ(scene->isAnimationRunning(name), c.expected == name) << c.name << " " << name;
    }
}

TEST_F(OndiHelpTest, TheSliderHintNamesTheInnerSlotWithAFoodForTheTable) {
    ON_CALL(model, getNeedValueInPercents("Hunger")).WillByDefault(Return(10));
    ON_CALL(model, getCategoryRequiredLevel("Veg")).WillByDefault(Return(1));
    struct Case {
        int tableSlot;  // by x order, 0 to 3; -1 none
        std::string expected;
    };
    // Slots count from the left. The outer ones, 0 and 3, get the general hint, while 1 and 2 have
    // a timeline of their own.
    for (const Case& c : {Case{0, "PurchaseGroceries"}, Case{3, "PurchaseGroceries"},
                          Case{2, "KitchenHelpTool2"}, Case{1, "KitchenHelpTool1"}}) {
        std::string slots;
        // The slots are deliberately out of x order, so counting children would give a wrong
        // answer: slot 2 from the left, at x 300, is the first child.
        const float xs[] = {300, 100, 400, 200};  // slot order by x: 1, 3, 0, 2
        for (int i = 0; i < 4; ++i) {
            const int order = xs[i] == 100 ? 0 : xs[i] == 200 ? 1 : xs[i] == 300 ? 2 : 3;
            // One slot at most gets a food that locks to the kitchen table; the others stay
            // without a child.
            const std::string food =
                order == c.tableSlot ? node("KZNode", prop("groupMoveLock", "KitchenTable")) : "";
            slots +=
                (i ? "," : "") + node("KZNode", prop("toolDynamicOrder", "1") + "," + at(xs[i], 0), food);
        }
        writeAsset("ccb/test/slider.ccbi", subLayer("slider", node("KZSubLayer", prop("name", "toolSlider"),
                                                                   slots, member("_toolSlider"))));
        KZLayer* layer = scene->tryLoadLayer(scene->getView(), "ccb/test/slider.ccbi", 0, false, false);
        ASSERT_NE(layer, nullptr);
        ASSERT_NE(scene->getToolSlider(), nullptr);
        scene->showToolSliderHint();
        EXPECT_TRUE(scene->isAnimationRunning(c.expected)) << c.tableSlot;
        scene->stopAnimationIfRunning(c.expected);
        // Each pass rewrites the same asset and loads it again, so the old slider has to go before
        // the next one comes.
        scene->unloadLayer(layer);
    }
}

TEST_F(OndiHelpTest, RoomsWithoutHelpDoNothingAndTheBathHelpRepeats) {
    const std::string before = scene->getCurrentHelpAnimation();
    for (const char* handler : {"restroomHelpPressed", "sinkSmallHelpPressed", "danceroomHelpPressed"}) {
        // The handlers are found and called, which sets a room without help apart from a misspelt
        // handler name.
        EXPECT_TRUE(scene->callMenuHandlerNamed(handler, nullptr));
    }
    EXPECT_EQ(scene->getCurrentHelpAnimation(), before);
    // Too young for the bath help at level 2; its end brings it back 4 s later.
    scene->runBathHelpAnimation(0);
    EXPECT_EQ(scene->getCurrentHelpAnimation(), "bathHelpTooYoung");
    // The level rises while the help waits to repeat. The name stays until the next run, which
    // reads the level again and picks bathHelp.
    ON_CALL(model, getCurrentLevel()).WillByDefault(Return(6));
    // The timeline has to end before the 4 s begin, so the repeat falls between 4.3 and 4.7 s
    // after the start.
    wait(4.3);
    EXPECT_EQ(scene->getCurrentHelpAnimation(), "bathHelpTooYoung");
    wait(0.4);
    EXPECT_EQ(scene->getCurrentHelpAnimation(), "bathHelp");
}

}  // namespace
