/*
 * Tests how NuzzlepodToolOverlayHelper decides which badges a tool button carries and how it shows
 * them. The mocked model's count, price currency and level, plus the screen's video state, become
 * a bit mask; updateOverlays() turns that into visible nodes below the button. Showing and hiding
 * run as timed actions, so the tests build their buttons on a running scene and advance it with
 * steps() before looking at the result.
 */
#include <list>
#include <string>

#include "engine/base/String.h"
#include "engine/nodes/Label.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/NuzzlepodToolOverlayHelper.h"
#include "nativeLayers/layers/Nuzzlepod/testing/SceneTest.h"
#include "nodes/KZNode.h"

namespace {

using scenetest::SceneTest;
using ::testing::_;
using ::testing::Return;
using Helper = NuzzlepodToolOverlayHelper;

// A real view controller with one switch, so that a test can turn the rewarded video on and off
// between cases.
class VideoScreen : public NuzzlepodBaseViewController {
public:
    static VideoScreen* create() { return engine::createAutoreleased<VideoScreen>(); }
    bool isRewardedAdReady() override { return videoReady; }
    bool videoReady = false;
};

class NuzzlepodToolOverlayHelperTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        screen = keep(VideoScreen::create());
        helper = std::make_unique<Helper>(*screen, model);
        stage = engine::Scene::create();
        // The stage has to be the running scene for the overlays' actions to advance with steps().
        engine::Director::getInstance()->runWithScene(stage);
        ON_CALL(model, getCurrentLevel()).WillByDefault(Return(2));
        ON_CALL(model, getToolPriceCurrency(_)).WillByDefault(Return("Coins"));
        // The playground cases below treat -1 as no score yet.
        ON_CALL(model, getMiniGameHighScore(_)).WillByDefault(Return(-1));
    }

    // Later ON_CALLs win in gmock, so these answers replace the wildcard currency from SetUp and
    // those of an earlier tool() call.
    void tool(int count, bool videoObtainable = false, const char* currency = "Coins") {
        ON_CALL(model, getToolCount("sponge")).WillByDefault(Return(count));
        ON_CALL(model, isToolRVObtainable("sponge")).WillByDefault(Return(videoObtainable));
        ON_CALL(model, getToolPriceCurrency("sponge")).WillByDefault(Return(currency));
    }

    static KZNode* node(engine::Node* parent, const char* property = nullptr, const char* value = nullptr) {
        KZNode* created = KZNode::create();
        if (property) created->setProperty(property, engine::String::create(value));
        if (parent) parent->addChild(created);
        return created;
    }

    // A tool button under a layer with every overlay the helper drives, all hidden.
    KZNode* button() {
        KZLayer* layer = KZLayer::create();
        stage->addChild(layer);
        KZNode* button = node(layer, "toolButtonId", "sponge");
        for (const char* id : {"lock", "rv", "currency", "quantity", "level", "isNew"}) {
            KZNode* overlay = node(button, "overlayId", id);
            overlay->setVisible(false);
            // The count and level badges need a label at the helper's tag to be usable; the other
            // overlays work without one.
            if (std::string(id) == "quantity" || std::string(id) == "level") {
                engine::Label* label = engine::Label::createWithTTF("", "Arial", 12);
                label->setTag(Helper::OVERLAY_LABEL_TAG);
                overlay->addChild(label);
            }
        }
        return button;
    }

    // Dereferences the result directly, so the overlay must exist on the button.
    bool shown(engine::Node* button, const char* overlayId) {
        return helper->getOverlay(button, overlayId)->isVisible();
    }

    VideoScreen* screen = nullptr;
    std::unique_ptr<Helper> helper;
    engine::Scene* stage = nullptr;
};

TEST_F(NuzzlepodToolOverlayHelperTest, TheModelsMaskTellsPriceVideoAndQuantity) {
    struct Case {
        int count;
        bool videoObtainable;
        bool videoReady;
        const char* currency;
        unsigned int mask;
    };
    // With a count of 0 a ready video takes the place of the price; without one the price's
    // currency picks the bit. A count of 3 gives quantity alone, and -1 gives no bits.
    const Case cases[] = {
        {0, true, true, "Coins", Helper::MASK_REWARDED_VIDEO},
        {0, true, false, "Coins", Helper::MASK_COIN_PRICE},
        {0, false, true, "Gems", Helper::MASK_GEM_PRICE},
        {3, true, true, "Coins", Helper::MASK_QUANTITY},
        {-1, true, true, "Coins", 0},
    };
    for (const Case& c : cases) {
        tool(c.count, c.videoObtainable, c.currency);
        screen->videoReady = c.videoReady;
        EXPECT_EQ(helper->getOverlayMask("sponge", OVERLAY_TYPE_TOOL), c.mask)
            << "count " << c.count << ", video " << c.videoObtainable << "/" << c.videoReady << ", "
            << c.currency;
    }
}

TEST_F(NuzzlepodToolOverlayHelperTest, NewMarksToolsAtTheFirstLevelAndCategoriesOfToolsJustUnlocked) {
    struct Case {
        int level;
        int count;
        const char* location;
        int highScore;
        bool isNew;
    };
    // At level 1 a count of 0 is enough to be new, while level 2 is not new with the same count. A
    // count of -1 is new just for the playground tool without a score; a score of 40 ends that.
    const Case cases[] = {
        {1, 0, "kitchen", -1, true},     {2, 0, "kitchen", -1, false},     {1, -1, "kitchen", -1, false},
        {1, -1, "playground", -1, true}, {1, -1, "playground", 40, false},
    };
    for (const Case& c : cases) {
        ON_CALL(model, getCurrentLevel()).WillByDefault(Return(c.level));
        tool(c.count);
        ON_CALL(model, getToolLocation("sponge")).WillByDefault(Return(c.location));
        ON_CALL(model, getMiniGameHighScore("sponge")).WillByDefault(Return(c.highScore));
        // Masks out the other bits, since a count of 0 also sets a price.
        EXPECT_EQ((helper->getOverlayMask("sponge", OVERLAY_TYPE_TOOL) & Helper::MASK_NEW) != 0, c.isNew)
            << "level " << c.level << ", count " << c.count << ", " << c.location << ", score "
            << c.highScore;
    }

    // Soap belongs to another category, so sponge is the first "bath" tool. With sponge at 0 the
    // category is not new even though brush has 1; raising sponge to 2 makes it new.
    ON_CALL(model, getUnlockedTools(2))
        .WillByDefault(Return(std::list<std::string>{"soap", "sponge", "brush"}));
    ON_CALL(model, getToolCategory("soap")).WillByDefault(Return("food"));
    ON_CALL(model, getToolCategory("sponge")).WillByDefault(Return("bath"));
    ON_CALL(model, getToolCategory("brush")).WillByDefault(Return("bath"));
    ON_CALL(model, getToolCount("brush")).WillByDefault(Return(1));
    ON_CALL(model, getCurrentLevel()).WillByDefault(Return(2));
    tool(0);
    EXPECT_FALSE(helper->getOverlayMask("bath", OVERLAY_TYPE_CATEGORY) & Helper::MASK_NEW)
        << "the first tool decides";
    tool(2);
    EXPECT_TRUE(helper->getOverlayMask("bath", OVERLAY_TYPE_CATEGORY) & Helper::MASK_NEW);
}

TEST_F(NuzzlepodToolOverlayHelperTest, UpdatingShowsTheVideoBadgeOrTheCoinPriceAndTheQuantity) {
    struct Case {
        const char* name;
        int count;
        bool videoReady;
        const char* currency;
        bool rv;
        bool price;
        bool quantity;
    };
    // Here an owned tool with a ready video shows both badges, although the mask asked for by id
    // alone gives just the quantity. A gem price shows no price badge.
    const Case cases[] = {
        {"video ready", 0, true, "Coins", true, false, false},
        {"no video", 0, false, "Coins", false, true, false},
        {"gem price", 0, false, "Gems", false, false, false},
        {"owned", 4, false, "Coins", false, false, true},
        {"owned, video ready", 4, true, "Coins", true, false, true},
        {"not counted", -1, false, "Coins", false, false, false},
    };
    for (const Case& c : cases) {
        // A new button for each case, as overlays left visible by the previous one would spoil the
        // result.
        KZNode* sponge = button();
        tool(c.count, true, c.currency);
        screen->videoReady = c.videoReady;
        EXPECT_TRUE(helper->updateOverlays(sponge, "sponge", OVERLAY_TYPE_TOOL)) << c.name;
        // Lets the show and hide actions finish before visibility is read.
        steps(16);
        EXPECT_EQ(shown(sponge, "rv"), c.rv) << c.name;
        EXPECT_EQ(shown(sponge, "currency"), c.price) << c.name;
        EXPECT_EQ(shown(sponge, "quantity"), c.quantity) << c.name;
        EXPECT_FALSE(shown(sponge, "lock")) << c.name;
        EXPECT_FALSE(shown(sponge, "level")) << c.name;
    }
    KZNode* sponge = button();
    tool(4);
    helper->updateOverlays(sponge, "sponge", OVERLAY_TYPE_TOOL);
    auto* label = dynamic_cast<engine::Label*>(
        helper->getOverlay(sponge, "quantity")->getChildByTag(Helper::OVERLAY_LABEL_TAG));
    EXPECT_EQ(label->getString(), "4");
    EXPECT_FALSE(helper->updateOverlays(node(nullptr, "toolButtonId", "sponge"), "sponge", OVERLAY_TYPE_TOOL))
        << "a button without overlays";
}

TEST_F(NuzzlepodToolOverlayHelperTest, ABadgeCountsOnlyWithALabelAtItsTag) {
    KZLayer* layer = KZLayer::create();
    stage->addChild(layer);
    KZNode* sponge = node(layer, "toolButtonId", "sponge");
    for (const char* id : {"quantity", "level"}) {
        KZNode* overlay = node(sponge, "overlayId", id);
        overlay->setVisible(false);
        // The tag matches but the type does not, which tells a lookup by tag alone from one that
        // checks for a label.
        node(overlay)->setTag(Helper::OVERLAY_LABEL_TAG);  // a plain node, no label
    }
    tool(4);
    // The overload that takes the button drops bits it can't display: a count of 4 would give
    // quantity, but no usable label leaves 0.
    EXPECT_EQ(helper->getOverlayMask(sponge, "sponge", OVERLAY_TYPE_TOOL), 0u);
    EXPECT_FALSE(helper->updateOverlays(sponge, "sponge", OVERLAY_TYPE_TOOL));
    steps(16);
    EXPECT_FALSE(shown(sponge, "quantity"));
}

TEST_F(NuzzlepodToolOverlayHelperTest, OverlaysScaleInAfterTheirDelayAndAVisibleOneStartsNothing) {
    KZNode* overlay = node(stage, "overlayId", "isNew");
    overlay->setProperty("overlayDelay", 0.2f);
    overlay->setProperty("overlayDuration", 0.4f);
    // A scale other than 1 shows that the overlay returns to its own size and not to a fixed one.
    overlay->setScale(2);
    overlay->setVisible(false);
    helper->overlaySetVisible(overlay, true);
    // The overlay is made visible at scale 0 while its delay still runs.
    steps(1);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_FLOAT_EQ(overlay->getScaleX(), 0);
    // The numbers fit steps of 0.1 s: after four, the 0.2 s delay and half of the 0.4 s scaling
    // are over, so the scale is 0.5 * 2 = 1. Two more complete it.
    steps(3);
    EXPECT_NEAR(overlay->getScaleX(), 1, 0.01) << "half way through the scale after the delay";
    steps(2);
    EXPECT_FLOAT_EQ(overlay->getScaleX(), 2);

    helper->overlaySetVisible(overlay, true);
    // No tagged action means that showing a visible overlay does not restart its animation.
    EXPECT_EQ(overlay->getActionByTag(Helper::OVERLAY_ACTION_TAG), nullptr);
    helper->overlaySetVisible(overlay, false);
    steps(7);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_FLOAT_EQ(overlay->getScaleX(), 2) << "the scale comes back once hidden";
}

TEST_F(NuzzlepodToolOverlayHelperTest, OverlaysAreFoundBesideTheNodeOrUnderTheButtonAboveItBelowTheLayer) {
    // This layer has no parent on the stage to hold it, hence keep().
    KZLayer* layer = keep(KZLayer::create());
    KZNode* plain = node(layer);
    KZNode* badge = node(plain, "overlayId", "isNew");
    // The badge is a sibling of this node, and that is enough to find it even though the parent
    // has no toolButtonId.
    KZNode* icon = node(plain);
    KZNode* deep = node(icon);
    EXPECT_EQ(helper->getOverlay(icon, "isNew"), badge) << "the parent's child";
    EXPECT_EQ(helper->getOverlay(deep, "isNew"), nullptr) << "no toolButtonId above";
    EXPECT_EQ(helper->getOverlay(layer, "isNew"), nullptr);

    KZNode* button = node(layer, "toolButtonId", "sponge");
    KZNode* lock = node(button, "overlayId", "lock");
    // Three levels below the button, so the search has to climb to the node with toolButtonId and
    // look among its children.
    KZNode* inner = node(node(node(button)));
    EXPECT_EQ(helper->getOverlay(inner, "lock"), lock);
    EXPECT_TRUE(helper->findOverlay(inner, "lock"));
    EXPECT_FALSE(helper->findOverlay(inner, "rv"));
}

TEST_F(NuzzlepodToolOverlayHelperTest, RequiredLevelsAreOneWhenShownElseTheModels) {
    ON_CALL(model, getToolRequiredLevel("sponge")).WillByDefault(Return(4));
    ON_CALL(model, getCategoryRequiredLevel("bath")).WillByDefault(Return(5));
    ON_CALL(model, getLocationRequiredLevel("garden")).WillByDefault(Return(6));
    // The last argument says the item is already shown, which gives 1 without regard to the
    // model's 4.
    EXPECT_EQ(helper->getRequiredLevel("sponge", OVERLAY_TYPE_TOOL, true), 1);
    EXPECT_EQ(helper->getRequiredLevel("sponge", OVERLAY_TYPE_TOOL, false), 4);
    EXPECT_EQ(helper->getRequiredLevel("bath", OVERLAY_TYPE_CATEGORY, false), 5);
    EXPECT_EQ(helper->getRequiredLevel("garden", OVERLAY_TYPE_LOCATION, false), 6);
    // A type outside the enum gives 0 instead of falling into one of the three lookups.
    EXPECT_EQ(helper->getRequiredLevel("x", static_cast<OverlayMaskType>(7), false), 0);
}

}  // namespace
