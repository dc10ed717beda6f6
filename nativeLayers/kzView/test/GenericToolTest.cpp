/*
 * Checks the behaviour basic tools have in common: when a touch may start a drag, which
 * notifications an event fans out into, and which point counts as home. The tools are built by
 * tool() with the properties under test and added to a running view. The drag tests go through
 * touches, whereas the notification tests call postNotifications() directly and compare the
 * recorded names in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kzs/testing/NotificationRecorder.h"
#include "nativeLayers/kzView/KZBasicToolNode.h"
#include "nativeLayers/kzView/KZBasicToolSprite.h"
#include "nativeLayers/kzView/test/ToolTest.h"

namespace {

using KZS::testing::NotificationRecorder;
using Names = std::vector<std::string>;

// Tools made in code on an empty view, 100 x 100 each.
class GenericTool : public tooltest::ToolTest {
protected:
    void SetUp() override {
        tooltest::ToolTest::SetUp();
        view = run(KZLayer::create());
    }

    // Target and exclusive-drag id are the same for every tool made here, so tools differ by what
    // the caller passes. An empty groupLock leaves that property unset.
    Nuzzlepod::KZBasicToolNode* tool(const std::string& toolId, float x, bool exclusive = false,
                                     const std::string& groupLock = "") {
        Nuzzlepod::KZBasicToolNode* made = Nuzzlepod::KZBasicToolNode::create();
        made->setProperty("toolId", engine::String::create(toolId));
        made->setProperty("toolTargetIds", engine::String::create("mouth"));
        made->setProperty("exclusiveDragToolId", engine::String::create("spoons"));
        if (exclusive) made->setProperty("isExclusiveDrag", true);
        if (!groupLock.empty()) made->setProperty("groupMoveLock", engine::String::create(groupLock));
        made->setContentSize(engine::Size(100, 100));
        made->setPosition(x, 100);
        view->addChild(made);
        steps(1);
        return made;
    }
    // Tells whether a touch on the node starts a drag, and ends the touch before returning so that
    // one call does not hold up the next.
    bool takes(engine::Node* node) {
        touchDownOn(node);
        const bool taken = controller->isAnyToolBeingDragged();
        release();
        return taken;
    }

    KZLayer* view = nullptr;
};

TEST_F(GenericTool, ExclusiveToolsSharingAnIdAreDraggedOneAtATime) {
    auto* first = tool("Milk", 0, true);
    auto* second = tool("Milk", 200, true);
    auto* plain = tool("Milk", 400);
    touchDownOn(first);
    ASSERT_TRUE(first->isLocked());
    // A second touch while the first tool is still held. touchBegan() is called directly so that
    // its answer can be read, and touch info takes UI coordinates, hence the conversion of the
    // centre.
    engine::Touch* other = engine::Touch::create();
    const engine::Vec2 where = engine::Director::getInstance()->convertToUI(centreOf(second));
    other->setTouchInfo(2, where.x, where.y);
    EXPECT_FALSE(second->touchBegan(other, nullptr)) << "its exclusive-drag id is locked";
    const engine::Vec2 at = engine::Director::getInstance()->convertToUI(centreOf(plain));
    other->setTouchInfo(3, at.x, at.y);
    EXPECT_TRUE(plain->touchBegan(other, nullptr)) << "a tool that is not exclusive is still taken";
    release();
}

TEST_F(GenericTool, OnlyAGroupLockOfExactlyOneBlocks) {
    auto* milk = tool("Milk", 0, false, "kitchenTools");
    // Half is the telling row: a lock treated as a plain flag would refuse the tool at 0.5 too.
    const struct {
        float value;
        bool taken;
    } rows[] = {{0.0f, true}, {0.5f, true}, {1.0f, false}};
    for (const auto& row : rows) {
        KZS::CVarsContainer::instance()->set("kitchenTools", row.value);
        EXPECT_EQ(takes(milk), row.taken) << row.value;
        steps(3);
    }
}

TEST_F(GenericTool, EventsCarryCategoryCopiesAndAnalyticsButIdleLogsNothing) {
    NotificationRecorder recorder{"Drinks.toolpickedup", "logAnalyticsEvent", "Drinks.idle"};
    auto* milk = tool("Milk", 0);
    // Drops whatever was posted while the tool was put on stage, which leaves the two calls below
    // alone.
    recorder.clear();
    milk->postNotifications("toolpickedup");
    milk->postNotifications("idle");
    EXPECT_EQ(recorder.names(), (Names{"Drinks.toolpickedup", "logAnalyticsEvent", "Drinks.idle"}));
    // Index 1 is the analytics post, between the category copies of the two events.
    EXPECT_EQ(recorder.posts()[1].value("eventName"), "toolpickedup");
    EXPECT_EQ(recorder.posts()[1].value("Tool_ID"), "Milk");
    EXPECT_EQ(recorder.posts()[1].value("Tool_Location"), "kitchen");
}

// The model is asked only about tools it knows: an unknown id has no category and no room.
TEST_F(GenericTool, AnUnknownToolHasNoCategoryAndNoLocation) {
    NotificationRecorder recorder{"logAnalyticsEvent", "Nothing.toolpickedup", "tool.toolpickedup"};
    auto* unknown = tool("Nothing", 0);
    recorder.clear();
    unknown->postNotifications("toolpickedup");
    EXPECT_EQ(recorder.names(), (Names{"Nothing.toolpickedup", "tool.toolpickedup", "logAnalyticsEvent"}));
    EXPECT_EQ(recorder.posts()[2].value("Tool_Location"), "");
}

TEST_F(GenericTool, AToolWithoutIdPostsTheFanOutOnly) {
    NotificationRecorder recorder{"logAnalyticsEvent", "tool.toolpickedup"};
    auto* nameless = tool("", 0);
    recorder.clear();
    nameless->postNotifications("toolpickedup");
    EXPECT_EQ(recorder.names(), Names{"tool.toolpickedup"});
}

TEST_F(GenericTool, TheHomePositionIsFixedAtTheFirstTouchOrQueryUntilReset) {
    auto* milk = tool("Milk", 0);
    EXPECT_EQ(milk->getDynamicPoint(0), engine::Vec2(0, 100));
    // The first query fixed the home at (0, 100), so moving the node to (50, 50) does not change
    // the answer. After the reset, the touch fixes it anew at the current place.
    milk->setPosition(50, 50);
    EXPECT_EQ(milk->getDynamicPoint(0), engine::Vec2(0, 100));
    milk->resetBasePosition();
    touchDownOn(milk);
    EXPECT_EQ(milk->getDynamicPoint(0), engine::Vec2(50, 50));
    release();
}

}  // namespace
