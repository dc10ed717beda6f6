/*
 * Checks scroll views, menus and buttons through simulated touches and direct calls. The fixture
 * starts a scene before each test, and a helper feeds begin, move and end phases to the GL view.
 * Scrolling tests compare a view's offset with what a recording delegate heard, while the menu and
 * button tests collect the callbacks that a press, drag or lift triggers. Setting up a view may
 * already notify the delegate, so tests that count notifications clear the record first.
 */
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/base/GLView.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemLabel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ScrollViewDelegate.h"

using namespace engine;

namespace {

class ScrollRecorder : public ScrollViewDelegate {
public:
    // Reads the offset back from the view, so what is stored is the limited value already in
    // force, not the one asked for.
    void scrollViewDidScroll(ScrollView* view) override { offsets.push_back(view->getContentOffset()); }
    void scrollViewDidZoom(ScrollView*) override { ++zooms; }
    std::vector<Vec2> offsets;
    int zooms = 0;
};

class WidgetTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        // The base must set the engine up before a scene can run in it.
        EngineTest::SetUp();
        scene = runScene();
    }

    // A touch in window points, y up.
    void touch(const char* phase, float x, float y) {
        GLView* view = director()->getOpenGLView();
        int id = 1;
        // The GL view takes y from the top, so a point is turned over in the 1024 high window: y =
        // 612 becomes 412.
        float frameY = 1024 - y;
        std::string kind = phase;
        if (kind == "begin") view->handleTouchesBegin(1, &id, &x, &frameY);
        if (kind == "move") view->handleTouchesMove(1, &id, &x, &frameY);
        if (kind == "end") view->handleTouchesEnd(1, &id, &x, &frameY);
    }

    // A 200 x 100 view at (100, 100) onto 600 x 300 of content.
    ScrollView* scrollView() {
        ScrollView* view = ScrollView::create(Size(200, 100));
        view->setPosition(100, 100);
        // Sizes the content, not the view, which keeps the 200 x 100 given to create.
        view->setContentSize(Size(600, 300));
        view->setDelegate(&recorder);
        scene->addChild(view);
        return view;
    }

    Scene* scene = nullptr;
    ScrollRecorder recorder;
};

TEST_F(WidgetTest, ScrollOffsetsStayWithinTheContainerLimits) {
    ScrollView* view = scrollView();
    // The lower limit is view size minus content size: 200 - 600 = -400 and 100 - 300 = -200.
    EXPECT_EQ(view->minContainerOffset(), Vec2(-400, -200));
    EXPECT_EQ(view->maxContainerOffset(), Vec2::ZERO);
    struct Case {
        Vec2 asked;
        Vec2 got;
    };
    const Case cases[] = {
        {Vec2(-50, -60), Vec2(-50, -60)},
        {Vec2(30, 10), Vec2(0, 0)},
        {Vec2(-1000, -1000), Vec2(-400, -200)},
    };
    for (const Case& c : cases) {
        recorder.offsets.clear();
        view->setContentOffset(c.asked);
        EXPECT_EQ(view->getContentOffset(), c.got);
        EXPECT_EQ(recorder.offsets, std::vector<Vec2>{c.got}) << "the delegate hears each change";
    }
    // Starts from (-400, -200), left by the last case. The new limit is 200 - 300 = -100 and 100 -
    // 150 = -50.
    view->setContentSize(Size(300, 150));
    EXPECT_EQ(view->getContentOffset(), Vec2(-100, -50)) << "a smaller content brings the offset back";
    EXPECT_EQ(view->getViewSize(), Size(200, 100));
    EXPECT_EQ(view->getBoundingBox(), Rect(100, 100, 200, 100));
}

TEST_F(WidgetTest, AnAnimatedScrollMovesOverTimeAndTellsTheDelegateEachStep) {
    ScrollView* view = scrollView();
    recorder.offsets.clear();
    view->setContentOffset(Vec2(-300, 0), true);
    // The request alone moves nothing; the offset changes only as steps advance the time.
    EXPECT_EQ(view->getContentOffset(), Vec2::ZERO);
    steps(1);
    EXPECT_GT(view->getContentOffset().x, -300);
    EXPECT_LT(view->getContentOffset().x, 0);
    steps(2);
    EXPECT_EQ(view->getContentOffset(), Vec2(-300, 0));
    EXPECT_EQ(recorder.offsets.back(), Vec2(-300, 0));
    std::size_t heard = recorder.offsets.size();
    EXPECT_GE(heard, 3u);
    steps(3);
    EXPECT_EQ(recorder.offsets.size(), heard) << "quiet once arrived";
}

TEST_F(WidgetTest, DraggingMovesTheContentAlongTheAllowedDirection) {
    ScrollView* view = scrollView();
    view->setContentOffset(Vec2(-200, -100));
    view->setDirection(ScrollView::Direction::HORIZONTAL);
    touch("begin", 150, 150);
    // The finger moves by (-30, 20). Only the x part counts in the horizontal direction, so -200
    // becomes -230 and y stays at -100.
    touch("move", 120, 170);
    EXPECT_TRUE(view->isDragging());
    EXPECT_EQ(view->getContentOffset(), Vec2(-230, -100));
    touch("end", 120, 170);
    EXPECT_FALSE(view->isDragging());
    touch("begin", 50, 50);  // outside the view
    touch("move", 0, 0);
    EXPECT_EQ(view->getContentOffset(), Vec2(-230, -100));
}

TEST_F(WidgetTest, ChildrenOfAScrollViewGoIntoItsContainer) {
    ScrollView* view = scrollView();
    Node* item = Node::create();
    item->setContentSize(Size(50, 50));
    Node* far = Node::create();
    far->setContentSize(Size(50, 50));
    far->setPosition(500, 250);
    view->addChild(item);
    view->addChild(far);
    EXPECT_EQ(item->getParent(), view->getContainer());
    view->setContentOffset(Vec2(-10, -20));
    // View position plus offset plus the item's place: 100 - 10 + 0 = 90 and 100 - 20 + 0 = 80.
    EXPECT_EQ(item->convertToWorldSpace(Vec2::ZERO), Vec2(90, 80));
    EXPECT_TRUE(view->isNodeVisible(item));
    // Lands at (490, 230) in the view, beyond its 200 x 100.
    EXPECT_FALSE(view->isNodeVisible(far));
}

TEST_F(WidgetTest, AMenuActivatesTheItemUnderTheLiftedFinger) {
    std::vector<std::string> pressed;
    // The callback copies the name, since the parameter refers to a temporary that is gone before
    // any touch comes.
    auto item = [&](const std::string& name, float y) {
        MenuItemLabel* label = MenuItemLabel::create(Label::createWithTTF(name, "Arial", 20, Size(100, 40)),
                                                     [&pressed, name](Ref*) { pressed.push_back(name); });
        label->setPosition(0, y);
        return label;
    };
    Menu* menu = Menu::createWithArray({item("play", 100), item("quit", -100)});
    scene->addChild(menu);
    // The menu sits at the window's centre (384, 512).
    touch("begin", 384, 612);
    EXPECT_TRUE(static_cast<MenuItem*>(menu->getChildren()[0])->isSelected());
    touch("end", 384, 612);
    // Slides from quit over play and is lifted on no item, so neither may be activated.
    touch("begin", 384, 412);
    touch("move", 384, 612);  // off quit, onto play
    touch("move", 384, 800);  // off every item
    touch("end", 384, 800);
    touch("begin", 10, 10);
    touch("end", 10, 10);
    EXPECT_EQ(pressed, std::vector<std::string>{"play"});
}

TEST_F(WidgetTest, AButtonReportsPressesInsideAndOutsideAndShowsItsStatesTitle) {
    ControlButton* button = ControlButton::create("Go", "Arial", 20);
    button->setPreferredSize(Size(100, 50));
    button->setTitleForState("Going", Control::HIGH_LIGHTED);
    button->setPosition(384, 512);
    scene->addChild(button);
    std::vector<int> events;
    int owner = 0;
    // The address of owner serves as a tag by which the handlers are removed later.
    button->addHandlerForControlEvents(
        [&](Ref*, Control::EventType event) { events.push_back(event); },
        Control::TOUCH_DOWN | Control::TOUCH_UP_INSIDE | Control::TOUCH_UP_OUTSIDE | Control::DRAG_EXIT,
        &owner);
    touch("begin", 384, 512);
    EXPECT_EQ(button->getCurrentTitle(), "Going");
    touch("end", 390, 520);
    EXPECT_EQ(button->getCurrentTitle(), "Go");
    touch("begin", 384, 512);
    // This is 216 to the right of the centre, far past half of the 100 width, so the exit is
    // reported before the lift outside.
    touch("move", 600, 512);
    touch("end", 600, 512);
    EXPECT_EQ(events, (std::vector<int>{Control::TOUCH_DOWN, Control::TOUCH_UP_INSIDE, Control::TOUCH_DOWN,
                                        Control::DRAG_EXIT, Control::TOUCH_UP_OUTSIDE}));
    button->removeHandlersOf(&owner);
    button->setEnabled(false);
    touch("begin", 384, 512);
    touch("end", 384, 512);
    EXPECT_EQ(events.size(), 5u);
}

}  // namespace
