/*
 * Feeds touches to the view as a platform would and checks which listeners hear them, in what
 * order, and what happens when listeners come and go during delivery. Touches enter in frame
 * pixels with y down, the view turns them into touch objects in design coordinates with y up, and
 * the dispatcher offers them to layers and fixed-priority listeners. Layers write what they hear
 * to one shared log, which the fixture clears before each test. Custom events and the notification
 * centre are tested for order, data, sender filters and removal.
 */
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/base/GLView.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/String.h"
#include "engine/nodes/Layer.h"
#include "engine/touch/EventCustom.h"
#include "engine/touch/EventDispatcher.h"
#include "engine/touch/EventListenerCustom.h"
#include "engine/touch/EventListenerTouchOneByOne.h"
#include "engine/touch/Touch.h"

using namespace engine;

namespace {

// Shared by the layers and listeners of these tests. It lives outside the fixture so that layers
// can write to it without holding a pointer to the test.
std::vector<std::string> heard;

// A layer that takes the touches landing on its content and writes what it gets.
class TouchLayer : public Layer {
public:
    // With a zero anchor that is not ignored, the position is the lower left corner, so the layer
    // covers exactly the given area of its parent.
    static TouchLayer* create(const std::string& name, const Rect& area, bool swallow = true) {
        auto* layer = createAutoreleased<TouchLayer>();
        layer->setName(name);
        layer->setIgnoreAnchorPointForPosition(false);
        layer->setAnchorPoint(Vec2::ZERO);
        layer->setPosition(area.origin);
        layer->setContentSize(area.size);
        layer->setSwallowsTouches(swallow);
        layer->setTouchEnabled(true);
        return layer;
    }
    bool ccTouchBegan(Touch* touch, Event*) override {
        // Written before the hit test, so the log shows that a layer was asked even when it then
        // declines. Only a true result claims the touch and brings its later phases.
        heard.push_back(getName() + " began");
        // Runs in the middle of a dispatch, which lets a test change the scene at that moment.
        if (onBegan) onBegan();
        return hitTest(touch->getLocation());
    }
    void ccTouchMoved(Touch* touch, Event*) override {
        Vec2 delta = touch->getDelta();
        // The casts drop any fraction, so the log suits whole-number movements only.
        heard.push_back(getName() + " moved " + std::to_string(int(delta.x)) + "," +
                        std::to_string(int(delta.y)));
    }
    void ccTouchEnded(Touch*, Event*) override { heard.push_back(getName() + " ended"); }
    void ccTouchCancelled(Touch*, Event*) override { heard.push_back(getName() + " cancelled"); }
    std::function<void()> onBegan;
};

class EventDispatcherTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        heard.clear();
        scene = runScene();
    }

    // Touches in frame pixels, y down; the frame is the window here.
    void touch(const char* phase, int id, float x, float yFromTop) {
        // The handlers take arrays and a count, so single values are passed by address with a
        // count of 1. An unknown phase matches no line and sends nothing.
        GLView* view = director()->getOpenGLView();
        std::string kind = phase;
        if (kind == "begin") view->handleTouchesBegin(1, &id, &x, &yFromTop);
        if (kind == "move") view->handleTouchesMove(1, &id, &x, &yFromTop);
        if (kind == "end") view->handleTouchesEnd(1, &id, &x, &yFromTop);
        if (kind == "cancel") view->handleTouchesCancel(1, &id, &x, &yFromTop);
    }

    EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }

    Scene* scene = nullptr;
};

TEST_F(EventDispatcherTest, TheTopMostLayerThatTakesATouchGetsItsMovesAndEnd) {
    scene->addChild(TouchLayer::create("back", Rect(0, 0, 768, 1024)), 0);
    scene->addChild(TouchLayer::create("front", Rect(0, 0, 100, 100)), 1);
    // Window y is 1024 - frame y.
    touch("begin", 1, 50, 1024 - 50);
    // In window coordinates the touch goes from (50, 50) to (60, 55), so the delta is 10,5, with y
    // growing upwards.
    touch("move", 1, 60, 1024 - 55);
    touch("end", 1, 60, 1024 - 55);
    // The front layer swallows the touch, so the back one is never asked.
    EXPECT_EQ(heard, (std::vector<std::string>{"front began", "front moved 10,5", "front ended"}));
    heard.clear();
    // This point is outside the front layer's 100 by 100 area. The front is asked first and
    // declines, the back claims the touch, and the cancel goes to the back alone.
    touch("begin", 2, 500, 500);
    touch("cancel", 2, 500, 500);
    EXPECT_EQ(heard, (std::vector<std::string>{"front began", "back began", "back cancelled"}));
}

TEST_F(EventDispatcherTest, ALaterChildIsAboveAnEarlierOneAndNegativeZOrdersAreBelowTheirParent) {
    Layer* parent = TouchLayer::create("parent", Rect(0, 0, 768, 1024), false);
    scene->addChild(parent);
    // None of these layers swallow, so each one is asked and the log gives the full order. It is
    // the reverse of drawing order: what is drawn last hears first.
    parent->addChild(TouchLayer::create("below", Rect(0, 0, 768, 1024), false), -1);
    parent->addChild(TouchLayer::create("first", Rect(0, 0, 768, 1024), false));
    parent->addChild(TouchLayer::create("second", Rect(0, 0, 768, 1024), false));
    touch("begin", 1, 10, 10);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"second began", "first began", "parent began", "below began"}));
}

TEST_F(EventDispatcherTest, FixedPrioritiesComeBeforeAndAfterTheSceneGraph) {
    scene->addChild(TouchLayer::create("layer", Rect(0, 0, 768, 1024), false));
    auto fixed = [this](const std::string& name, int priority) {
        EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
        // The name is captured by value because the helper's parameter is gone by the time a touch
        // arrives. Returning false leaves the touch for the listeners that follow.
        listener->onTouchBegan = [name](Touch*, Event*) {
            heard.push_back(name);
            return false;
        };
        dispatcher()->addEventListenerWithFixedPriority(listener, priority);
    };
    // Added out of order on purpose of the check: delivery goes -10, -5, the scene graph, then 5.
    fixed("after", 5);
    fixed("before", -5);
    fixed("first", -10);
    touch("begin", 1, 10, 10);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "before", "layer began", "after"}));
}

TEST_F(EventDispatcherTest, TouchLocationsFollowTheDesignResolution) {
    // The frame is twice the design size each way, so frame pixels are halved on the way in.
    director()->getOpenGLView()->setFrameSize(1536, 2048);
    director()->getOpenGLView()->setDesignResolutionSize(768, 1024, ResolutionPolicy::EXACT_FIT);
    std::vector<Vec2> seen;
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch* t, Event*) {
        seen.push_back(t->getLocation());
        return true;
    };
    listener->onTouchMoved = [&](Touch* t, Event*) {
        seen.push_back(t->getPreviousLocation());
        seen.push_back(t->getDelta());
        seen.push_back(t->getStartLocation());
        seen.push_back(t->getLocationInView());
    };
    dispatcher()->addEventListenerWithFixedPriority(listener, 1);
    touch("begin", 7, 100, 200);
    // The touch began at (100, 200), which is x 100 / 2 = 50 and y 1024 - 200 / 2 = 924. It moves
    // to (60, 934), so the delta is (10, 10), while the previous and start locations are both (50,
    // 924). The location in view keeps y down: 180 / 2 = 90.
    touch("move", 7, 120, 180);
    EXPECT_EQ(seen,
              (std::vector<Vec2>{Vec2(50, 924), Vec2(50, 924), Vec2(10, 10), Vec2(50, 924), Vec2(60, 90)}));
}

TEST_F(EventDispatcherTest, ListenersRemovedDuringATouchHearNothingMoreAndAddedOnesWaitForTheNext) {
    TouchLayer* front = TouchLayer::create("front", Rect(0, 0, 768, 1024), false);
    TouchLayer* back = TouchLayer::create("back", Rect(0, 0, 768, 1024), false);
    // Back is added first, so front is asked before it and can remove it before its turn. Neither
    // layer swallows, so back would otherwise have been heard.
    scene->addChild(back);
    scene->addChild(front);
    front->onBegan = [&] {
        back->removeFromParent();
        scene->addChild(TouchLayer::create("new", Rect(0, 0, 768, 1024), false));
    };
    touch("begin", 1, 10, 10);
    touch("end", 1, 10, 10);
    // The layer added during the touch hears neither its start nor its end.
    EXPECT_EQ(heard, (std::vector<std::string>{"front began", "front ended"}));
    heard.clear();
    // The callback must not run again, since it would use the back layer, which may be gone after
    // its removal.
    front->onBegan = nullptr;
    touch("begin", 2, 10, 10);
    EXPECT_EQ(heard, (std::vector<std::string>{"new began", "front began"}));
}

TEST_F(EventDispatcherTest, ALayerThatGoesAwayWithItsTouchHearsNoEnd) {
    TouchLayer* layer = TouchLayer::create("layer", Rect(0, 0, 768, 1024));
    scene->addChild(layer);
    touch("begin", 1, 10, 10);
    // Removal drops the claimed touch silently: no move, end or cancel follows. The pointer is not
    // used afterwards, as the scene may have held the last reference.
    layer->removeFromParent();
    touch("move", 1, 20, 20);
    touch("end", 1, 20, 20);
    EXPECT_EQ(heard, std::vector<std::string>{"layer began"});
}

TEST_F(EventDispatcherTest, LayersOfNodesThatDoNotRunHearNothing) {
    TouchLayer* layer = TouchLayer::create("layer", Rect(0, 0, 768, 1024));
    // The test holds the layer itself for the time it has no parent.
    layer->retain();
    touch("begin", 1, 10, 10);
    scene->addChild(layer);
    touch("begin", 2, 10, 10);
    layer->setTouchEnabled(false);
    touch("begin", 3, 10, 10);
    // Of the three touches only the second is heard: at the first the layer is not in the scene,
    // and at the third its touches are switched off.
    EXPECT_EQ(heard, std::vector<std::string>{"layer began"});
    layer->release();
}

TEST_F(EventDispatcherTest, CustomEventsReachTheirListenersInOrderWithTheirData) {
    std::vector<std::string> got;
    // The first callback captures this variable by reference, so it sees the listener assigned
    // below and not the null it starts with.
    EventListenerCustom* second = nullptr;
    dispatcher()->addCustomEventListener("event_renderer_recreated", [&](EventCustom* event) {
        got.push_back("first " + *static_cast<std::string*>(event->getUserData()));
        // Removal takes effect within the running dispatch, so the second listener is skipped
        // although it was registered when the event was sent.
        dispatcher()->removeEventListener(second);
    });
    second = dispatcher()->addCustomEventListener("event_renderer_recreated",
                                                  [&](EventCustom*) { got.push_back("second"); });
    dispatcher()->addCustomEventListener("other", [&](EventCustom*) { got.push_back("other"); });
    std::string data = "data";
    // Only the address is passed. The listeners have run by the time this returns, so a local
    // string lives long enough.
    dispatcher()->dispatchCustomEvent("event_renderer_recreated", &data);
    EXPECT_EQ(got, std::vector<std::string>{"first data"});
    EXPECT_TRUE(dispatcher()->hasEventListener("other"));
    dispatcher()->removeCustomEventListeners("other");
    // Sending an event that has no listeners left does nothing, and the list stays at one entry.
    dispatcher()->dispatchCustomEvent("other");
    EXPECT_EQ(got.size(), 1u);
}

TEST_F(EventDispatcherTest, TheNotificationCentreFiltersBySenderAndToleratesRemovalDuringAPost) {
    NotificationCenter* centre = NotificationCenter::getInstance();
    Ref* sender = String::create("sender");
    int anyone = 0;
    int fromSender = 0;
    std::string payload;
    // Only the addresses matter: they serve as the observers' identities, and the values are never
    // read.
    int keyA = 0, keyB = 0;
    // No sender is given, so this observer hears the notification from any object.
    centre->addObserver(
        &keyA,
        [&](Ref* object) {
            ++anyone;
            payload = object ? static_cast<String*>(object)->getString() : "";
            centre->removeAllObservers(&keyB);
        },
        "CCBNotification");
    // The last argument limits this observer to posts that carry that same object.
    centre->addObserver(
        &keyB, [&](Ref*) { ++fromSender; }, "CCBNotification", sender);
    centre->postNotification("CCBNotification", String::create("other"));
    EXPECT_EQ(anyone, 1);
    EXPECT_EQ(payload, "other");
    EXPECT_EQ(fromSender, 0) << "removed before its turn";
    // The first post removed this observer through keyA's callback, so it has to be added again.
    centre->addObserver(
        &keyB, [&](Ref*) { ++fromSender; }, "CCBNotification", sender);
    // With keyA gone, its callback can no longer remove keyB during the next post.
    centre->removeObserver(&keyA, "CCBNotification");
    centre->postNotification("CCBNotification", sender);
    EXPECT_EQ(fromSender, 1);
    // The result is the number removed: just the one added again above.
    EXPECT_EQ(centre->removeAllObservers(&keyB), 1);
}

}  // namespace
