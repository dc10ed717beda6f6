/*
 * Checks how a group fills its child slots from a notification: with items taken out of an
 * inventory layout, numbered fillers, cloned template cells in a scroll view, or images on
 * sprites. The main fixture loads a sample layout with two groups, closet and shelf, and posts
 * payloads that name the wanted items. Placement happens over time, so tests step the clock before
 * they look into the slots. Other tests cover what a group holds and must give back: loaded
 * timelines, a running inventory and an overlay for each cell.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Texture2D.h"
#include "engine/ui/ScrollView.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZCCBAnimationManager.h"
#include "nodes/KZNode.h"
#include "nodes/KZSpriteGroup.h"
#include "nodes/test/NodeKitTest.h"

namespace {

using KZS::testing::NotificationRecorder;
using Names = std::vector<std::string>;

// Helpers build the payloads and look into the slots by the name property; closet and shelf belong
// to the view and are found anew for each test.
class SpriteGroupTest : public nodetest::NodeKitTest {
protected:
    void SetUp() override {
        nodetest::NodeKitTest::SetUp();
        useSampleAssets();
        ASSERT_TRUE(controller->initWithCcbNamed("ccb/SpriteGroupSample.ccbi"));
        view = show(controller->getView());
        closet = group("closet");
        shelf = group("shelf");
    }

    KZSpriteGroup* group(const std::string& name) {
        // Null both when the name is not found and when the node found is of another type.
        return dynamic_cast<KZSpriteGroup*>(KZLayer::getChildByProperty(view, "name", name));
    }

    // Posts an inventory notification listing the items by name.
    static void post(const std::string& name, const Names& items, const std::string& filler = "",
                     const std::string& ccbi = "") {
        engine::Array* list = engine::Array::create();
        for (const std::string& item : items) {
            // The payload lists the items as dictionaries with a "name" key, not as bare strings.
            engine::Dictionary* entry = engine::Dictionary::create();
            entry->setString(item, "name");
            list->addObject(entry);
        }
        KZS::NotificationData data;
        data.dictionary = engine::Dictionary::create();
        data.dictionary->setObject(list, "items");
        // An empty argument leaves its key out of the payload, so the group sees no filler at all
        // rather than one without a name.
        if (!filler.empty()) data.dictionary->setString(filler, "filler");
        if (!ccbi.empty()) data.dictionary->setString(ccbi, "ccbi");
        KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, nullptr);
    }

    // The name of what each slot of the group holds, in slot order ("" for an empty slot).
    Names placed(KZSpriteGroup* group) {
        Names names;
        for (engine::Node* slot : group->getChildren()) {
            std::string name;
            for (engine::Node* child : slot->getChildren()) {
                // A slot may also hold nodes without properties, which are passed over; if several
                // have them, the last one gives the name.
                if (auto* properties = dynamic_cast<CCBDynamicProperties*>(child))
                    name = properties->getStringProperty("name");
            }
            names.push_back(name);
        }
        return names;
    }

    // The item node placed in a slot (the slot itself takes the item's name too).
    engine::Node* item(KZSpriteGroup* group, const std::string& name) {
        for (engine::Node* slot : group->getChildren()) {
            if (engine::Node* found = KZLayer::getChildByProperty(slot, "name", name)) return found;
        }
        return nullptr;
    }

    // The root of the loaded layout whose document name ends with name; null when unknown.
    engine::Node* layoutRoot(const std::string& name) {
        for (const std::string& key : controller->getAnimationManagerKeys()) {
            KZCCBAnimationManager* manager = controller->getAnimationManager(key);
            const std::string document = manager->getDocumentName();
            // The length is compared first because the subtraction is unsigned: for a shorter
            // document name it would wrap round and compare would throw.
            if (document.size() >= name.size() &&
                document.compare(document.size() - name.size(), name.size(), name) == 0)
                return manager->getRootNode();
        }
        return nullptr;
    }

    // Posts to the shelf a payload that hands over inventory, clearing the shelf first.
    static void handOver(engine::Node* inventory) {
        KZS::NotificationData data;
        data.dictionary = engine::Dictionary::create();
        data.dictionary->setString("1", "clear");
        // With null only the clear is left in the payload, which empties the shelf and hands over
        // nothing new.
        if (inventory) data.dictionary->setObject(inventory, "inventory");
        KZS::NotificationCenter::sharedNotificationCenter()->post("showShelf", data, nullptr);
    }

    KZLayer* view = nullptr;
    KZSpriteGroup* closet = nullptr;
    KZSpriteGroup* shelf = nullptr;
};

TEST_F(SpriteGroupTest, InventoryItemsAreRevealedOneByOneIntoTheSlotsScaledToFit) {
    ASSERT_NE(closet, nullptr);
    // Asked for in another order than the layout holds them, with one name, ghost, that yields no
    // item.
    post("showCloset", {"boots", "ghost", "scarf", "hat"});
    EXPECT_EQ(placed(closet), (Names{"", "", ""}));
    steps(5);
    EXPECT_EQ(placed(closet), (Names{"hat", "", ""})) << "inventory order, one item per interval";
    // An interval lasts five steps. After 15 steps three have passed but only two items are in
    // place, because the skipped one uses up its turn though not its slot; the third item arrives
    // at step 20.
    steps(10);
    EXPECT_EQ(placed(closet), (Names{"hat", "scarf", ""})) << "the skipped item gives its slot to the next";
    steps(5);
    EXPECT_EQ(placed(closet), (Names{"hat", "scarf", "boots"}));
    // The sides give the ratios 100/200 = 0.5 and 100/100 = 1, and the larger one wins, so the
    // item may stick out of its slot on the other side.
    EXPECT_FLOAT_EQ(item(closet, "hat")->getScale(), 1.0f) << "200x100 into 100x100 fits one side";
    EXPECT_FLOAT_EQ(item(closet, "scarf")->getScale(), 2.0f);
    EXPECT_FLOAT_EQ(item(closet, "boots")->getScale(), 1.0f);
    EXPECT_EQ(item(closet, "hat")->getPosition(), engine::Vec2(50, 50)) << "at the slot's anchor point";
    // One animation for each item placed and none for the skipped one.
    EXPECT_EQ(controller->animationsRun, (Names{"pop", "pop", "pop"}));
}

TEST_F(SpriteGroupTest, FillersTakeTheSlotsLeftAndTheirNameIsNoFormat) {
    // The hat takes the first slot and leaves two, numbered from 1. filler1 is an item; filler2 is
    // not, so the last slot stays empty but visible.
    post("showCloset", {"hat"}, "filler%d");
    steps(15);
    EXPECT_EQ(placed(closet), (Names{"hat", "filler1", ""}));
    for (engine::Node* slot : closet->getChildren()) EXPECT_TRUE(slot->isVisible());
}

TEST_F(SpriteGroupTest, ChainedFillersReuseTheSlotAFillerLeftEmpty) {
    // A step is needed first, as the group's inventory layout is ready only after it.
    steps(1);
    // Returns the slot that a skipped item left for the next one, or null when nothing is left
    // over.
    EXPECT_EQ(closet->createFillers(2, "filler%d"), nullptr) << "both placed";
    EXPECT_EQ(placed(closet), (Names{"filler1", "", ""}));
    EXPECT_TRUE(closet->getChildren().at(1)->isVisible()) << "filler2 is no item but takes its slot";

    engine::Node* third = closet->getChildren().at(2);
    // "ghost" has no number to fill in, so both tries look for the same name, fail and come back
    // with the same slot, which stays hidden.
    EXPECT_EQ(closet->createFillers(2, "ghost"), third) << "a skipped item leaves the same slot for the next";
    EXPECT_FALSE(third->isVisible());
}

TEST_F(SpriteGroupTest, TheTimelinesOfTheLayoutsAGroupLoadedGoWithIt) {
    steps(1);
    // Makes sure that the layout was registered to begin with; without this the null after the
    // removal would prove nothing.
    ASSERT_NE(layoutRoot("/Inventory.ccbi"), nullptr);
    closet->removeFromParent();
    EXPECT_EQ(layoutRoot("/Inventory.ccbi"), nullptr);
}

TEST_F(SpriteGroupTest, TheInventoryLayoutRunsWhileTheGroupHoldsIt) {
    steps(1);
    engine::Node* inventory = layoutRoot("/Inventory.ccbi");
    ASSERT_NE(inventory, nullptr);
    // The group's hold on the layout ends when it leaves, and isRunning is read after that.
    inventory->retain();
    EXPECT_TRUE(inventory->isRunning()) << "entered with the group, off stage";
    closet->removeFromParent();
    EXPECT_FALSE(inventory->isRunning()) << "left with the group";
    inventory->release();
}

TEST_F(SpriteGroupTest, AnInventoryHandedOverRunsUntilTheNextClear) {
    // Has no parent: it lives on the group's hold and on the frame's pool. It is still read after
    // the group has let it go, so no step may run before that check.
    engine::Node* handed = engine::Node::create();
    engine::Node* onStage = engine::Node::create();
    // Already running through the view, so the group must neither start it nor stop it.
    view->addChild(onStage);
    handOver(handed);
    EXPECT_TRUE(handed->isRunning());
    // The clear in the payload comes before the new inventory is taken, so handed is left first
    // and onStage takes its place.
    handOver(onStage);
    EXPECT_FALSE(handed->isRunning()) << "the clear left it";
    handOver(nullptr);
    EXPECT_TRUE(onStage->isRunning()) << "a node on stage is not the group's to leave";
}

TEST_F(SpriteGroupTest, RunningOutOfSlotsAlertsInsteadOfPlacingIntoNothing) {
    // Four items for three slots: filler1 finds none free and is named in the alert.
    post("showCloset", {"hat", "scarf", "boots", "filler1"}, "%s%n%d");
    steps(30);
    ASSERT_FALSE(alerts().empty());
    EXPECT_EQ(alerts().back().title, "Out of Placeholder in KZSpriteGroup for");
    EXPECT_EQ(alerts().back().text, "filler1");
}

TEST_F(SpriteGroupTest, FitScalingSwitches) {
    struct Case {
        bool fit1D;
        bool scaleDown;
        float expected;
    };
    // Given 0.5, the group shrinks the node only if canScaleDown is set and otherwise leaves it at
    // 1. The first case passes 1, which changes nothing.
    for (const Case& c : {Case{true, true, 1.0f}, Case{false, true, 0.5f}, Case{false, false, 1.0f}}) {
        KZSpriteGroup* group = KZSpriteGroup::create();
        group->setProperty("canFit1D", c.fit1D);
        group->setProperty("canScaleDown", c.scaleDown);
        view->addChild(group);
        engine::Node* node = engine::Node::create();
        group->applyScale(node, c.fit1D ? 1.0f : 0.5f);
        EXPECT_FLOAT_EQ(node->getScale(), c.expected)
            << "fit1D " << c.fit1D << ", scale down " << c.scaleDown;
    }
}

TEST_F(SpriteGroupTest, TemplateLinesGrowTheScrollContent) {
    ASSERT_NE(shelf, nullptr);
    post("showShelf", {"item1", "item2", "item3", "item4", "item5", "item6", "item7"}, "",
         "ccb/ShelfInventory.ccbi");
    steps(7);
    // Three cells go on a line, so seven items need two full lines and a third with one cell.
    EXPECT_EQ(shelf->getLines(), 3);
    EXPECT_EQ(shelf->getContentSize().height, 310) << "three lines of 100 and the extra margin";
    ASSERT_EQ(shelf->getClones().size(), 7u);
    // Heights count from the bottom, so the first line has the largest. The extra 10 points lie
    // above it: 310 - 10 - 50 = 250 is the centre of the first line, and each further line is 100
    // lower.
    const float expectedY[] = {250, 250, 250, 150, 150, 150, 50};
    for (int index = 0; index < 7; ++index)
        EXPECT_EQ(shelf->getClones()[index]->getPositionY(), expectedY[index]) << "clone " << index;
    auto* scroll = KZLayer::getParentOfType<engine::ScrollView>(shelf);
    // The window is 250 points high and the content 310, so offsets run from 250 - 310 = -60, the
    // top, to 0, the bottom.
    EXPECT_EQ(scroll->getContentOffset().y, -60) << "the first line on top";

    NotificationRecorder buttons{"shelf.canScrollUp", "shelf.cannotScrollUp", "shelf.canScrollDown",
                                 "shelf.cannotScrollDown"};
    KZS::NotificationCenter::sharedNotificationCenter()->post("shelfDown", nullptr);
    // Only 60 points are left to scroll, and after two steps the content is at its end. The
    // buttons follow one step later, so they are checked after another step.
    steps(2);
    EXPECT_EQ(scroll->getContentOffset().y, 0);
    steps(1);
    ASSERT_GE(buttons.names().size(), 2u);
    // Only the last two posts matter: the state for up comes before the state for down, and
    // earlier pairs may stem from the scroll itself.
    EXPECT_EQ((Names{buttons.names()[buttons.names().size() - 2], buttons.names().back()}),
              (Names{"shelf.canScrollUp", "shelf.cannotScrollDown"}))
        << "the scroll buttons follow the offset once the scroll is over";
    KZS::NotificationCenter::sharedNotificationCenter()->post("shelfUp", nullptr);
    steps(2);
    EXPECT_EQ(scroll->getContentOffset().y, -60);
    // Drops the posts of the scroll back up, so that what is read below belongs to the new size.
    buttons.clear();
    // Compared as fractions, the limit would be 250 - 310.6 = -60.6, below the offset of -60, and
    // the group would announce that it can still scroll up.
    shelf->setContentSize(engine::Size(shelf->getContentSize().width, 310.6f));
    scroll->setContentOffset(engine::Vec2(0, -60));
    steps(1);
    ASSERT_GE(buttons.names().size(), 2u);
    EXPECT_EQ(buttons.names()[buttons.names().size() - 2], "shelf.cannotScrollUp")
        << "sizes are compared as whole points: 250 - 310 is not below -60";
}

TEST_F(SpriteGroupTest, ADragThatScrollsAQuarterCellWithdrawsThePress) {
    post("showShelf", {"item1", "item2", "item3", "item4", "item5", "item6", "item7"}, "",
         "ccb/ShelfInventory.ccbi");
    steps(7);
    auto* scroll = KZLayer::getParentOfType<engine::ScrollView>(shelf);
    NotificationRecorder recorder{"item1.pressed"};
    // A plain tap first shows that the button can be pressed, so a missing press later is due to
    // the scrolling.
    tap(item(shelf, "item1"));
    ASSERT_EQ(recorder.count("item1.pressed"), 1u);
    recorder.clear();
    // Cells are 100 points high, so a quarter is 25: 20 stays below it and still presses, 30 goes
    // beyond it and does not.
    for (float distance : {20.0f, 30.0f}) {
        // Both rounds must start from the same offset. It is set before the centre is worked out,
        // because the button's place in the world moves with the content.
        scroll->setContentOffset(engine::Vec2(0, -60));
        engine::Node* button = item(shelf, "item1");
        const engine::Vec2 centre = button->convertToWorldSpace(engine::Vec2(50, 50));
        engine::Touch* touch = touchAt(centre.x, centre.y);
        controller->ccTouchBegan(touch, nullptr);
        // Moves the content while the touch is down, in place of a real drag; the press is judged
        // when the touch ends.
        scroll->setContentOffset(engine::Vec2(0, -60 + distance));
        controller->ccTouchEnded(touch, nullptr);
    }
    EXPECT_EQ(recorder.count("item1.pressed"), 1u) << "20 points press, 30 points scroll";
}

}  // namespace

namespace {

// Image lists on sprite slots, read from the tests' own folder.
class SpriteGroupImageTest : public nodetest::NodeKitTest {
protected:
    void SetUp() override {
        nodetest::NodeKitTest::SetUp();
        KZLayer* view = showEmptyView();
        group = KZSpriteGroup::create();
        setText(group, "ongo", "hat.png,EMPTY,boots.png");
        setText(group, "directory", "images/");
        // Without an inventory layout the group puts images on its own children, so they have to
        // be sprites: three for the three entries of the list.
        for (int index = 0; index < 3; ++index) group->addChild(engine::Sprite::create());
        view->addChild(group);
    }

    KZSpriteGroup* group = nullptr;
};

TEST_F(SpriteGroupImageTest, EachImageGoesOnASpriteAndEmptyHidesOne) {
    // Entries and children are matched by position: hat.png goes on the first sprite, EMPTY hides
    // the second, boots.png goes on the third.
    KZS::NotificationCenter::sharedNotificationCenter()->post("go", nullptr);
    const std::vector<engine::Node*> slots = group->getChildren();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_TRUE(slots[0]->isVisible());
    EXPECT_FALSE(slots[1]->isVisible());
    EXPECT_TRUE(slots[2]->isVisible());
    auto* first = dynamic_cast<engine::Sprite*>(slots[0]);
    ASSERT_NE(first->getTexture(), nullptr);
    EXPECT_NE(first->getTexture()->getPath().find("images/hat.png"), std::string::npos);
    EXPECT_TRUE(alerts().empty());

    // The first post used up the three sprites, and a second one goes on from there instead of
    // starting over, so even a single image finds none left and raises the alert.
    setText(group, "ongo", "hat.png");
    KZS::NotificationCenter::sharedNotificationCenter()->post("go", nullptr);
    ASSERT_EQ(alerts().size(), 1u) << "a list longer than the sprites left";
    EXPECT_EQ(alerts()[0].title, "KZSpriteGroup without inventoryCcbi needs sprite children");
}

}  // namespace

namespace {

// A group that is the root of a layout of its own.
class SpriteGroupLayoutTest : public nodetest::NodeKitTest {};

TEST_F(SpriteGroupLayoutTest, TheGroupsOwnTimelinesLeaveTheControllerWithIt) {
    ASSERT_TRUE(controller->initWithCcbNamed("ccb/NodeKitSample.ccbi"));
    KZLayer* view = show(controller->getView());
    engine::Node* group = controller->loadNode("ccb/SpriteGroupRoot.ccbi", true, false);
    ASSERT_NE(dynamic_cast<KZSpriteGroup*>(group), nullptr);
    // Looks for an animation manager whose root is this very node. Only pointers are compared,
    // which works for as long as the group is alive.
    auto known = [this, group] {
        for (const std::string& key : controller->getAnimationManagerKeys())
            if (controller->getAnimationManager(key)->getRootNode() == group) return true;
        return false;
    };
    view->addChild(group);
    steps(1);
    // Confirms that the timelines were registered while the group was on stage, so that their
    // absence afterwards means something.
    ASSERT_TRUE(known());
    // Without this reference the removal could destroy the group, and the test could not tell
    // leaving the stage from being deleted.
    group->retain();
    group->removeFromParent();
    EXPECT_FALSE(known()) << "unregistered as the group left, though it lives on";
    group->release();
}

}  // namespace

namespace {

// A group whose cells show their own notifications in an overlay layout.
class SpriteGroupOverlayTest : public nodetest::NodeKitTest {
protected:
    void SetUp() override {
        nodetest::NodeKitTest::SetUp();
        useSampleAssets();
        ASSERT_TRUE(controller->initWithCcbNamed("ccb/SpriteGroupSample.ccbi"));
        KZLayer* view = show(controller->getView());
        group = KZSpriteGroup::create();
        setText(group, "notificationForInventory", "stall");
        setText(group, "itemOverlayCcbi", "ccb/CCBs/UI/dialogs/market/marketItemOverlay.ccbi");
        inventory = engine::Node::create();
        // One plain node as a slot and one named node as an item for each fruit. The inventory
        // gets no parent here; it reaches the group through the payload.
        for (const char* name : {"apple", "pear"}) {
            group->addChild(KZNode::create());
            KZNode* item = KZNode::create();
            setText(item, "name", name);
            inventory->addChild(item);
        }
        view->addChild(group);
    }

    // Builds one entry of the "items" list: its name, and under "notifications" a marketItem.price
    // payload meant for that item's cell alone.
    static engine::Dictionary* priced(const std::string& name, const std::string& price) {
        engine::Dictionary* values = engine::Dictionary::create();
        values->setString(price, "price");
        engine::Dictionary* notifications = engine::Dictionary::create();
        notifications->setObject(values, "marketItem.price");
        engine::Dictionary* item = engine::Dictionary::create();
        item->setString(name, "name");
        item->setObject(notifications, "notifications");
        return item;
    }

    std::string priceShown(const std::string& name) {
        // Starts at the group's parent and searches in two stages, first for the cell by item name
        // and then for the price label inside it, so that one cell's label cannot be read for the
        // other.
        engine::Node* slot = KZLayer::getChildByProperty(group->getParent(), "name", name);
        auto* label =
            slot ? dynamic_cast<engine::Label*>(KZLayer::getChildByProperty(slot, "name", "marketItemPrice"))
                 : nullptr;
        // A missing cell or label gives a readable text in the failed comparison instead of a null
        // access.
        return label ? label->getString() : "(no label)";
    }

    KZSpriteGroup* group = nullptr;
    engine::Node* inventory = nullptr;
};

TEST_F(SpriteGroupOverlayTest, EachCellShowsItsOwnItemsNotifications) {
    engine::Array* items = engine::Array::create();
    // Both entries use the same notification name with different prices. If they reached both
    // cells, the price sent last, 8, would show under the apple too.
    items->addObject(priced("apple", "5"));
    items->addObject(priced("pear", "8"));
    KZS::NotificationData data;
    data.dictionary = engine::Dictionary::create();
    // The two keys work together: the inventory supplies the nodes to place, and the items say
    // which are wanted and what their overlays show.
    data.dictionary->setObject(inventory, "inventory");
    data.dictionary->setObject(items, "items");
    KZS::NotificationCenter::sharedNotificationCenter()->post("stall", data, nullptr);
    steps(10);
    EXPECT_EQ(priceShown("apple"), "5") << "the pear's price is not the apple's";
    EXPECT_EQ(priceShown("pear"), "8");
}

}  // namespace
