/*
 * Drives the garden plots of a pet scene through a full crop: seeding, watering, growth, harvest,
 * payout, plus the dialog and help animation around them. The mocked model has no state of its
 * own; it answers from the fixture's tool and plantedAt, which the scene changes through
 * plotVisited, activatePlot and clearPlot. Growth follows the scene clock, so wait() ripens a
 * rose. gardenScene() has to run before a test uses the node pointers, and PlotsHelper::reset()
 * before it reads recorded plot states.
 */
#include <ctime>
#include <filesystem>
#include <string>

#include "engine/nodes/Sprite.h"
#include "kzs/FileSystem.h"
#include "kzs/SystemTime.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZProgressBar.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/test/PetSceneTopicSupport.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/PlotsHelper.h"

namespace {

using scenetest::PetSceneTest;
using scenetest::TestEdition;
using scenetopics::nodeWith;
using ::testing::_;
using ::testing::Return;
using Recorder = KZS::testing::NotificationRecorder;

// Reaches m_plotsHelper without a cast: naming it through a derived class satisfies protected
// access, while the resulting member pointer still applies to a plain TestEdition. No ScenePlots
// object is needed.
struct ScenePlots : TestEdition {
    static PlotsHelper& of(TestEdition* scene) { return scene->*(&ScenePlots::m_plotsHelper); }
};

// A garden room of the test scene: one plot with a product holder (and a holder in use
// beside it), its ready and decayed draggable products and the coin collector. The model
// grows a rose in 100 s of the scene clock.
class NuzzlepodViewControllerGardenTest : public PetSceneTest {
protected:
    void SetUp() override {
        PetSceneTest::SetUp();
        for (const char* image :
             {"garden/rose1.png", "garden/rose100.png", "garden/roseDrag.png", "garden/roseDecay.png"}) {
            writePng(image, 8, 8);
        }
        KZS::UserDataCloudAdapter::instance()->put("GardenTutorialStatusPers", "tutorialPassed", false);
        KZS::UserDataCloudAdapter::instance()->put("SkipPlotTutorialStatusPers", "tutorialPassed", false);
        ON_CALL(model, isPlotAvailable(_)).WillByDefault(Return(true));
        // Lambdas rather than Return(stage()), which would freeze the answer at -2, the value
        // during set-up. This way the model follows later changes of tool, plantedAt and the
        // clock.
        ON_CALL(model, getPlotProgressStage("plot1")).WillByDefault([this](const std::string&) {
            return stage();
        });
        ON_CALL(model, getPlotRemainingTime("plot1")).WillByDefault([this](const std::string&) {
            return remaining();
        });
        ON_CALL(model, getToolInPlot("plot1")).WillByDefault([this](const std::string&) { return tool; });
        // Seeding leaves plantedAt at 0, so the stage goes from -2 to -1 and the rose waits for
        // activatePlot.
        ON_CALL(model, plotVisited("plot1", _))
            .WillByDefault([this](const std::string&, const std::string& seed) { tool = seed; });
        ON_CALL(model, activatePlot("plot1")).WillByDefault([this](const std::string&) {
            plantedAt = KZS::SystemTime::secondsSinceEpoch();
        });
        // Both fields go together. A plantedAt left behind would make the next seed start as
        // growing or ripe instead of unwatered.
        ON_CALL(model, clearPlot("plot1")).WillByDefault([this](const std::string&) {
            tool.clear();
            plantedAt = 0;
        });
        // Has to agree with the 100 in remaining(), which computes the countdown by itself.
        ON_CALL(model, getToolPlotTime("rose")).WillByDefault(Return(100));
        ON_CALL(model, getToolPlotOutComePrice("rose")).WillByDefault(Return(30));
        ON_CALL(model, getToolPlotOutComeCurrency("rose")).WillByDefault(Return("Coins"));
        ON_CALL(model, getToolInfluenceOnXp("rose", 1)).WillByDefault(Return(4));
    }

    // Seconds until ripe, held at 0 once the time is over: 50 s after planting gives 50, 101 s
    // gives max(0, -1) = 0. An unplanted plot also answers 0, so 0 alone does not mean ripe.
    int remaining() const {
        return plantedAt ? std::max<int>(
                               0, 100 - static_cast<int>(KZS::SystemTime::secondsSinceEpoch() - plantedAt))
                         : 0;
    }
    // Gives -2 without a seed, -1 for a dry seed, 1 while growing and 100 when ripe. The plantedAt
    // check has to precede remaining(), whose 0 for an unplanted plot would otherwise read as
    // ripe.
    int stage() const {
        if (tool.empty()) return -2;
        if (!plantedAt) return -1;
        return remaining() > 0 ? 1 : 100;
    }

    // The scene in its garden, with the garden's nodes in place.
    TestEdition* gardenScene() {
        TestEdition* scene = showScene();
        scene->moveToLocation("garden", false, true, false);
        engine::Node* view = scene->getView();
        plot = nodeWith(view, "plotId", "plot1");
        // Gets a valid picture name too, so a scene that chose the wrong holder would visibly fill
        // this one. It is added first and is therefore child 0 of the plot.
        nodeWith(plot, "Product", "inUse")
            ->setProperty("rose.1.Sprite", engine::String::create("garden/rose1.png"));
        holder = nodeWith(plot, "Product", "empty");
        holder->setProperty("rose.1.Sprite", engine::String::create("garden/rose1.png"));
        // The middle part of the key is the stage, so stage 100 picks this picture and stage 1 the
        // one above.
        holder->setProperty("rose.100.Sprite", engine::String::create("garden/rose100.png"));
        drag = nodeWith(scene->getOutlet("_foreground"), "DragProduct", "plot1");
        drag->setProperty("rose.drag.Sprite", engine::String::create("garden/roseDrag.png"));
        // A position away from the origin lets the harvest test tell that the node came back after
        // its flight.
        drag->setPosition(engine::Vec2(100, 100));
        thrown = nodeWith(scene->getOutlet("_foreground"), "ThrowProduct", "plot1");
        thrown->setProperty("rose.decay.drag.Sprite", engine::String::create("garden/roseDecay.png"));
        collector = nodeWith(scene->getOutlet("_background"), "toolId", "coinCollector");
        collector->setPosition(engine::Vec2(600, 900));
        return scene;
    }

    // The nodes start without children, so a child count is the number of pictures the scene has
    // put in.
    static std::size_t pictures(engine::Node* node) { return node->getChildrenCount(); }

    std::string tool;
    // Seconds on the scene clock; 0 means not watered yet.
    std::time_t plantedAt = 0;
    // Null until gardenScene() fills them. The fixture does not release these nodes.
    KZNode* plot = nullptr;
    KZNode* holder = nullptr;
    KZNode* drag = nullptr;
    KZNode* thrown = nullptr;
    KZNode* collector = nullptr;
};

// The same kind of node is ignored before the move and found after it. Three nodes then give two
// entries, because two of them share plot1.
TEST_F(NuzzlepodViewControllerGardenTest, PlotsAreFoundOnlyInTheGarden) {
    TestEdition* scene = showScene();
    nodeWith(scene->getView(), "plotId", "plot1");
    EXPECT_TRUE(scene->loadPlots().empty());
    scene->moveToLocation("garden", false, true, false);
    KZNode* later = nodeWith(scene->getView(), "plotId", "plot1");
    nodeWith(scene->getView(), "plotId", "plot2");
    const auto plots = scene->loadPlots();
    ASSERT_EQ(plots.size(), 2u);
    EXPECT_EQ(plots.at("plot1"), later) << "a later node of the same id wins";
}

TEST_F(NuzzlepodViewControllerGardenTest, ARoseGrowsOnTheSceneClockAndItsHarvestReachesTheCollector) {
    TestEdition* scene = gardenScene();
    PlotsHelper& garden = ScenePlots::of(scene);
    // The plot node was added after the move to the garden, so the helper is reset before its
    // record of plot1 is read.
    garden.reset();
    EXPECT_EQ(garden.getRecordedState("plot1"), PlotsHelper::vacant);

    engine::Dictionary* seed = engine::Dictionary::create();
    seed->setObject(plot, "targetNode");
    seed->setString("rose", "toolId");
    scenetopics::post("plotVisited", seed);
    EXPECT_EQ(garden.getRecordedState("plot1"), PlotsHelper::unWatered);
    // Watering sets plantedAt to the current clock, which turns stage -1 into 1 with 100 s left.
    scenetopics::post("plotActivate");
    EXPECT_EQ(garden.getRecordedState("plot1"), PlotsHelper::growing);
    ASSERT_EQ(pictures(holder), 1u);

    wait(50);
    EXPECT_EQ(garden.getRecordedState("plot1"), PlotsHelper::growing);
    EXPECT_EQ(pictures(drag), 0u);
    // 50 + 51 = 101 s since watering, one second past the growing time, so the stage is 100.
    wait(51);
    EXPECT_EQ(garden.getRecordedState("plot1"), PlotsHelper::ready);
    EXPECT_EQ(pictures(holder), 1u);
    EXPECT_EQ(pictures(drag), 1u) << "the ready rose can be dragged";
    EXPECT_TRUE(scene->isPlotDraggable(plot));

    Recorder flight{"showF.plot1", "hideF.plot1"};
    scene->autoAnimatePlot("plot1");
    EXPECT_TRUE(scene->getOutlet("_touchBlocker")->isVisible());
    wait(0.5);
    EXPECT_EQ(flight.names(), (std::vector<std::string>{"showF.plot1", "hideF.plot1"}));
    EXPECT_EQ(drag->getPosition(), engine::Vec2(100, 100)) << "the product node goes back home";
    EXPECT_FALSE(scene->getOutlet("_touchBlocker")->isVisible());
    // The 30 is the mocked outcome price. It waits in the accumulator while the plot is already
    // cleared for a new seed.
    EXPECT_EQ(garden.getAccumulator().at("Coins"), 30);
    EXPECT_EQ(garden.getRecordedState("plot1"), PlotsHelper::vacant);

    // Set after the flight on purpose: the 4 xp must come with the collector press, not with the
    // harvest.
    EXPECT_CALL(model, createAutoInfluence("xp", 4)).Times(1);
    scene->coinCollectorPressed(collector);
    EXPECT_EQ(garden.getAccumulator().at("Coins"), 0);
}

// Goes decayed, ready, decayed, reset, so each change has to remove the picture that the previous
// stage left on the other node.
TEST_F(NuzzlepodViewControllerGardenTest, AReadyStageShowsTheDraggableProductAndADecayedOneTheThrowable) {
    TestEdition* scene = gardenScene();
    scene->setAnimatedPlotState(plot, "rose", "1000", false);
    EXPECT_EQ(pictures(thrown), 1u);
    scene->setAnimatedPlotState(plot, "rose", "100", false);
    EXPECT_EQ(pictures(drag), 1u);
    EXPECT_EQ(pictures(thrown), 0u) << "the leftover decayed product is gone";
    EXPECT_EQ(pictures(holder), 1u);
    scene->setAnimatedPlotState(plot, "rose", "1000", false);
    EXPECT_EQ(pictures(drag), 0u);
    EXPECT_EQ(pictures(thrown), 1u);
    scene->setAnimatedPlotState(plot, "rose", "", true);
    EXPECT_EQ(pictures(holder), 0u) << "a reset clears the holder";
    EXPECT_EQ(pictures(plot->getChildren()[0]), 0u) << "the holder in use is never touched";
}

TEST_F(NuzzlepodViewControllerGardenTest, AHolderPictureIsLookedUpAsTheDraggedOnesAre) {
    TestEdition* scene = gardenScene();
    const std::filesystem::path outside =
        std::filesystem::path(KZS::FileSystem::getDocumentsDir()) / "outside.png";
    // The file really exists, so an empty holder is due to its path and not to a missing picture.
    std::ofstream(outside, std::ios::binary) << KZS::testing::pngHeader(8, 8);
    const std::string escaping =
        std::filesystem::relative(outside, std::filesystem::path(KZS::CMService::getResourcePath())).string();
    holder->setProperty("rose.5.Sprite", engine::String::create(escaping));
    scene->setAnimatedPlotState(plot, "rose", "5", false);
    EXPECT_EQ(pictures(holder), 0u) << "a name leaving the asset folder shows nothing";
    // An ordinary name afterwards shows that the refused one did not leave the holder unusable.
    scene->setAnimatedPlotState(plot, "rose", "1", false);
    ASSERT_EQ(pictures(holder), 1u);
    EXPECT_NE(dynamic_cast<engine::Sprite*>(holder->getChildren()[0]), nullptr);
}

TEST_F(NuzzlepodViewControllerGardenTest, TheBoostDialogFollowsItsPlotAndHidesTheVideoWhenTimeIsShort) {
    TestEdition* scene = gardenScene();
    engine::Node* dialog = scene->getOutlet("_boostDialog");
    ASSERT_TRUE(scene->checkIfBoostDialog());
    // The video is recognised by this property. The plain label beside it is the control that has
    // to stay visible.
    engine::Node* video = nodeWith(dialog, "onself.rvFinished", "true");
    engine::Node* label = nodeWith(dialog, "role", "label");
    plot->setPosition(engine::Vec2(210, 330));
    scene->setBoostDialog(plot);
    // Dialog and plot may hang under different parents, so their positions are compared in world
    // space.
    EXPECT_EQ(dialog->getParent()->convertToWorldSpace(dialog->getPosition()),
              plot->getParent()->convertToWorldSpace(plot->getPosition()));
    auto* bar = dynamic_cast<KZProgressBar*>(scene->getOutlet("_plotProgress"));
    scene->setBoostProgressBar(50, false);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 50);
    EXPECT_TRUE(video->isVisible());
    scene->setBoostProgressBar(95, true);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 95);
    EXPECT_FALSE(video->isVisible());
    EXPECT_TRUE(label->isVisible());
}

TEST_F(NuzzlepodViewControllerGardenTest, AGardenHintAlreadyRunningIsLeftAsItIs) {
    TestEdition* scene = gardenScene();
    scene->runGardenTutorialAnimation("danceMove");
    EXPECT_EQ(scene->getCurrentHelpAnimation(), "danceMove");
    EXPECT_TRUE(scene->isAnimationRunning("danceMove"));
    // Started directly, so it is running without being the remembered help animation. The hint
    // call must then change nothing.
    scene->runAnimation("celebrate", nullptr, false);
    scene->runGardenTutorialAnimation("celebrate");
    EXPECT_EQ(scene->getCurrentHelpAnimation(), "danceMove") << "not even the remembered name changes";
}

TEST_F(NuzzlepodViewControllerGardenTest, SeedsFromTheCollectorGoToTheEditionAndLeavingPaysWithoutAFlight) {
    TestEdition* scene = gardenScene();
    scene->createTools({{"roseSeed", 2}});
    ASSERT_EQ(scene->plotProducts.size(), 1u);
    EXPECT_EQ(scene->plotProducts[0].at("roseSeed"), 2);
    EXPECT_EQ(scene->getToolsById("coinCollector"), collector);

    tool = "rose";
    // Any small value but 0 works, since 0 means unwatered. The elapsed time far exceeds 100 s, so
    // the stage is 100 without a wait.
    plantedAt = 1;  // long ripe
    PlotsHelper& garden = ScenePlots::of(scene);
    garden.reset();
    scene->plotPressed(plot);  // a tap harvests a rose that cannot be dragged
    EXPECT_EQ(garden.getAccumulator().at("Coins"), 0) << "the rose is draggable, so the tap leaves it";
    // The drag node no longer names plot1, so the plot has no draggable product and the next tap
    // harvests it.
    drag->setProperty("DragProduct", engine::String::create("elsewhere"));
    scene->plotPressed(plot);
    EXPECT_EQ(garden.getAccumulator().at("Coins"), 30);
    EXPECT_CALL(model, increaseCurrency(30, "Coins")).Times(1);
    // Once increaseCurrency has an expectation, a call matching none of them fails the test, so a
    // payout of zero gems has to be allowed explicitly.
    EXPECT_CALL(model, increaseCurrency(0, "Gems")).Times(::testing::AnyNumber());
    scenetopics::post("garden.exit");
    EXPECT_EQ(garden.getAccumulator().at("Coins"), 0) << "paid on leaving the garden";
}

}  // namespace
