/*
 * Checks which nodes hear a touch, and in what order. Small logging classes play the parts of
 * touchable, draggable, swipeable and observer, and all write to one shared log, so most tests
 * compare a single list with the expected sequence. The fixture puts a view under a controller and
 * calls its ccTouch methods directly; one test goes through the engine's event dispatcher instead.
 * A touch goes to the topmost node that takes it, which then owns it until it ends or is
 * cancelled, while trackers, swipeables and observers are told after the owner.
 */
#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/touch/EventDispatcher.h"
#include "engine/touch/EventTouch.h"
#include "kzs/testing/ExpectedAssertions.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZDraggableNodeInterface.h"
#include "kzs/view/KZNodeTouchObserverInterface.h"
#include "kzs/view/KZSwipeableNodeInterface.h"
#include "kzs/view/KZTouchDispatcher.h"
#include "kzs/view/KZTouchableToolInterface.h"
#include "kzs/view/test/ViewTest.h"

namespace {

using Log = std::vector<std::string>;

class Target : public engine::Node, public KZTouchableToolInterface {
public:
    Target(Log& log, std::string name, bool takes) : m_log(log), m_name(std::move(name)), m_takes(takes) {
        // Covers the point (50, 50) used by most tests when the node is left at its default
        // position.
        setContentSize(engine::Size(100, 100));
    }
    bool touchBegan(engine::Touch*, engine::Event*) override {
        m_log.push_back(m_name + " began");
        // Runs in the middle of delivery, before the answer is given, so that a test can change
        // the registrations while the controller is still asking nodes.
        if (onBegan) onBegan();
        return m_takes;
    }
    void touchMoved(engine::Touch*, engine::Event*) override { m_log.push_back(m_name + " moved"); }
    void touchEnded(engine::Touch*, engine::Event*) override { m_log.push_back(m_name + " ended"); }
    void touchCancelled(engine::Touch*, engine::Event*) override { m_log.push_back(m_name + " cancelled"); }
    std::string getToolId() override { return m_name; }
    bool isCategory() override { return false; }
    void untouch() override {}

    std::function<void()> onBegan;

protected:
    // Refers to the fixture's log, which therefore has to outlive the node.
    Log& m_log;
    std::string m_name;
    bool m_takes;
};

class DragTool : public Target, public KZDraggableNodeInterface {
public:
    DragTool(Log& log, std::string name) : Target(log, std::move(name), true) {}
    // Point 0 is the home position. Any other index gives a distant point, so asking for the wrong
    // one would show in the final position.
    engine::Vec2 getDynamicPoint(int index) override { return index == 0 ? home : engine::Vec2(500, 500); }
    void lock() override { m_log.push_back(m_name + " lock"); }
    void unlock() override { m_log.push_back(m_name + " unlock"); }
    engine::Vec2 home{10, 10};
};

class Swiper : public engine::Node, public KZSwipeableNodeInterface {
public:
    explicit Swiper(Log& log) : m_log(log) { setContentSize(engine::Size(100, 100)); }
    void touchMoved(engine::Touch*, engine::Event*, bool active) override {
        // The flag tells whether the touch is over the node at this move; the moves arrive either
        // way.
        m_log.push_back(active ? "swipe inside" : "swipe outside");
    }

private:
    Log& m_log;
};

class Watcher : public KZNodeTouchObserverInterface {
public:
    explicit Watcher(Log& log) : m_log(log) {}
    bool nodeTouchBegan(engine::Node* node, engine::Touch*, engine::Event*) override {
        m_log.push_back("observer began " + owner(node));
        return true;  // must not take the touch
    }
    void nodeTouchMoved(engine::Node* node, engine::Touch*, engine::Event*) override {
        m_log.push_back("observer moved " + owner(node));
    }
    void nodeTouchEnded(engine::Node* node, engine::Touch*, engine::Event*) override {
        m_log.push_back("observer ended " + owner(node));
    }
    void nodeTouchCancelled(engine::Node* node, engine::Touch*, engine::Event*) override {
        m_log.push_back("observer cancelled " + owner(node));
    }

private:
    static std::string owner(engine::Node* node) {
        // A touch without an owner comes with a null node. The cast then gives null too, and the
        // log reads "none".
        auto* target = dynamic_cast<Target*>(node);
        return target ? target->getToolId() : "none";
    }
    Log& m_log;
};

class LockingController : public viewtest::RecordingController {
public:
    // With "locked" left null, no registered tool counts as locked.
    bool isToolLocked(engine::Node* node) override { return node == locked; }
    engine::Node* locked = nullptr;
};

class TouchTest : public viewtest::ViewTest {
protected:
    void SetUp() override {
        viewtest::ViewTest::SetUp();
        controller = engine::createAutoreleased<LockingController>();
        controller->retain();
        view = KZLayer::create();
        controller->setView(view);
        runScene()->addChild(view);
    }

    void TearDown() override {
        controller->release();
        viewtest::ViewTest::TearDown();
    }

    template <typename T, typename... Args>
    T* add(int zOrder, Args&&... args) {
        // The log always goes in as the first constructor argument. The node is put into the view
        // but not registered; tests register it for the role they need.
        T* node = engine::createAutoreleased<T>(log, std::forward<Args>(args)...);
        view->addChild(node, zOrder);
        return node;
    }
    Target* target(const std::string& name, bool takes, int zOrder = 0) {
        Target* node = add<Target>(zOrder, name, takes);
        // Unlike add(), this also makes the node a candidate for owning touches.
        controller->registerTouchableNode(node);
        return node;
    }

    void began(engine::Touch* touch) { controller->ccTouchBegan(touch, nullptr); }
    void moved(engine::Touch* touch) { controller->ccTouchMoved(touch, nullptr); }
    void ended(engine::Touch* touch) { controller->ccTouchEnded(touch, nullptr); }

    Log log;
    LockingController* controller;
    KZLayer* view;
};

TEST_F(TouchTest, TopMostTakerOwnsTheTouch) {
    target("bottom", true, 0);
    target("refuses", false, 2);
    target("middle", true, 1);
    engine::Touch* touch = touchAt(1, 50, 50);
    began(touch);
    moved(touch);
    ended(touch);
    // Highest z order is asked first: "refuses" at 2 declines, "middle" at 1 takes it, and
    // "bottom" is not asked at all. Moves and the end then go to the owner alone.
    EXPECT_EQ(log, (Log{"refuses began", "middle began", "middle moved", "middle ended"}));
}

TEST_F(TouchTest, NodesAwayFromTheTouchOrOffStageAreNotAsked) {
    Target* far = target("far", true);
    far->setPosition(300, 300);
    target("hidden", true)->setVisible(false);
    Target* detached = target("detached", true);
    // Keeps the node alive after it leaves the view, so that the touch meets a node that exists
    // but is off stage.
    detached->retain();
    detached->removeFromParent();
    began(touchAt(1, 50, 50));
    // The message is evaluated only when the expectation fails, and then the log has a first entry
    // to show.
    EXPECT_TRUE(log.empty()) << log.front();
    detached->release();
}

TEST_F(TouchTest, DrawOrderFollowsTheTreeNotTheRegistration) {
    Target* back = target("back", true, -1);
    Target* parent = target("parent", true, 0);
    Target* child = engine::createAutoreleased<Target>(log, "child", true);
    // The child is drawn over its parent, so it is asked first and, since it takes the touch, the
    // parent hears nothing. The layer beneath, "back" at -1, is last in line.
    parent->addChild(child);
    controller->registerTouchableNode(child);
    began(touchAt(1, 50, 50));
    EXPECT_EQ(log, (Log{"child began"}));
    (void)back;
}

TEST_F(TouchTest, SwipeablesHearEveryMoveWithWhetherTheTouchIsOverThem) {
    target("owner", true);
    Swiper* swiper = add<Swiper>(0);
    controller->registerSwipeableNode(swiper);
    engine::Touch* touch = touchAt(1, 50, 50);
    began(touch);
    moved(touch);
    // (250, 250) lies outside both 100x100 nodes. The owner still gets the move because it owns
    // the touch, and the swiper hears it with the flag turned to false.
    moveTouch(touch, 1, 250, 250);
    moved(touch);
    EXPECT_EQ(log, (Log{"owner began", "owner moved", "swipe inside", "owner moved", "swipe outside"}));
}

TEST_F(TouchTest, TrackersAndObserversSeeEveryTouchWithItsOwner) {
    // Made with add(), so it is a tracker only. Its true answer does not take the touch: in the
    // second round the owner is still "none".
    Target* tracker = add<Target>(0, "tracker", true);
    tracker->setPosition(600, 600);  // hears touches far from it
    controller->registerTrackingNode(tracker);
    Watcher watcher(log);
    controller->registerNodeTouchObserver(&watcher);
    target("button", true);
    engine::Touch* onButton = touchAt(1, 50, 50);
    began(onButton);
    ended(onButton);
    engine::Touch* onNothing = touchAt(2, 400, 400);
    began(onNothing);
    ended(onNothing);
    // The watcher lives on this test's stack and has to be unregistered before it goes out of
    // scope.
    controller->unregisterNodeTouchObserver(&watcher);
    EXPECT_EQ(log, (Log{"button began", "tracker began", "observer began button", "button ended",
                        "tracker ended", "observer ended button", "tracker began", "observer began none",
                        "tracker ended", "observer ended none"}));
}

TEST_F(TouchTest, NullTouchesAreIgnored) {
    target("button", true);
    began(nullptr);
    moved(nullptr);
    ended(nullptr);
    controller->ccTouchCancelled(nullptr, nullptr);
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchTest, NodeLeavingDuringDeliveryHearsNothingMore) {
    Target* upper = target("upper", false, 1);
    Target* lower = target("lower", true, 0);
    // "upper" removes the next candidate while being asked and then refuses the touch. "lower"
    // must be skipped although it was registered when the touch began, and the end reaches nobody.
    upper->onBegan = [&] { controller->unregisterTouchableNode(lower); };
    engine::Touch* touch = touchAt(1, 50, 50);
    began(touch);
    ended(touch);
    EXPECT_EQ(log, (Log{"upper began"}));
}

TEST_F(TouchTest, LockedToolIsTouchedButNotMoved) {
    Target* tool = target("tool", true);
    controller->locked = tool;
    engine::Touch* touch = touchAt(1, 50, 50);
    began(touch);
    moved(touch);
    ended(touch);
    // The lock holds back only the moves; the tool still owns the touch, so its beginning and end
    // arrive as usual.
    EXPECT_EQ(log, (Log{"tool began", "tool ended"}));
}

TEST_F(TouchTest, CancelAllTouchesEndsOwnedTouchesOnce) {
    target("button", true);
    Watcher watcher(log);
    controller->registerNodeTouchObserver(&watcher);
    engine::Touch* touch = touchAt(1, 50, 50);
    began(touch);
    log.clear();
    controller->cancelAllTouches();
    // Cancelling has already taken the touch from the button. The late end must not reach it
    // again; only the observer hears it, now without an owner.
    ended(touch);
    controller->unregisterNodeTouchObserver(&watcher);
    EXPECT_EQ(log, (Log{"button cancelled", "observer cancelled button", "observer ended none"}));
}

TEST_F(TouchTest, ReleasedDraggableGoesHomeThenUnlocksAndIsBackInPlace) {
    KZS::testing::NotificationRecorder recorder{"tool.backInPlace"};
    DragTool* tool = add<DragTool>(0, "sponge");
    controller->registerTouchableNode(tool);
    engine::Touch* touch = touchAt(1, 50, 50);
    began(touch);
    EXPECT_TRUE(controller->isAnyToolBeingDragged());
    // Moves the tool away by hand, so that it has a distance to cover when released.
    tool->setPosition(200, 120);
    ended(touch);
    EXPECT_FALSE(controller->isAnyToolBeingDragged());
    EXPECT_TRUE(recorder.posts().empty()) << "not before it is home";
    // The way home takes several frames. Unlocking and the notification wait for the arrival,
    // which is why nothing was posted directly after the release.
    steps(3);
    EXPECT_EQ(tool->getPosition(), tool->home);
    EXPECT_EQ(log.back(), "sponge unlock");
    ASSERT_EQ(recorder.posts().size(), 1u);
    EXPECT_EQ(recorder.posts()[0].value("toolId"), "sponge");
    EXPECT_EQ(recorder.posts()[0].dictionary->objectForKey("toolObj"), tool);
}

TEST_F(TouchTest, TouchTakingAToolOnItsWayHomeStopsTheWay) {
    DragTool* tool = add<DragTool>(0, "sponge");
    controller->registerTouchableNode(tool);
    engine::Touch* first = touchAt(1, 50, 50);
    began(first);
    tool->setPosition(40, 40);
    ended(first);
    began(touchAt(2, 50, 50));
    // Read after the second touch has taken the tool. Three more steps would be enough to bring a
    // free tool home, as the test before shows, so an unchanged position means the movement was
    // stopped.
    const engine::Vec2 caught = tool->getPosition();
    steps(3);
    EXPECT_EQ(tool->getPosition(), caught);
}

TEST_F(TouchTest, EngineTouchesReachTheViewOnlyWhileTouchIsEnabled) {
    target("button", true);
    engine::Touch* touch = touchAt(1, 50, 50);
    auto dispatch = [&](engine::EventTouch::EventCode code) {
        engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(
            engine::EventTouch::create(code, {touch}));
    };
    controller->setTouchEnabled(false);
    dispatch(engine::EventTouch::EventCode::BEGAN);
    EXPECT_TRUE(log.empty());
    controller->setTouchEnabled(true);
    // The same touch begins again; it had no owner from the first attempt, because the controller
    // was not listening then.
    dispatch(engine::EventTouch::EventCode::BEGAN);
    dispatch(engine::EventTouch::EventCode::ENDED);
    EXPECT_EQ(log, (Log{"button began", "button ended"}));
}

TEST_F(TouchTest, RegisteringSomethingThatIsNotTouchableAsserts) {
    // Catches the assertions that the two wrong registrations raise, so they do not end the test.
    // The touch that follows must pass without meeting either node.
    KZS::testing::ExpectedAssertions expected;
    controller->registerTouchableNode(engine::Node::create());
    controller->registerSwipeableNode(engine::Node::create());
    began(touchAt(1, 0, 0));
    EXPECT_TRUE(log.empty());
}

}  // namespace
