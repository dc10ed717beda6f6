/*
 * Plays the extraction tool against the tray: a drag picks a target off the pet, the tray is asked
 * in, and the target is cured when it is carried onto the shown tray. Because the tests report the
 * ends of the tray's timelines themselves, they decide in which tray phase a move falls. The later
 * tests turn to touch registration as the tool enters and leaves the scene, and to the alert for
 * an unknown message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZTouchDispatcher.h"
#include "nativeLayers/kzView/KZExtractionToolSprite.h"
#include "nativeLayers/kzView/TrayController.h"
#include "nativeLayers/kzView/test/ToolTest.h"

namespace {

using KZS::testing::NotificationRecorder;
using Names = std::vector<std::string>;

// The bathroom: soap that takes crumbs, jam and dust off the pet onto the tray. The tray's
// timelines are the test's: it reports their ends as the pet scene does.
class ExtractionTool : public tooltest::ToolTest {
protected:
    void SetUp() override {
        tooltest::ToolTest::SetUp();
        load("ccb/tools/bathroom.ccbi");
        soap = find<Nuzzlepod::KZExtractionToolSprite>("toolId", "Soap");
        tray = find("targetId", "tray");
        ASSERT_TRUE(soap && tray);
    }

    void activate(const std::string& spot) { character().increaseSpotLevel(spot); }
    static void trayTimelineEnded(const char* message) {
        Nuzzlepod::TrayController::instance()->handleMessage(message);
    }

    Nuzzlepod::KZExtractionToolSprite* soap = nullptr;
    engine::Node* tray = nullptr;
};

TEST_F(ExtractionTool, TheOnlyTargetCarriedOntoTheShownTrayIsCuredAndConsumed) {
    activate("MouthCrumbs");
    NotificationRecorder recorder{"tool.toolpickedup", "tool.targetpickedup", "tray.enter",
                                  "tray.exit",         "tool.cured",          "tool.consumed",
                                  "tool.allvisited",   "tool.tooldropped"};
    touchDownOn(soap);
    moveOnto(find("targetId", "MouthCrumbs"));
    moveOnto(tray);
    EXPECT_TRUE(character().isSpotActive("MouthCrumbs")) << "not put on the tray while it slides in";
    trayTimelineEnded("entered");
    // The same move again, now that the tray is shown, and this one cures. As the crumbs were the
    // one spot activated, consumption and allvisited follow at once instead of waiting for the
    // release.
    moveOnto(tray);
    release();
    trayTimelineEnded("exited");
    EXPECT_EQ(recorder.names(),
              (Names{"tool.toolpickedup", "tray.enter", "tool.targetpickedup", "tray.exit", "tool.cured",
                     "tool.consumed", "tool.allvisited", "tool.tooldropped"}));
    EXPECT_FALSE(character().isSpotActive("MouthCrumbs"));
    EXPECT_EQ(controller->consumed, Names{"Soap x1"}) << "the release does not consume again";
    EXPECT_FALSE(Nuzzlepod::TrayController::instance()->isShown());
}

TEST_F(ExtractionTool, ATargetDroppedAwayFromTheTrayCuresNothing) {
    activate("MouthCrumbs");
    // "tool.cured" is recorded so that a cure would show up as an extra name in the comparison
    // below.
    NotificationRecorder recorder{"tool.targetpickedup", "tool.targetdropped", "tool.tooldropped",
                                  "tray.enter",          "tray.exit",          "tool.cured"};
    touchDownOn(soap);
    moveOnto(find("targetId", "MouthCrumbs"));
    moveTo(100, 100);
    release();
    trayTimelineEnded("entered");
    trayTimelineEnded("exited");
    EXPECT_EQ(recorder.names(), (Names{"tray.enter", "tool.targetpickedup", "tool.targetdropped",
                                       "tool.tooldropped", "tray.exit"}))
        << "the exit asked while entering waits for the enter to end";
    steps(1);
    EXPECT_TRUE(character().isSpotActive("MouthCrumbs"));
    EXPECT_TRUE(controller->consumed.empty());
}

TEST_F(ExtractionTool, ThreeTargetsOfWhichTwoReachTheTrayConsumeTwoOnRelease) {
    for (const char* spot : {"MouthCrumbs", "MouthJam", "BodyDust"}) activate(spot);
    // "tool.allvisited" is listened for and must stay out: the dust is left over, so the two cures
    // are consumed together at the release.
    NotificationRecorder recorder{"tool.cured", "tool.allvisited", "tray.enter"};
    touchDownOn(soap);
    moveOnto(find("targetId", "MouthCrumbs"));
    trayTimelineEnded("entered");
    moveOnto(tray);                          // the crumbs are cured as the tray leaves
    moveOnto(find("targetId", "MouthJam"));  // the tray is asked in again while it leaves
    trayTimelineEnded("exited");
    trayTimelineEnded("entered");
    moveOnto(tray);
    release();
    trayTimelineEnded("exited");
    EXPECT_EQ(recorder.names(), (Names{"tray.enter", "tool.cured", "tray.enter", "tool.cured"}));
    EXPECT_EQ(controller->consumed, Names{"Soap x2"});
    EXPECT_TRUE(character().isSpotActive("BodyDust"));
}

// A tool taken off the scene while the tray still slides used to stay the tray's observer.
TEST_F(ExtractionTool, AToolThatLeavesTheSceneLetsGoOfTheTray) {
    activate("MouthCrumbs");
    touchDownOn(soap);
    moveOnto(find("targetId", "MouthCrumbs"));
    trayTimelineEnded("entered");
    soap->removeFromParent();
    steps(1);
    // The tool is gone, so the test asks the tray out itself. The end of the exit must then work
    // without the tool, and the crumbs, which were not put on the tray, stay active.
    Nuzzlepod::TrayController::instance()->exit();
    trayTimelineEnded("exited");
    EXPECT_FALSE(Nuzzlepod::TrayController::instance()->isShown());
    EXPECT_TRUE(character().isSpotActive("MouthCrumbs"));
}

TEST_F(ExtractionTool, LeavingTheSceneGivesUpTouchesBeforeTheTouchableLeave) {
    bool registeredAtLeave = true;
    // The callback reads the registration at the moment the controller hears of the leave; asking
    // after removeFromParent() would not show which came first.
    controller->nodeExiting = [&](engine::Node* node) {
        if (node == soap)
            registeredAtLeave = controller->getTouchDispatcher().isTouchableNodeRegistered(soap);
    };
    ASSERT_TRUE(controller->getTouchDispatcher().isTouchableNodeRegistered(soap));
    // The test's own reference keeps the tool alive through its removal.
    soap->retain();
    soap->removeFromParent();
    EXPECT_FALSE(registeredAtLeave) << "the controller hears of the leave once the tool takes no touches";
    // The callback captures a local by reference, so it is taken off before that goes out of
    // scope.
    controller->nodeExiting = nullptr;
    soap->release();
}

TEST_F(ExtractionTool, TakesTouchesWhileOnStageEvenWithTouchesSwitchedOff) {
    soap->retain();
    engine::Node* parent = soap->getParent();
    soap->removeFromParent();
    // Set while the tool is off stage, so that the next entry happens with touches switched off.
    soap->setProperty("isTouchEnabled", false);
    parent->addChild(soap);
    steps(1);
    NotificationRecorder recorder{"tool.touchBegan"};
    touchDownOn(soap);
    release();
    EXPECT_EQ(recorder.count("tool.touchBegan"), 1u);

    soap->removeFromParent();
    steps(1);
    recorder.clear();
    touchDownOn(soap);
    release();
    EXPECT_EQ(recorder.count("tool.touchBegan"), 0u) << "unregistered when it left";
    soap->release();
}

TEST_F(ExtractionTool, AnUnknownTrayMessageRaisesTheXmlAlert) {
    KZS::DiagnosticsRecord::instance().clear();
    // Messages are matched by case: "Entered" is not "entered", so the tray stays hidden and the
    // alert quotes the text as it was sent.
    trayTimelineEnded("Entered");
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].title, "XML Error");
    EXPECT_EQ(alerts()[0].text, "Unknown message sent to Tray Controller (Entered)\n");
    EXPECT_FALSE(Nuzzlepod::TrayController::instance()->isShown());
}

}  // namespace
