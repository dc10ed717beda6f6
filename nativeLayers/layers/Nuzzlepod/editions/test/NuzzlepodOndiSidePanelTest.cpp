/*
 * Follows the side panel through opening, switching and closing, both from its tab and from
 * category buttons. SetUp replaces the sample's categories with a configuration node and three
 * category nodes, and the tests then press, post notifications and let the slide timelines run.
 * Most outcomes depend on when something happens: a press during a slide is treated differently
 * from one after it, and the delays are checked shortly before and after they run out.
 */
#include <string>
#include <vector>

#include "nativeLayers/layers/Nuzzlepod/editions/test/OndiSceneTest.h"

namespace {

using namespace onditest;
using ::testing::Return;

class OndiSidePanelTest : public OndiSceneTest {
protected:
    void SetUp() override {
        OndiSceneTest::SetUp();
        // The keys begin with the room's name, and there are some for the kitchen alone: it opens
        // Food after 2 s and closes it after 3 s.
        const std::string config = node(
            "KZNode",
            prop("name", "gldNode") + "," + prop("kitchencategory", "Food") + "," +
                flag("kitchenAutoOpen", true) + "," + number("kitchenAutoOpenDelay", "float", "2.0") + "," +
                flag("kitchenAutoClose", true) + "," + number("kitchenAutoCloseDelay", "float", "3.0"));
        // Food and Hats each hold an item; Empty has none, which the first test uses.
        const std::string categories =
            category("Food") + "," + category("Hats") + "," + node("KZNode", prop("categoryId", "Empty"));
        writeAsset("ccb/test/categories.ccbi", subLayer("categories", config + "," + categories));
        // The panelFile property marks which file a panel came from, so a test can tell this
        // general one from one made for a visual state.
        writeAsset("ccb/CCBs/UI/UI_kitchenSidePanel.ccbi",
                   subLayer("kitchen", node("KZNode", prop("panelFile", "generic"))));
        ON_CALL(model, getCurrentLevel()).WillByDefault(Return(4));
        scene = showOndi();
        scene->getOndiOutlet("_categories")->removeAllChildren();  // the sample's own configuration
        ASSERT_NE(scene->tryLoadLayer(scene->getOndiOutlet("_categories"), "ccb/test/categories.ccbi", 0,
                                      false, false),
                  nullptr);
    }

    static std::string category(const std::string& id) {
        return node("KZNode", prop("categoryId", id), node("KZNode", prop("onSidePanelShow", "")));
    }

    engine::Node* categoryNode(const std::string& id) {
        return KZLayer::getChildByProperty(scene->getOndiOutlet("_categories"), "categoryId", id);
    }

    // The panel's slide timelines run to their ends.
    static void slide() { wait(0.4); }

    Ondi* scene = nullptr;
};

TEST_F(OndiSidePanelTest, TheTabOpensTheRoomsCategoryAndItClosesByItself) {
    Recorder recorder{"categoryFood.press", "SidePanelShow", "category.deselect"};
    scene->callMenuHandlerNamed("genericSidePanelTabPressed", nullptr);
    EXPECT_TRUE(categoryNode("Food")->isVisible());
    EXPECT_FALSE(categoryNode("Hats")->isVisible());
    EXPECT_TRUE(categoryNode("Empty")->isVisible());  // a category node without items is left alone
    EXPECT_TRUE(scene->isAnimationRunning("leftPanelEnter"));
    EXPECT_EQ(scene->getCurrentCategory(), "") << "the tab opens no category of its own";
    ASSERT_EQ(recorder.names(), (std::vector<std::string>{"categoryFood.press", "SidePanelShow"}));
    // The second notification carries the level set in SetUp, as text.
    EXPECT_EQ(recorder.posts()[1].value("currentLevel"), "4");
    slide();
    EXPECT_TRUE(scene->isSidePanelOpen());
    // With the 0.4 s slide this makes 3.1 s since the press, just past the 3 s auto-close.
    wait(2.7);
    EXPECT_EQ(recorder.count("category.deselect"), 1u);
    EXPECT_TRUE(scene->isAnimationRunning("leftPanelExit"));
    EXPECT_FALSE(scene->isSidePanelOpen());
}

// No category is open behind the tab's panel, so closing the category leaves the panel alone.
TEST_F(OndiSidePanelTest, APanelOpenedByTheTabIsNoCategoryToClose) {
    scene->genericSidePanelTabPressed(nullptr);
    slide();
    Recorder recorder{"category.deselect", "closeSidePanel"};
    // The recorder also listens for closeSidePanel, so an indirect way of closing would show up as
    // well.
    scene->closeCategory();
    EXPECT_TRUE(recorder.names().empty());
    EXPECT_TRUE(scene->isSidePanelOpen());
}

TEST_F(OndiSidePanelTest, ARoomWithoutItsCategoryMakesTheTabDoNothing) {
    // The configuration has no category for the bath, so the tab finds nothing to open.
    scene->moveToLocation("bath", false, true, true);
    settle();
    Recorder recorder{"categoryFood.press"};
    scene->genericSidePanelTabPressed(nullptr);
    EXPECT_TRUE(recorder.names().empty());
    EXPECT_FALSE(scene->isAnimationRunning("leftPanelEnter"));
}

TEST_F(OndiSidePanelTest, ATouchInsideRestartsTheAutoCloseAndOneOutsideClosesAtOnce) {
    scene->genericSidePanelTabPressed(nullptr);
    // Still sliding in: a touch outside waits.
    post("genericSidePanel.Layer.Out.pressed");
    EXPECT_TRUE(scene->isAnimationRunning("leftPanelEnter"));
    slide();
    wait(1.6);  // 2 s after opening
    post("genericSidePanel.Layer.pressed");
    // The panel opened at 0 s and was touched at 2 s, so this ends at 4.9 s. The first deadline of
    // 3 s has passed without closing it; the new one is 5 s, which the next wait crosses.
    wait(2.9);
    EXPECT_TRUE(scene->isSidePanelOpen());
    wait(0.2);
    EXPECT_FALSE(scene->isSidePanelOpen());
    scene->genericSidePanelTabPressed(nullptr);
    slide();
    post("genericSidePanel.Layer.Out.pressed");
    EXPECT_FALSE(scene->isSidePanelOpen());
    EXPECT_TRUE(scene->isAnimationRunning("leftPanelExit"));
}

// A switch takes two slides: the old category stays current until the panel is out, and then the
// new one comes in. Closing clears the current category at once.
TEST_F(OndiSidePanelTest, CategoryButtonsOpenSwitchAndClose) {
    struct Step {
        const char* pressed;
        std::string currentAtOnce, currentAfterSlide;
    };
    const Step steps[] = {
        {"Hats", "Hats", "Hats"},
        {"Food", "Hats", "Food"},  // out with the hats, in with the food
        {"Food", "", ""},          // the open category closes
        {"Food", "Food", "Food"},
    };
    for (const Step& step : steps) {
        scene->categoryPressed(step.pressed);
        EXPECT_EQ(scene->getCurrentCategory(), step.currentAtOnce) << step.pressed;
        slide();
        // The second slide is for the switch, which has to go out and come in again.
        slide();
        EXPECT_EQ(scene->getCurrentCategory(), step.currentAfterSlide) << step.pressed;
        // Closing doesn't change which items are shown, so Food is still visible after the row
        // that ends with no category.
        EXPECT_EQ(categoryNode("Food")->isVisible(), step.currentAfterSlide != "Hats") << step.pressed;
    }
    // Pressed while the panel slides: ignored.
    scene->categoryPressed("Hats");
    scene->categoryPressed("Food");
    EXPECT_EQ(scene->getPendingCategory(), "Hats");
}

TEST_F(OndiSidePanelTest, ClosingWaitsWhileThePetDrinks) {
    scene->categoryPressed("Hats");
    slide();
    scene->runAnimation("drinking", nullptr, false);
    post("closeSidePanel");
    EXPECT_EQ(scene->getCurrentCategory(), "Hats");
    // Lets the drinking timeline end; the same notification then closes the category.
    wait(0.6);
    post("closeSidePanel");
    EXPECT_EQ(scene->getCurrentCategory(), "");
}

TEST_F(OndiSidePanelTest, APanelForTheVisualStateIsPreferredAndReloadedOnAChange) {
    // The 0 at the end of the file name is the visual state the panel is meant for.
    writeAsset("ccb/CCBs/UI/UI_kitchenSidePanel0.ccbi",
               subLayer("kitchen", node("KZNode", prop("panelFile", "state0"))));
    scene->categoryPressed("Hats");
    engine::Node* panel = scene->getOutlet("_sidePanel");
    // One child means that the panel for the state replaces the general one and isn't added to it.
    ASSERT_EQ(panel->getChildrenCount(), 1u);
    EXPECT_NE(KZLayer::getChildByProperty(panel, "panelFile", "state0"), nullptr);
    slide();
    // A new look closes the category, reloads the panel and opens the category again.
    removeAsset("ccb/CCBs/UI/UI_kitchenSidePanel0.ccbi");
    scene->changeVisualState(0);
    EXPECT_TRUE(scene->isSidePanelReloadPending());
    EXPECT_EQ(scene->getPendingCategory(), "Hats");
    // One slide takes the panel out; the reload and the reopening follow as soon as it ends.
    slide();
    EXPECT_FALSE(scene->isSidePanelReloadPending());
    EXPECT_EQ(scene->getCurrentCategory(), "Hats");
    EXPECT_NE(KZLayer::getChildByProperty(panel, "panelFile", "generic"), nullptr);
}

TEST_F(OndiSidePanelTest, ALoadedPanelOpensAfterItsDelay) {
    Recorder recorder{"categoryFood.press"};
    // Calls the load hook directly, so the 2 s delay counts from here: nothing at 1.9 s, open by
    // 2.1 s.
    scene->genericSidePanelLayerLoaded(nullptr);
    wait(1.9);
    EXPECT_TRUE(recorder.names().empty());
    wait(0.2);
    EXPECT_EQ(recorder.count("categoryFood.press"), 1u);
    EXPECT_TRUE(scene->isAnimationRunning("leftPanelEnter"));
}

}  // namespace
