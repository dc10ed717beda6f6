/*
 * Checks how the scene reacts to events it doesn't start itself: a timeline that ends, a tool node
 * that enters and a celebration that was asked for but refused. Room changes run through
 * moveToLocation and are followed by the rooms left in the background and the notifications
 * recorded. The other tests call the hooks directly or load small layers written on the spot. Time
 * moves on only through the step and wait helpers, so a check placed before them sees the change
 * half done.
 */
#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Label.h"
#include "nativeLayers/layers/Nuzzlepod/editions/test/OndiSceneTest.h"

namespace {

using namespace onditest;
using ::testing::Return;

// Gives the scene further rooms to move to. Their files are in place before the scene is shown,
// and the tests then start from the room it opens with.
class OndiHooksTest : public OndiSceneTest {
protected:
    void SetUp() override {
        OndiSceneTest::SetUp();
        for (const char* room : {"hairSalon", "diaper"}) {
            copySample(std::string("ccb/CCBs/Scenes/") + room + "Background.ccbi");
            copySample(std::string("ccb/CCBs/Scenes/") + room + "Foreground.ccbi");
        }
        // The celebration room of these tests leaves with a timeline too.
        writeAsset("ccb/CCBs/Scenes/celebrateBackground.ccbi",
                   subLayer("celebrate", node("KZNode", prop("oncelebrate.exit", "celebrateLeave")),
                            timeline("celebrateLeave", 0.4f)));
        scene = showOndi();
    }

    // Joins the names of the background's rooms in child order. Two names mean that a change is
    // under way, with the room being left in front.
    std::string backgroundRooms() {
        std::string rooms;
        for (engine::Node* child : scene->getOutlet("_background")->getChildren()) {
            rooms += (rooms.empty() ? "" : ",") +
                     dynamic_cast<CCBDynamicProperties*>(child)->getStringProperty("name");
        }
        return rooms;
    }

    Ondi* scene = nullptr;
};

TEST_F(OndiHooksTest, ARoomWithALeaveTimelineEndsTheChangeWhenItEnds) {
    scene->moveToLocation("hairSalon", false, true, true);
    settle();
    ASSERT_EQ(backgroundRooms(), "hairSalon");
    // Made after the first move has settled, so it holds the notifications of the second move
    // alone.
    Recorder recorder{"location.changeEnded", "locationChanged"};
    scene->moveToLocation("kitchen", false, true, true);
    // Two steps are enough to bring in the kitchen but not to end the salon's leave timeline.
    steps(2);
    // The salon stays while it plays its way out; touches stay off until then.
    EXPECT_EQ(backgroundRooms(), "hairSalon,kitchen");
    EXPECT_TRUE(scene->isAnimationRunning("hairSalonLeave"));
    EXPECT_TRUE(scene->isLocationChanging());
    wait(0.5);
    EXPECT_EQ(backgroundRooms(), "kitchen");
    EXPECT_FALSE(scene->isLocationChanging());
    // The order counts too: the change is reported as ended before the new location is announced.
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"location.changeEnded", "locationChanged"}));
}

TEST_F(OndiHooksTest, LeavingTheCelebrationEndsTheChangeWithoutLocationChanged) {
    scene->moveToLocation("celebrate", false, true, true);
    settle();
    Recorder recorder{"location.changeEnded", "locationChanged"};
    scene->moveToLocation("kitchen", false, true, true);
    // Long enough for the 0.4 s leave timeline, with time to spare for the change around it.
    wait(0.8);
    EXPECT_EQ(backgroundRooms(), "kitchen");
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"location.changeEnded"}));
}

// Feeds timeline names straight to the completion hook. The same name can mean different things:
// kitchenLeave ends the change when bound to kitchen.exit, but not when bound to kitchen.tools.
// The rows share one scene, so their order matters.
TEST_F(OndiHooksTest, TimelineEndsByNameAndBoundNotification) {
    struct Case {
        const char* name;
        const char* notification;
        bool changeEnded, diaperTimer, trayEntered;
    };
    const Case cases[] = {
        {"gardenLeave", "garden.exit", false, false, false},  // the garden is not loaded
        {"kitchenLeave", "kitchen.tools", false, false, false},
        {"diaperDone", "", false, true, false},
        {"trayEnter", "", false, false, true},
        {"trayExit", "", false, false, false},
        {"trayExitWithTarget", "", false, false, false},  // an exit without an enter
        {"kitchenLeave", "kitchen.exit", true, false, false},
    };
    // The scheduler finds a timer by this method and the scene together, so both calls below have
    // to use the same pair.
    auto done = &Ondi::diaperDone;
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    for (const Case& c : cases) {
        Recorder recorder{"location.changeEnded"};
        // A timer left by the diaperDone row would otherwise still count in the rows after it.
        scheduler->unschedule(done, scene);
        // Rows with an empty notification bind nothing and are judged by the timeline's name
        // alone.
        if (*c.notification) scene->setNotificationForAnimation(c.name, c.notification);
        scene->animationDidComplete(c.name);
        EXPECT_EQ(recorder.count("location.changeEnded"), c.changeEnded ? 1u : 0u) << c.name;
        EXPECT_EQ(scheduler->isScheduled(done, scene), c.diaperTimer) << c.name;
        // The tray state is read from the class and carries over between rows: trayEnter sets it,
        // trayExit clears it, and the second exit finds it already cleared.
        EXPECT_EQ(Ondi::isTrayEntered(), c.trayEntered) << c.name;
    }
    // The kitchen.exit row took the kitchen out, and no other room had been brought in.
    EXPECT_EQ(backgroundRooms(), "");
}

TEST_F(OndiHooksTest, ToolsEnteringAreRegisteredUnlessSkippedAndStoreButtonsPricedInTheMarket) {
    // Plain: a button marked for overlays that shows none stays out of the registry.
    const std::string plain =
        node("KZPressableNode", prop("toolId", "Plain") + "," + prop("initOverlays", "true") +
                                    R"(, {"name": "tag", "type": "int", "value": 1})");
    const std::string overlay = node("KZNode", prop("overlayId", "currency"));
    const std::string amount = node("KZLabelTTF", R"({"name": "tag", "type": "int", "value": 2})");
    // The extra text follows the last property directly, so it has to bring its own leading comma.
    // The label tagged 2 is where the amount is read below.
    auto button = [&overlay, &amount](const std::string& id, const std::string& extra) {
        return node("KZPressableNode", prop("toolId", id) + "," + prop("toolButtonId", id) + extra,
                    overlay + "," + amount);
    };
    writeAsset("ccb/test/hookTools.ccbi",
               subLayer("tools", button("Soap", "") + "," + button("Skipper", "," + flag("skip", true)) +
                                     "," + button("Pack", "," + prop("productId", "coins1")) + "," + plain));
    writeAsset("ccb/test/market.ccbi",
               subLayer("market", button("MarketPack", "," + prop("productId", "coins2"))));
    // The model gives the same answers for both packs, so a difference between them can only come
    // from the layer they are in.
    ON_CALL(model, getToolPrice(::testing::_, ::testing::_)).WillByDefault(Return(10));
    ON_CALL(model, getRemainingSkipTool(::testing::_)).WillByDefault(Return(1));
    ON_CALL(model, isInAppCurrencyProductExist(::testing::_)).WillByDefault(Return(true));
    ON_CALL(model, getInAppCurrencyValue(::testing::_)).WillByDefault(Return(1200));
    scene->tryLoadLayer(scene->getOutlet("_tools"), "ccb/test/hookTools.ccbi", 0, false, false);
    scene->tryLoadLayer(scene->getOutlet("_dialogs"), "ccb/test/market.ccbi", 0, false, false);
    steps(1);
    EXPECT_NE(scene->getRegisteredButton("Soap"), nullptr);
    EXPECT_EQ(scene->getRegisteredButton("Skipper"), nullptr);
    // The button is in the scene, so its absence from the registry isn't due to a failed load.
    ASSERT_NE(find(scene, "toolId", "Plain"), nullptr);
    EXPECT_EQ(scene->getRegisteredButton("Plain"), nullptr);
    engine::Node* pack = find(scene, "toolId", "Pack");
    engine::Node* marketPack = find(scene, "toolId", "MarketPack");
    ASSERT_NE(pack, nullptr);
    ASSERT_NE(marketPack, nullptr);
    auto amountOf = [](engine::Node* button) {
        return static_cast<engine::Label*>(button->getChildByTag(2))->getString();
    };
    // The value 1200 is shown with a thousands separator; the pack in the ordinary tools layer
    // keeps its empty label.
    EXPECT_EQ(amountOf(marketPack), "1,200");
    EXPECT_EQ(amountOf(pack), "");
}

TEST_F(OndiHooksTest, SpecialNodesWaitForTheMoveAndRetryARefusedCelebration) {
    // A non-empty answer refuses the move and names the reason; the empty one further down allows
    // it. The refused request stays pending in the scene.
    ON_CALL(model, shouldRefuseLocationChange("celebrate")).WillByDefault(Return("Energy"));
    post("moveToCelebrate");
    EXPECT_TRUE(scene->isMovingToCelebrate());
    ON_CALL(model, shouldRefuseLocationChange("celebrate")).WillByDefault(Return(""));
    scene->moveToLocation("bath", false, true, true);
    scene->updateSpecialNodes();  // the room still changes
    EXPECT_TRUE(scene->isMovingToCelebrate());
    settle();
    // With the bath reached, the same call now starts the pending move and clears the request.
    scene->updateSpecialNodes();
    EXPECT_FALSE(scene->isMovingToCelebrate());
    // The location is read only after this second change has settled too.
    settle();
    EXPECT_EQ(scene->getCurrentLocation(), "celebrate");
}

}  // namespace
