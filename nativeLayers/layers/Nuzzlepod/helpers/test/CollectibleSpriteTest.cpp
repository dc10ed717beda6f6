/*
 * Drives influence and consumable sprites through their life against a mocked model: they fly in,
 * wait on the landing area, are collected by a tap or a notification, and hand over their value
 * once. The fixture builds the nodes a sprite travels between, the tests move time on with wait(),
 * and the results are read from model calls, recorded posts and the sprite itself. Live sprites
 * sit in static lists and the touch lock is static too, so a test must leave both as it found
 * them.
 */
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/base/String.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/touch/Touch.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZTouchDispatcher.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/ConsumableSprite.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/InfluenceSprite.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/test/HelperScreen.h"
#include "nodes/KZNode.h"
#include "nodes/KZSprite.h"

namespace {

using helpertest::HelperTest;
using KZS::testing::NotificationRecorder;
using ::testing::_;

// Holds one look, a departure node, a 200 x 100 landing area at (300, 300) and the plate
// consumables jump to. The nodes are placed far apart, so a sprite's position tells which stage of
// its trip it has reached.
class CollectibleSpriteTest : public HelperTest {
protected:
    void SetUp() override {
        HelperTest::SetUp();
        // A fixed seed makes whatever is drawn from the drand48 family repeat from run to run.
        srand48(7);
        writePng("icons/coin.png", 40, 40);
        // The content is a dummy, but the files must exist: a property that names a missing file
        // raises an alert.
        for (const char* file : {"sounds/fly.mp3", "sounds/collect.mp3", "fonts/gain.fnt"})
            writeAsset(file, "data");
        look = makeLook(true);
        departure = engine::Node::create();
        departure->setPosition(engine::Vec2(100, 100));
        screen->getView()->addChild(departure);
        landing = engine::Node::create();
        landing->setPosition(engine::Vec2(300, 300));
        landing->setContentSize(engine::Size(200, 100));
        screen->getView()->addChild(landing);
        plate = KZNode::create();
        plate->setPosition(engine::Vec2(600, 50));
        for (const char* name : {"flySound", "collectSound"}) {
            // The first letter picks the file: "flySound" gives sounds/fly.mp3, "collectSound"
            // gives sounds/collect.mp3.
            plate->setProperty(name, engine::String::create(std::string("sounds/") +
                                                            (name[0] == 'f' ? "fly" : "collect") + ".mp3"));
        }
        plate->setProperty("bmFontFile", engine::String::create("fonts/gain.fnt"));
        screen->getView()->addChild(plate);
        // Both are shared by the whole process, so they are emptied for the sound and alert counts
        // to start at zero.
        engine::AudioEngine::getInstance()->reset();
        KZS::DiagnosticsRecord::instance().clear();
    }

    // Without properties the icon still has a texture, so a sprite can be made from it but raises
    // alerts.
    KZSprite* makeLook(bool withProperties) {
        KZSprite* icon = KZSprite::create();
        engine::Sprite* picture = engine::Sprite::create("icons/coin.png");
        icon->setTexture(picture->getTexture());
        icon->setTextureRect(picture->getTextureRect());
        icon->setPosition(engine::Vec2(700, 1000));
        if (withProperties) {
            icon->setProperty("flySound", engine::String::create("sounds/fly.mp3"));
            icon->setProperty("collectSound", engine::String::create("sounds/collect.mp3"));
            icon->setProperty("particle", engine::String::create("sounds/fly.mp3"));
            icon->setProperty("bmFontFile", engine::String::create("fonts/gain.fnt"));
            icon->setProperty("bmFontColor", engine::String::create("FF8000"));
            icon->setProperty("bmFontPostfix", engine::String::create("$"));
        }
        screen->getView()->addChild(icon);
        return icon;
    }

    // The 7 comes back in applyInfluence(7) and "Coins" begins the name of the arrival post,
    // CoinsInfluenceArived. A size of 0 makes the sprite invisible. The result is null when the
    // look has no texture, hence the check before it is added to the view.
    InfluenceSprite* influence(int value = 5, int size = 3, float delay = 0, bool autoCollect = false) {
        InfluenceSprite* sprite = InfluenceSprite::create(autoCollect, look, departure, landing, 7, "Coins",
                                                          value, size, screen->getView(), delay, false);
        if (sprite) screen->getView()->addChild(sprite);
        return sprite;
    }
    ConsumableSprite* consumable(int quantity = 3) {
        ConsumableSprite* sprite = ConsumableSprite::create(look, departure, landing, plate, plate, 0, "soap",
                                                            quantity, 2, screen->getView(), 0, false);
        if (sprite) screen->getView()->addChild(sprite);
        return sprite;
    }
    // Calls the sprite's touch handler directly, past the dispatcher, so a sprite gets the tap
    // even when it is not registered for touches. Registration therefore has to be checked on the
    // dispatcher itself.
    static void tap(CollectibleSprite* sprite, const engine::Vec2& world) {
        engine::Touch* touch = engine::Touch::create();
        // Touch y runs down from the top of a 1024 high view, so world y 350 is sent as 674. The
        // assertion below checks that it converts back.
        touch->setTouchInfo(0, world.x, 1024 - world.y);
        ASSERT_NEAR(touch->getLocation().y, world.y, 0.01);
        sprite->nodeTouchEnded(nullptr, touch, nullptr);
    }
    static void tapOn(CollectibleSprite* sprite) {
        // The bounds are read at the moment of the tap, so this hits the sprite wherever its
        // flight has taken it.
        const engine::Rect bounds = sprite->getWorldBounding();
        tap(sprite, engine::Vec2(bounds.getMidX(), bounds.getMidY()));
    }
    static int effectsPlayed() {
        int count = 0;
        for (const auto& request : engine::AudioEngine::getInstance()->getRequests()) {
            // The comparison adds 1 for a played effect and 0 for other audio requests.
            count += request.kind == engine::AudioEngine::Request::Kind::PlayEffect;
        }
        return count;
    }

    KZSprite* look = nullptr;
    engine::Node* departure = nullptr;
    engine::Node* landing = nullptr;
    KZNode* plate = nullptr;
};

TEST_F(CollectibleSpriteTest,
       SpritesLandInsideTheAreaApartWhileThereIsRoomAndOnTheLastCandidateWhenThereIsNone) {
    struct Case {
        engine::Size area;
        int sprites;
        bool apart;
    };
    // Only the first area has to keep its sprites 20 apart. The diagonal of 10 x 10 is about 14,
    // so no two points there can be, and creating 20 sprites must still come to an end. The last
    // two rows cover widths below 1 and of exactly 0.
    const Case cases[] = {{engine::Size(400, 300), 4, true},
                          {engine::Size(10, 10), 20, false},
                          {engine::Size(0.5f, 0.5f), 3, false},
                          {engine::Size(0, 50), 2, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.area.width);
        landing->setContentSize(test.area);
        std::vector<InfluenceSprite*> made;
        for (int index = 0; index < test.sprites; ++index) made.push_back(influence());
        ASSERT_EQ(InfluenceSprite::m_influenceSprites.size(), static_cast<std::size_t>(test.sprites));
        bool allApart = true;
        for (std::size_t a = 0; a < made.size(); ++a) {
            const engine::Vec2 point = made[a]->getLandingPoint();
            EXPECT_GE(point.x, 300);
            // Widths below 1 are treated as 1 here: for width 0 an x from 300 to 301 is accepted.
            EXPECT_LE(point.x, 300 + std::max(test.area.width, 1.0f));
            EXPECT_GE(point.y, 300);
            // Compares each sprite with the earlier ones only, which covers every pair once.
            for (std::size_t b = 0; b < a; ++b) allApart &= point.distance(made[b]->getLandingPoint()) >= 20;
        }
        if (test.apart) {
            EXPECT_TRUE(allApart);
        }
        // The next row expects the static list to hold just its own sprites, so these are
        // destroyed and the pool drained to let go of the last references.
        for (InfluenceSprite* sprite : made) sprite->destroy();
        engine::AutoreleasePool::instance().drain();
        EXPECT_TRUE(InfluenceSprite::m_influenceSprites.empty());
    }
}

TEST_F(CollectibleSpriteTest, AnInfluenceFliesInWaitsForATapFliesHomeAndIsAppliedOnce) {
    NotificationRecorder recorder{"CoinsInfluenceArived", "logAnalyticsEvent"};
    InfluenceSprite* sprite = influence();
    ASSERT_NE(sprite, nullptr);
    // The sprite leaves its parent before the test ends; this reference keeps it valid for the
    // checks after that.
    sprite->retain();
    EXPECT_FALSE(sprite->isVisible());
    tapOn(sprite);
    EXPECT_FALSE(sprite->isCollected()) << "taps during the fly-in do nothing";
    wait(1.1);
    EXPECT_TRUE(sprite->isFlyInFinished());
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_EQ(sprite->getPosition(), sprite->getLandingPoint());
    EXPECT_EQ(effectsPlayed(), 1) << "the fly sound";

    tap(sprite, engine::Vec2(5, 5));
    EXPECT_FALSE(sprite->isCollected()) << "a tap elsewhere";
    EXPECT_CALL(model, applyInfluence(7)).Times(1);
    tapOn(sprite);
    // The second tap must change nothing: Times(1) and the list of two events below would both
    // show a repeat.
    tapOn(sprite);
    ASSERT_NE(sprite->getLabel(), nullptr);
    EXPECT_EQ(static_cast<engine::Label*>(sprite->getLabel())->getString(), "+5$");
    wait(0.4);
    EXPECT_EQ(recorder.count("CoinsInfluenceArived"), 1u);
    EXPECT_EQ(sprite->getPosition(), sprite->getHomePoint());
    EXPECT_FALSE(sprite->isVisible());
    std::vector<std::string> events;
    for (const auto& post : recorder.posts()) {
        // The recorder also holds the arrival post, so the analytics events are picked out, in the
        // order they were sent.
        if (post.name == "logAnalyticsEvent") events.push_back(post.value("eventName"));
    }
    EXPECT_EQ(events, (std::vector<std::string>{"Influence_Clicked", "Influence_Collected"}));
    wait(5.0);
    EXPECT_EQ(sprite->getParent(), nullptr) << "gone five seconds after its arrival";
    EXPECT_EQ(sprite->getLabel(), nullptr);
    sprite->release();
}

TEST_F(CollectibleSpriteTest, ReturningToTheCoverAppliesAtOnceAndTheFlightsEndAppliesNothingMore) {
    InfluenceSprite* sprite = influence();
    wait(1.1);
    EXPECT_CALL(model, applyInfluence(7)).Times(1);
    sprite->collect(0, true);
    post("moveBackToCover");
    // Outlasts the 0.4 second flight home, so a second application at its end would break
    // Times(1).
    wait(0.5);
}

TEST_F(CollectibleSpriteTest, ASizeZeroInfluenceNeverShowsOrSoundsAndIsAppliedWhenItsFlightEnds) {
    InfluenceSprite* sprite = influence(5, 0);
    EXPECT_TRUE(sprite->isInvisible());
    EXPECT_TRUE(sprite->isCollected());
    // This expectation is verified and cleared before the next is set, which pins the moment:
    // nothing in the first 0.3 seconds, then one application within the following 0.1.
    EXPECT_CALL(model, applyInfluence(7)).Times(0);
    wait(0.3);
    ::testing::Mock::VerifyAndClearExpectations(&model);
    EXPECT_CALL(model, applyInfluence(7)).Times(1);
    wait(0.1);
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_EQ(sprite->getLabel(), nullptr);
    EXPECT_EQ(effectsPlayed(), 0);
}

// The register post makes waiting sprites tappable again. A sprite that was collected on entry
// must not react to it, or it could be collected a second time.
TEST_F(CollectibleSpriteTest, AnInfluenceCollectedOnEntryIsNotSwitchedBackToTaps) {
    struct Case {
        const char* name;
        int size;
        bool autoCollect;
    };
    for (const Case& test : {Case{"invisible", 0, false}, Case{"auto", 3, true}}) {
        SCOPED_TRACE(test.name);
        InfluenceSprite* sprite = influence(5, test.size, 0, test.autoCollect);
        sprite->retain();
        EXPECT_CALL(model, applyInfluence(7)).Times(1);
        // Both kinds are applied within half a second and without a tap.
        wait(0.5);
        ::testing::Mock::VerifyAndClearExpectations(&model);
        post("registerObserverTouchableNode");
        EXPECT_FALSE(screen->getTouchDispatcher().isNodeTouchObserverRegistered(sprite));
        // Removes the sprite before the next row, whose posts would otherwise reach it as well.
        sprite->destroy();
        sprite->release();
    }
}

TEST_F(CollectibleSpriteTest, AnInfluenceOfNothingFliesAndAppliesWithoutALabel) {
    // The label shows the gain, as in "+5$"; with a gain of 0 there is none to show, yet the
    // influence still has to be applied.
    InfluenceSprite* sprite = influence(0);
    wait(1.1);
    EXPECT_CALL(model, applyInfluence(7)).Times(1);
    tapOn(sprite);
    wait(0.4);
    EXPECT_EQ(sprite->getLabel(), nullptr);
}

TEST_F(CollectibleSpriteTest, ALocationChangeSendsEveryLiveSpriteHomeOneAfterAnother) {
    std::vector<InfluenceSprite*> sprites = {influence(), influence(), influence()};
    for (InfluenceSprite* sprite : sprites) sprite->retain();
    wait(1.1);
    EXPECT_CALL(model, applyInfluence(7)).Times(3);
    post("locationChanged");
    // The flights start between 0.5 and 0.7 seconds after the post and take 0.4 each, so the
    // arrivals lie between 0.9 and 1.1 seconds. Checks at 0.8 and 1.1 enclose them.
    wait(0.8);
    for (InfluenceSprite* sprite : sprites)
        EXPECT_TRUE(sprite->isVisible()) << "none home before 0.5 + 0.4 s";
    wait(0.3);
    for (InfluenceSprite* sprite : sprites) {
        EXPECT_FALSE(sprite->isVisible()) << "all home by 0.7 + 0.4 s";
        sprite->release();
    }
}

TEST_F(CollectibleSpriteTest, ALookWithoutItsPropertiesAlertsOncePerPropertyAndWithoutATextureMakesNoSprite) {
    look = makeLook(false);
    ASSERT_NE(influence(), nullptr);
    const auto& alerts = KZS::DiagnosticsRecord::instance().alerts();
    ASSERT_EQ(alerts.size(), 3u);
    EXPECT_EQ(alerts[0].title, "ERROR in InfluenceSprtie");
    EXPECT_EQ(alerts[0].text, "Influence Sprite must have a valid property - missing property flySound");
    look->setProperty("collectSound", engine::String::create("sounds/none.mp3"));
    influence();
    // The first sprite raised alerts 0 to 2. The second raises number 3 for flySound, which is
    // still missing, and number 4 for collectSound, which now names a file that does not exist.
    EXPECT_EQ(alerts[4].text,
              "Influence Sprite must have a valid property - invalid file name (sounds/none.mp3) in property "
              "(collectSound)");

    KZSprite* blank = KZSprite::create();
    EXPECT_EQ(InfluenceSprite::create(false, blank, departure, landing, 1, "xp", 1, 1, nullptr, 0, false),
              nullptr);
    // The failed creation must not leave an entry in the static list, which still holds the two
    // earlier sprites.
    EXPECT_TRUE(InfluenceSprite::m_influenceSprites.size() == 2u);
}

TEST_F(CollectibleSpriteTest, ALandingNodeMovedMovesTheSpritesWithIt) {
    InfluenceSprite* sprite = influence();
    ConsumableSprite* item = consumable();
    wait(1.1);
    const engine::Vec2 before = sprite->getPosition();
    const engine::Vec2 itemBefore = item->getPosition();
    KZNode* node = KZNode::create();
    node->setPosition(engine::Vec2(300, 300));
    // Both kinds listen under their own name but take the same payload, including the key
    // "InfluenceLandingNode".
    for (const char* name : {"influenceItemMove", "consumableItemMove"}) {
        engine::Dictionary* payload = engine::Dictionary::create();
        payload->setObject(node, "InfluenceLandingNode");
        // The new position travels as text. Against the node's (300, 300) it is a shift of (-50,
        // 20), which each sprite adds to its own place instead of jumping to the node.
        payload->setString("250", "landingNodePositionX");
        payload->setString("320", "landingNodePositionY");
        post(name, payload);
    }
    wait(0.2);
    EXPECT_EQ(sprite->getPosition(), before + engine::Vec2(-50, 20));
    EXPECT_EQ(item->getPosition(), itemBefore + engine::Vec2(-50, 20));
}

TEST_F(CollectibleSpriteTest, TheTutorialsIgnoreTapsWhileTheyAsk) {
    InfluenceSprite* sprite = influence();
    wait(1.1);
    // The flag is static and holds for all influence sprites, so it is reset right after the tap.
    InfluenceSprite::m_ignoreTouch = true;
    tapOn(sprite);
    InfluenceSprite::m_ignoreTouch = false;
    EXPECT_FALSE(sprite->isCollected());
    // After touches have been switched off and on again, a waiting sprite must still be
    // collectable.
    post("unregisterObserverTouchableNode");
    post("registerObserverTouchableNode");
    tapOn(sprite);
    EXPECT_TRUE(sprite->isCollected());
}

TEST_F(CollectibleSpriteTest, AConsumableJumpsToItsPlateAddsItsUnitsOnceAndIsGone) {
    NotificationRecorder recorder{"consumableArived", "updateAllOverlays"};
    ConsumableSprite* sprite = consumable();
    ASSERT_NE(sprite, nullptr);
    sprite->retain();
    ASSERT_NE(sprite->getLabel(), nullptr);
    // A consumable carries its quantity from the start, while an influence gets its label when it
    // is collected.
    EXPECT_EQ(static_cast<engine::Label*>(sprite->getLabel())->getString(), "3");
    wait(1.1);
    EXPECT_CALL(model, increaseToolCount("soap", 3)).Times(1);
    tapOn(sprite);
    wait(0.4);
    EXPECT_TRUE(sprite->hasArrived());
    // It leaves at once on arrival, unlike an influence, which stays for another five seconds.
    EXPECT_EQ(sprite->getParent(), nullptr);
    ASSERT_EQ(recorder.count("consumableArived"), 1u);
    EXPECT_EQ(recorder.posts()[0].value("quantity"), "3");
    EXPECT_EQ(recorder.posts()[0].value("consumableId"), "soap");
    EXPECT_EQ(recorder.count("updateAllOverlays"), 1u);
    // Units already added must not be added again by the return to the cover; Times(1) still
    // applies here.
    post("moveBackToCover");
    sprite->release();
    steps(1);
    // The list is checked only after the test's own reference is gone and a frame has run.
    EXPECT_TRUE(ConsumableSprite::m_ConsumableSprites.empty());
}

TEST_F(CollectibleSpriteTest, AConsumedConsumableVanishesWithoutAddingAnything) {
    ConsumableSprite* sprite = consumable();
    sprite->retain();
    wait(1.1);
    EXPECT_CALL(model, increaseToolCount(_, _)).Times(0);
    post("consumeConsumableItem");
    EXPECT_EQ(sprite->getParent(), nullptr);
    // Gives a flight that was wrongly started time to arrive and break Times(0).
    wait(1);
    sprite->release();
}

}  // namespace
