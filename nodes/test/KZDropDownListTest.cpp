/*
 * Checks a drop-down list through the notifications it posts and hears. The fixture loads a sample
 * layout and listens for the loading announcement before showing it; bind() then posts the choices
 * to the list. The tests follow a choice from the tap to the label, the selected element and the
 * closing of the list, and check that a scroll is not taken for a choice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "kzs/testing/NotificationRecorder.h"
#include "nodes/DynamicScrollView.h"
#include "nodes/KZDropDownElement.h"
#include "nodes/KZDropDownList.h"
#include "nodes/test/NodeKitTest.h"

namespace {

using KZS::testing::NotificationRecorder;
using Names = std::vector<std::string>;

class DropDownListTest : public nodetest::NodeKitTest {
protected:
    void SetUp() override {
        nodetest::NodeKitTest::SetUp();
        useSampleAssets();
        ASSERT_TRUE(controller->initWithCcbNamed("ccb/DropDownSample.ccbi"));
        // Has to exist before show(), since entering the stage posts the announcement.
        loaded =
            std::make_unique<NotificationRecorder>(std::initializer_list<std::string>{"animationsLoaded"});
        view = show(controller->getView());
        list = dynamic_cast<KZDropDownList*>(KZLayer::getChildByProperty(view, "toolId", "animations"));
        ASSERT_NE(list, nullptr);
    }

    // Posts the ".bind" of the choices, each text also its id.
    static void bind(const Names& texts) {
        engine::Array* items = engine::Array::create();
        for (const std::string& text : texts) {
            KZDropDownElement* item = KZDropDownElement::create();
            item->setText(text);
            // The prefix makes id and text differ, so a mix-up of the two would be seen.
            item->setId("id." + text);
            items->addObject(item);
        }
        KZS::NotificationData data;
        data.dictionary = engine::Dictionary::create();
        data.dictionary->setObject(items, "items");
        KZS::NotificationCenter::sharedNotificationCenter()->post("animations.bind", data, nullptr);
    }

    std::unique_ptr<NotificationRecorder> loaded;
    KZLayer* view = nullptr;
    KZDropDownList* list = nullptr;
};

TEST_F(DropDownListTest, EnteringAnnouncesTheListOnce) {
    ASSERT_EQ(loaded->posts().size(), 1u);
    EXPECT_EQ(loaded->posts()[0].dictionary->objectForKey("object"), list);
}

TEST_F(DropDownListTest, BindingFillsTheElementsAndSelectsTheFirst) {
    // Recording starts before the bind, because binding itself posts the press of the first
    // element.
    NotificationRecorder pressed{"animationsElementPressed"};
    bind({"walk", "jump", "sleep"});
    for (int index = 0; index < 3; ++index) {
        KZDropDownElement* element = list->getElement(index);
        ASSERT_NE(element, nullptr) << index;
        EXPECT_EQ(element->getText(), (Names{"walk", "jump", "sleep"})[index]);
    }
    EXPECT_EQ(list->getElement(1)->getId(), "id.jump");
    EXPECT_EQ(list->getLabel(), "walk");
    ASSERT_EQ(pressed.posts().size(), 1u);
    EXPECT_EQ(pressed.posts()[0].dictionary->objectForKey("object"), list->getElement(0));
    EXPECT_EQ(pressed.posts()[0].value("notificationId"), "animationsElementPressed");

    // The earlier post stays in the recorder, so a count still at 1 shows that no new one came.
    bind({});
    EXPECT_EQ(list->getElement(0), nullptr) << "an empty bind leaves no elements";
    EXPECT_EQ(pressed.posts().size(), 1u) << "and selects nothing";
}

TEST_F(DropDownListTest, OpeningPostsCollapsedAndClosingPostsExpanded) {
    // Each change is posted twice, under "self." and then under "animations.", and comparing
    // names() checks that order too.
    NotificationRecorder recorder{"self.collapsed", "animations.collapsed", "self.expanded",
                                  "animations.expanded"};
    tap(list);
    EXPECT_TRUE(list->isExpanded());
    EXPECT_TRUE(list->getDynamicScrollView()->isVisible());
    tap(list);
    EXPECT_FALSE(list->isExpanded());
    EXPECT_EQ(recorder.names(),
              (Names{"self.collapsed", "animations.collapsed", "self.expanded", "animations.expanded"}));
}

TEST_F(DropDownListTest, AChoiceIsATapThatDoesNotScroll) {
    bind({"walk", "jump", "sleep"});
    steps(1);
    // Made after bind(), whose own press of the first element would otherwise be counted.
    NotificationRecorder pressed{"animationsElementPressed"};
    list->setExpand(true);
    KZDropDownElement* jump = list->getElement(1);
    const engine::Vec2 centre = jump->convertToWorldSpace(engine::Vec2(100, 25));
    engine::Touch* touch = touchAt(centre.x, centre.y);
    controller->ccTouchBegan(touch, nullptr);
    // The touch begins and ends at the same point, so only the moved offset tells this drag from a
    // tap.
    list->getDynamicScrollView()->setContentOffset(engine::Vec2(0, -10));
    controller->ccTouchEnded(touch, nullptr);
    EXPECT_TRUE(pressed.posts().empty()) << "a drag that scrolls chooses nothing";

    // The recorder is still empty here, so the single post expected below belongs to this tap.
    tap(list->getElement(2));
    ASSERT_EQ(pressed.posts().size(), 1u);
    EXPECT_EQ(pressed.posts()[0].dictionary->objectForKey("object"), list->getElement(2));
    EXPECT_EQ(list->getLabel(), "sleep");
    EXPECT_FALSE(list->isExpanded());
    EXPECT_EQ(list->getCurrentSelectedElement(), list->getElement(2));
}

}  // namespace
