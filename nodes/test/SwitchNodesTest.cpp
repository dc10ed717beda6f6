/*
 * Tests nodes that switch their visibility or state: debug nodes, the debug switch, the check box
 * and tutorial nodes. Debug nodes and the switch meet in one cloud entry named after their
 * activation string, which the switch flips and a debug node reads on entering. Tutorial nodes go
 * by the kind of controller that runs the scene. Properties are set before a node is placed, since
 * much of the behavior happens on entering.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/testing/ExpectedAssertions.h"
#include "kzs/testing/NotificationRecorder.h"
#include "nodes/KZCheckBoxNode.h"
#include "nodes/KZDebugMenuPressableSprite.h"
#include "nodes/KZDebugNode.h"
#include "nodes/KZNode.h"
#include "nodes/KZTutorialNode.h"
#include "nodes/NuzzlepodTutorialInterface.h"
#include "nodes/test/WidgetTest.h"

namespace {

using KZS::testing::NotificationRecorder;
using Names = std::vector<std::string>;

// Built from the activation string the helpers below set, tester, a dot and the property name; a
// change to either must be made in both places.
constexpr char kVisibilityKey[] = "tester.LoadDebugNodeVisibility";

class SwitchNodesTest : public nodetest::WidgetTest {
protected:
    KZDebugNode* debugNode(bool loadPersisted) {
        KZDebugNode* node = KZDebugNode::create();
        node->setProperty("LoadDebugNodeVisibility", loadPersisted);
        setText(node, "PersistActivationString", "tester");
        // Hidden first, so that a node found visible after placing can only have been shown by
        // entering the scene.
        node->setVisible(false);
        return place(node, controller->getView());
    }

    KZDebugMenuPressableSprite* debugSwitch(engine::Node* parent) {
        KZDebugMenuPressableSprite* sprite = KZDebugMenuPressableSprite::create();
        setText(sprite, "toolId", "debugSwitch");
        setText(sprite, "PersistActivationString", "tester");
        return place(sprite, parent, 300, 300);
    }
};

TEST_F(SwitchNodesTest, DebugNodesShowOnlyInTesterMode) {
    showEmptyView();
    KZDebugNode* node = debugNode(false);
    node->setVisible(true);
    EXPECT_FALSE(node->isVisible()) << "without the tester file the node stays hidden";

    // Only the asset folder changes between the two setVisible calls, so the file's presence is
    // what opens tester mode.
    useAssetFolderWith("QuenlorDebugMenu.xml");
    node->setVisible(true);
    EXPECT_TRUE(node->isVisible());
    cloud()->put(kVisibilityKey, "true", false);
    EXPECT_TRUE(debugNode(true)->isVisible()) << "a remembered activation shows the node on entering";
    // With the entry removed a new node stays hidden, even though tester mode is still on.
    cloud()->remove(kVisibilityKey, false);
    EXPECT_FALSE(debugNode(true)->isVisible());
}

TEST_F(SwitchNodesTest, ADebugNodeWithoutItsActivationNameRaisesTheAssertion) {
    showEmptyView();
    KZS::testing::ExpectedAssertions expected;
    KZDebugNode* node = KZDebugNode::create();
    node->setProperty("LoadDebugNodeVisibility", true);
    // Entering is what looks for the activation string, since the remembered state is requested
    // but there is no name to find it under.
    controller->getView()->addChild(node);
    ASSERT_EQ(KZS::DiagnosticsRecord::instance().assertions().size(), 1u);
    EXPECT_EQ(KZS::DiagnosticsRecord::instance().assertions()[0].expression,
              "Property not found : PersistActivationString");
}

TEST_F(SwitchNodesTest, TheDebugSwitchFlipsTheStoredStateOnTouchesItTakes) {
    useAssetFolderWith("QuenlorDebugMenu.xml");
    showEmptyView();
    NotificationRecorder recorder{"tester.DebugActivate", "tester.DebugDeactivate"};
    // The state has to be stored before the switch is placed, because entering reads and announces
    // it.
    cloud()->put(kVisibilityKey, "true", true);
    KZNode* panel = place(KZNode::create(), controller->getView());
    panel->setContentSize(engine::Size(768, 1024));
    panel->setProperty("minimalPressInterval", 1.0f);
    KZDebugMenuPressableSprite* sprite = debugSwitch(panel);
    EXPECT_EQ(recorder.names(), (Names{"tester.DebugActivate"})) << "entering re-announces the stored state";

    tap(sprite);
    EXPECT_EQ(cloud()->get(kVisibilityKey), "");
    // No step has run since the first tap, so this one meets the 1 s lock. The ten steps below let
    // the lock run out, and the third tap switches the state back on.
    tap(sprite);
    EXPECT_EQ(cloud()->get(kVisibilityKey), "") << "a touch the press lock refuses flips nothing";
    steps(10);
    tap(sprite);
    EXPECT_EQ(cloud()->get(kVisibilityKey), "true");
    EXPECT_EQ(recorder.names(),
              (Names{"tester.DebugActivate", "tester.DebugDeactivate", "tester.DebugActivate"}));
}

TEST_F(SwitchNodesTest, ACheckBoxTogglesOnTapsAndAnnouncesEachChange) {
    showEmptyView();
    NotificationRecorder recorder{"self.checked",  "box.checked",     "self.unchecked",
                                  "box.unchecked", "boxValueChanged", "box.pressed"};
    KZCheckBoxNode* box = KZCheckBoxNode::create();
    setText(box, "toolId", "box");
    box->setProperty("isChecked", true);
    box->setProperty("minimalPressInterval", 1.0f);
    place(box, controller->getView());
    // A box that starts out checked posts only the value change on entering, without the checked
    // names.
    EXPECT_EQ(recorder.names(), (Names{"boxValueChanged"}));
    EXPECT_TRUE(box->isChecked());

    recorder.clear();
    tap(box);
    // The change is announced before the press, so a listener to box.pressed already finds the new
    // state.
    EXPECT_EQ(recorder.names(), (Names{"self.unchecked", "box.unchecked", "boxValueChanged", "box.pressed"}));
    EXPECT_FALSE(box->isChecked());

    recorder.clear();
    tap(box);
    EXPECT_FALSE(box->isChecked()) << "a tap refused by the press lock leaves the box";
    box->setChecked(true);
    // Setting the state it already has posts nothing. The list below therefore holds one change,
    // and also shows that the refused tap posted nothing and that setChecked is not held back by
    // the press lock.
    box->setChecked(true);
    EXPECT_EQ(recorder.names(), (Names{"self.checked", "box.checked", "boxValueChanged"}));
    EXPECT_EQ(recorder.posts().back().dictionary->objectForKey("object"), box);
}

// Differs from the plain test controller only in the tutorial interface, so any difference in how
// the nodes behave comes from that.
class TutorialController : public nodetest::TestSceneController, public NuzzlepodTutorialInterface {
public:
    static TutorialController* create() { return engine::createAutoreleased<TutorialController>(); }
};

TEST_F(SwitchNodesTest, TutorialNodesOutsideATutorial) {
    showEmptyView();
    KZTutorialNode* tutorialOnly = place(KZTutorialNode::create(), controller->getView());
    // Even an explicit request to show it does not override the hiding.
    tutorialOnly->setVisible(true);
    EXPECT_FALSE(tutorialOnly->isVisible()) << "a tutorial node stays hidden in another scene";
    KZTutorialNode* outsideOnly = KZTutorialNode::create();
    outsideOnly->setProperty("IsTutorialNode", false);
    place(outsideOnly, controller->getView());
    EXPECT_TRUE(outsideOnly->isVisible());
}

TEST_F(SwitchNodesTest, TutorialNodesInsideATutorial) {
    // The fixture holds one reference to its controller: the old one is given up and the
    // autoreleased new one retained. This must come before the view is shown, since nodes meet
    // their controller on entering.
    controller->release();
    controller = TutorialController::create();
    controller->retain();
    KZLayer* view = showEmptyView();
    // IsTutorialNode is left unset here, and the node behaves as one meant for tutorials.
    KZTutorialNode* shown = place(KZTutorialNode::create(), view);
    EXPECT_TRUE(shown->isVisible());
    KZTutorialNode* gone = KZTutorialNode::create();
    gone->setProperty("IsTutorialNode", false);
    place(gone, view);
    EXPECT_EQ(gone->getParent(), nullptr) << "a node for other scenes leaves the tutorial scene";
}

}  // namespace
