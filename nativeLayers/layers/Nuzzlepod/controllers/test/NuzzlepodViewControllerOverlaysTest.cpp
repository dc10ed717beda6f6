/*
 * Checks how the pet scene chooses and shows the overlays on its buttons, such as locks, video
 * badges, prices and counts. Count, remaining skips, video and currency from the mocked model go
 * into getOverlayMask, and updateOverlays turns such a mask into visible nodes and label texts.
 * Buttons and need bars become known to the scene when they enter and are forgotten when they
 * exit. Later refreshes come as notifications, with or without a tool id, or as direct calls. The
 * last test covers a side panel that takes counts and levels through the scene it is shown in and
 * reorders its garments by them.
 */
#include <string>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/nodes/Label.h"
#include "kzs/NotificationCenter.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZProgressBar.h"
#include "nativeLayers/layers/Nuzzlepod/testing/PetSceneTest.h"
#include "nodes/DressupScrollView.h"
#include "nodes/KZNode.h"
#include "nodes/KZPressableNode.h"
#include "nodes/KZPressableSprite.h"

namespace {

using scenetest::PetSceneTest;
using scenetest::TestEdition;
using ::testing::_;
using ::testing::Return;

// Sends the id in the payload's dictionary under "toolId". Callers check labels right after this
// returns, so they rely on the post being delivered at once.
void postWithToolId(const std::string& name, const std::string& toolId) {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create(toolId), "toolId");
    KZS::NotificationData data;
    data.dictionary = payload;
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, nullptr);
}

class NuzzlepodViewControllerOverlaysTest : public PetSceneTest {
protected:
    // These stubs are defaults for each test. The newest matching ON_CALL wins, so a test can
    // override them afterwards. The price of 250 is given only for a second argument of 0.
    void SetUp() override {
        PetSceneTest::SetUp();
        ON_CALL(model, getCurrentLevel()).WillByDefault(Return(2));
        ON_CALL(model, getToolPriceCurrency(_)).WillByDefault(Return("Coins"));
        ON_CALL(model, getToolPrice(_, 0)).WillByDefault(Return(250));
    }

    static KZNode* node(engine::Node* parent, const char* property, const char* value) {
        KZNode* created = KZNode::create();
        // The property is set before the node is added, so that it is already there when the node
        // enters a running scene.
        created->setProperty(property, engine::String::create(value));
        parent->addChild(created);
        return created;
    }

    // A button under a layer of the view with the overlays named, each with a label at tag 1.
    static KZNode* button(TestEdition* scene, const std::vector<const char*>& overlays) {
        KZLayer* layer = KZLayer::create();
        scene->getView()->addChild(layer);
        // The tests pass this node to the overlay methods themselves instead of having it looked
        // up by its tool id.
        KZNode* button = node(layer, "toolButtonId", "sponge");
        for (const char* id : overlays) {
            KZNode* overlay = node(button, "overlayId", id);
            engine::Label* label = engine::Label::createWithTTF("", "Arial", 12);
            // The tag is how the label is found again, both by the scene when it writes a price or
            // count and by the reading helper below.
            label->setTag(NuzzlepodToolOverlayHelper::OVERLAY_LABEL_TAG);
            overlay->addChild(label);
        }
        return button;
    }

    // Gives an empty string for an overlay without a label as well as for one whose label is
    // blank. The overlay itself must not be null.
    static std::string label(engine::Node* overlay) {
        auto* text = dynamic_cast<engine::Label*>(
            overlay->getChildByTag(NuzzlepodToolOverlayHelper::OVERLAY_LABEL_TAG));
        return text ? text->getString() : "";
    }
};

TEST_F(NuzzlepodViewControllerOverlaysTest, TheMaskFollowsCountSkipsVideoAndCurrency) {
    struct Case {
        int count;
        int skips;
        bool video;
        const char* currency;
        OverlayMaskType type;
        unsigned int mask;
    };
    // The masks are sums: 0x181 is the lock 0x100, the video 0x80 and 0x01; in 0x109 the price in
    // Coins adds 0x08, and in 0x141 the price in Gems adds 0x40. The bit 0x01 is missing only
    // where both count and skips are 0. A count of -1 is treated like an owned tool.
    const Case cases[] = {
        {0, 0, false, "Coins", OVERLAY_TYPE_TOOL, 0x100},  // locked for now, nothing else shown
        {0, 0, true, "Gems", OVERLAY_TYPE_TOOL, 0x100},      {0, 2, true, "Coins", OVERLAY_TYPE_TOOL, 0x181},
        {0, 2, true, "Coins", OVERLAY_TYPE_CATEGORY, 0x109},  // videos are for tools only
        {0, 2, false, "Coins", OVERLAY_TYPE_TOOL, 0x109},    {0, 2, false, "Gems", OVERLAY_TYPE_TOOL, 0x141},
        {3, 0, false, "Coins", OVERLAY_TYPE_TOOL, 0x01},  // owned: 0x01 at once, nothing else
        {3, 2, true, "Coins", OVERLAY_TYPE_TOOL, 0x01},      {-1, 0, false, "Coins", OVERLAY_TYPE_TOOL, 0x01},
    };
    TestEdition* scene = showScene();
    // There is no "gems" overlay here, yet the Gems row with skips still gets 0x40, so that bit
    // does not depend on such a node being present.
    KZNode* sponge = button(scene, {"tempLock", "rv", "currency", "quantity"});
    for (const Case& c : cases) {
        ON_CALL(model, getToolCount("sponge")).WillByDefault(Return(c.count));
        ON_CALL(model, getRemainingSkipTool("sponge")).WillByDefault(Return(c.skips));
        ON_CALL(model, isToolRVObtainable("sponge")).WillByDefault(Return(c.video));
        ON_CALL(model, getToolPriceCurrency("sponge")).WillByDefault(Return(c.currency));
        // Set together with the model's flag, so that in the video rows a video is both obtainable
        // and ready.
        scene->videoReady = c.video;
        EXPECT_EQ(scene->getOverlayMask(sponge, "sponge", c.type), c.mask)
            << c.count << " " << c.skips << " " << c.video << " " << c.currency << " " << c.type;
    }
}

TEST_F(NuzzlepodViewControllerOverlaysTest, TheButtonShowsTheOverlaysOfItsMask) {
    TestEdition* scene = showScene();
    KZNode* sponge = button(scene, {"tempLock", "lock", "rv", "currency", "gems", "quantity", "level"});
    auto shown = [&](const char* id) { return scene->getOverlay(sponge, id)->isVisible(); };

    ON_CALL(model, getToolCount("sponge")).WillByDefault(Return(0));
    ON_CALL(model, getRemainingSkipTool("sponge")).WillByDefault(Return(0));
    // The result tells whether the mask holds 0x01, not whether anything is shown: here it is
    // false while the temporary lock is visible.
    EXPECT_TRUE(scene->updateOverlays(sponge, "sponge", OVERLAY_TYPE_TOOL) == false) << "0x100 has no 0x01";
    for (const char* id : {"lock", "rv", "currency", "gems", "quantity", "level"})
        EXPECT_FALSE(shown(id)) << id;
    EXPECT_TRUE(shown("tempLock"));

    // With skips left the lock shows beside the price it can be skipped for.
    ON_CALL(model, getRemainingSkipTool("sponge")).WillByDefault(Return(1));
    ON_CALL(model, getToolPriceCurrency("sponge")).WillByDefault(Return("Gems"));
    // This is the mask 0x141 from the table: lock, gem price and 0x01. The price goes to the
    // "gems" overlay, so the one for coins stays hidden.
    EXPECT_TRUE(scene->updateOverlays(sponge, "sponge", OVERLAY_TYPE_TOOL));
    EXPECT_TRUE(shown("tempLock"));
    EXPECT_TRUE(shown("gems"));
    EXPECT_EQ(label(scene->getOverlay(sponge, "gems")), "250");
    EXPECT_FALSE(shown("currency"));

    // Owned: the lock's answer is the whole mask, so no badge and no lock.
    ON_CALL(model, getToolCount("sponge")).WillByDefault(Return(4));
    // True again, now with the bare mask 0x01 and nothing visible. Even the count of 4 stays
    // hidden, because this button has a temporary lock.
    EXPECT_TRUE(scene->updateOverlays(sponge, "sponge", OVERLAY_TYPE_TOOL));
    for (const char* id : {"tempLock", "rv", "currency", "gems", "quantity"}) EXPECT_FALSE(shown(id)) << id;
}

TEST_F(NuzzlepodViewControllerOverlaysTest, EnteringButtonsRegisterUnderTheirKeysTheFirstOneWinning) {
    TestEdition* scene = showScene();
    engine::Node* soap = scene->getRegisteredButton("soap");
    ASSERT_NE(soap, nullptr);
    EXPECT_NE(scene->getRegisteredButton("tossGame"), nullptr) << "a mini-game button by its game";
    EXPECT_EQ(scene->getRegisteredButton("sponge"), nullptr);
    EXPECT_NE(scene->getRegisteredButton("Hats"), nullptr) << "a category by its category";

    // Adds a button to a scene that is already running, so it enters and registers within
    // addChild. Properties and tag decide whether and under which key that happens, and must
    // therefore be set before it.
    auto add = [&](std::initializer_list<std::pair<const char*, const char*>> properties, int tag = 1) {
        KZPressableNode* extra = KZPressableNode::create();
        for (const auto& property : properties)
            extra->setProperty(property.first, engine::String::create(property.second));
        extra->setProperty("initOverlays", engine::String::create("true"));
        extra->setTag(tag);
        scene->getOutlet("_foreground")->addChild(extra);
        return extra;
    };
    KZPressableNode* secondSoap = add({{"toolId", "soap"}});
    // For this id the key is the room, "livingroom", and for the next one the category, "Guitars";
    // neither is registered under its own tool id.
    KZPressableNode* needBar = add({{"toolId", "needBar"}});
    KZPressableNode* category = add({{"toolId", "dressupCategory"}});
    // A tag of 0 keeps a button out of the register, and so does the "skip" property on the next
    // one.
    KZPressableNode* untagged = add({{"toolId", "brush"}}, 0);
    KZPressableNode* skipped = add({{"toolId", "comb"}, {"skip", "true"}});
    EXPECT_EQ(scene->getRegisteredButton("soap"), soap);
    EXPECT_EQ(scene->getRegisteredButton("livingroom"), needBar);
    EXPECT_EQ(scene->getRegisteredButton("Guitars"), category);
    EXPECT_EQ(scene->getRegisteredButton("brush"), nullptr);
    EXPECT_EQ(scene->getRegisteredButton("comb"), nullptr);

    soap->removeFromParent();
    // The second soap button is still in the scene but does not move up: a key is given only on
    // entering, so it stays free.
    EXPECT_EQ(scene->getRegisteredButton("soap"), nullptr);
    // These three hold no key, so their exit meets the case where there is nothing to unregister.
    secondSoap->removeFromParent();
    untagged->removeFromParent();
    skipped->removeFromParent();
}

TEST_F(NuzzlepodViewControllerOverlaysTest, NeedBarsAreListedInEnteringOrderAndForgottenOnExit) {
    TestEdition* scene = showScene();
    KZProgressBar* hunger = KZProgressBar::create();
    hunger->setProperty("needId", engine::String::create("Hunger"));
    KZProgressBar* plain = KZProgressBar::create();
    KZProgressBar* energy = KZProgressBar::create();
    energy->setProperty("needId", engine::String::create("Energy"));
    KZProgressBar* unnamed = KZProgressBar::create();
    unnamed->setProperty("needId", engine::String::create(""));
    // The bars are not in the tree, so the scene is told of each one by hand. The plain bar has no
    // "needId" and is passed over without leaving a gap in the order.
    for (KZProgressBar* bar : {hunger, plain, energy, unnamed})
        scene->notifyNodeEnterTransitionDidFinish(bar);
    EXPECT_EQ(scene->getNeedBars(), (std::vector<KZProgressBar*>{hunger, energy, unnamed}))
        << "a bar with the property is a need bar, whatever its value";
    scene->notifyNodeExit(unnamed);
    KZProgressBar* stranger = KZProgressBar::create();
    stranger->setProperty("needId", engine::String::create("Fun"));
    // This bar has a need but never entered, so its exit must find nothing and leave the others in
    // the list.
    scene->notifyNodeExit(stranger);
    scene->notifyNodeExit(hunger);
    EXPECT_EQ(scene->getNeedBars(), std::vector<KZProgressBar*>{energy});
    // A null node must be accepted and ignored.
    scene->notifyNodeEnterTransitionDidFinish(nullptr);
}

TEST_F(NuzzlepodViewControllerOverlaysTest, RefreshRequestsReachTheRegisteredButtonOrEveryButton) {
    TestEdition* scene = showScene();
    engine::Node* soap = scene->getRegisteredButton("soap");
    engine::Node* towel = scene->getRegisteredButton("towel");
    scene->getOverlay(towel, "tempLock")->removeFromParent();  // an owned locked tool shows no count
    // The general stub comes first, because the newest match wins; placed after the other two, it
    // would hide the counts for soap and towel.
    ON_CALL(model, getToolCount(_)).WillByDefault(Return(0));
    ON_CALL(model, getToolCount("soap")).WillByDefault(Return(2));
    ON_CALL(model, getToolCount("towel")).WillByDefault(Return(5));
    postWithToolId("RequestUpdateOverlay", "soap");  // through the overlay helper, found under the scene
    EXPECT_EQ(label(scene->getOverlay(soap, "quantity")), "2");
    // The model already reports 5 towels, but the request named only soap, so this button has not
    // been refreshed yet.
    EXPECT_EQ(label(scene->getOverlay(towel, "quantity")), "");
    scene->updateOverlay("unknownTool");  // not registered: every button
    EXPECT_EQ(label(scene->getOverlay(towel, "quantity")), "5");
    EXPECT_TRUE(scene->getOverlay(towel, "quantity")->isVisible());
    ON_CALL(model, getToolCount("towel")).WillByDefault(Return(7));
    // Without a payload the request is meant for every button, and the towel's label goes from "5"
    // to "7".
    KZS::NotificationCenter::sharedNotificationCenter()->post("updateAllOverlays", nullptr);
    EXPECT_EQ(label(scene->getOverlay(towel, "quantity")), "7");
}

TEST_F(NuzzlepodViewControllerOverlaysTest, TheMapsRoomButtonsGetTheirOverlaysAndLevelTags) {
    TestEdition* scene = showScene();
    engine::Node* garden = KZLayer::getChildByProperty(scene->getView(), "location", "garden");
    engine::Node* level = scene->getLocationOverlay("garden");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getParent(), garden);
    // No button carries this location, so there is no overlay to return.
    EXPECT_EQ(scene->getLocationOverlay("attic"), nullptr);
    // Shown on purpose, so that its being hidden afterwards is the work of the update and not its
    // starting state.
    level->setVisible(true);
    scene->updateLocationOverlays();
    wait(2.0);  // the helper's overlays scale away
    EXPECT_FALSE(level->isVisible()) << "rooms are open from the first level";

    engine::Node* hidden = engine::Node::create();
    hidden->addChild(engine::Node::create());
    hidden->setVisible(false);
    // The child is hidden on its own too. Showing only the parent would leave it invisible, so the
    // call has to go down into the children.
    hidden->getChildren()[0]->setVisible(false);
    NuzzlepodViewController::setNodeIncludingChildrenVisible(hidden);
    EXPECT_TRUE(hidden->isVisible());
    EXPECT_TRUE(hidden->getChildren()[0]->isVisible());
}

}  // namespace

// The dress-up side panel asks the scene it is shown in for the counts and levels: the
// empty garment the player may take comes to the top (A and B on screen, C and D below).
TEST_F(NuzzlepodViewControllerOverlaysTest, TheSidePanelBringsUpTheFirstEmptyGarmentThePetMayWear) {
    TestEdition* scene = showScene();
    // Every garment is owned once unless stubbed otherwise below; C and D are the empty ones, and
    // C also asks for level 3.
    ON_CALL(model, getToolCount(_)).WillByDefault(Return(1));
    ON_CALL(model, getToolCount("C")).WillByDefault(Return(0));
    ON_CALL(model, getToolRequiredLevel("C")).WillByDefault(Return(3));
    ON_CALL(model, getToolCount("D")).WillByDefault(Return(0));
    DressupScrollView* panel = DressupScrollView::create();
    panel->setViewSize(engine::Size(100, 200));
    panel->setContentSize(engine::Size(100, 400));
    std::vector<engine::Node*> containers;
    for (const char* id : {"A", "B", "C", "D"}) {
        KZNode* container = KZNode::create();
        // The rows get the heights 350, 250, 150 and 50 in the order A to D.
        container->setPosition(0, 350 - 100 * static_cast<float>(containers.size()));
        KZPressableSprite* item = KZPressableSprite::create();
        item->setProperty("toolId", engine::String::create(id));
        container->addChild(item);
        panel->addChild(container);
        containers.push_back(container);
    }
    scene->getView()->addChild(panel);
    // The view is 200 high over 400 of content, so this offset shows the content from 200 to 400,
    // which holds A and B.
    panel->setContentOffset(engine::Vec2(0, -200));

    KZS::NotificationData data;
    data.dictionary = engine::Dictionary::create();
    // The level travels in the payload. At 2 it is below the 3 that C asks for, so C is passed
    // over.
    data.dictionary->setObject(engine::Integer::create(2), "currentLevel");
    KZS::NotificationCenter::sharedNotificationCenter()->post("SidePanelShow", data, nullptr);

    std::vector<float> heights;
    for (engine::Node* container : containers) heights.push_back(container->getPositionY());
    // D takes the top place at 350, and A, B and C each move down by one row of 100, keeping their
    // order.
    EXPECT_EQ(heights, (std::vector<float>{250, 150, 50, 350})) << "C needs level 3, so D comes up";
}
