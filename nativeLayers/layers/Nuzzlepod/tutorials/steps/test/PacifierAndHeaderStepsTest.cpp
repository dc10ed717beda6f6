/*
 * Checks the steps for buying and using the pacifier and those that move and tint the header. The
 * step under test follows a waiting stage, so the test decides when it begins, and its time limits
 * are probed with ticks just before and just after them. Leave and help timelines are counted in
 * the diagnostics log. Places and tints are read after several director steps, because they change
 * over time and tick() does not run the director.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/utils/Qx2CC.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/nodes/Label.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/test/OndiTutorialStepTest.h"
#include "nodes/KZNode.h"
#include "nodes/KZPressableNode.h"
#include "nodes/KZSprite.h"

namespace {

const engine::Color3B kGrey{150, 150, 150};

// The tutorial in a waiting first stage, then at the stage under test, then a last one.
class PacifierAndHeaderStepsTest : public ondisteptest::OndiTutorialStepTest {
protected:
    void SetUp() override {
        OndiTutorialStepTest::SetUp();
        // The timeline counts come from the log, so recording has to be on before a tutorial
        // starts.
        KZS::DiagnosticsRecord::instance().setLogRecording(true);
    }
    void TearDown() override {
        KZS::DiagnosticsRecord::instance().setLogRecording(false);
        // The record is one object shared by the tests. Without clearing it, lines from one test
        // would be counted in the next and a count of 1 would no longer hold.
        KZS::DiagnosticsRecord::instance().clear();
        OndiTutorialStepTest::TearDown();
    }

    void enter(const std::string& stage) {
        // The step under test is at index 1, and reaching index 2 shows that it ended.
        start({"help", stage, "help"});
        tutorial->moveToNextStage();
    }
    // A picture inside a container outlet, to see the container's tint.
    static KZSprite* pictureIn(engine::Node* container) {
        // The tint is read from a child, because greying a container has to reach the pictures
        // inside it.
        KZSprite* picture = KZSprite::create();
        container->addChild(picture);
        return picture;
    }
    static int logsContaining(const std::string& fragment) {
        const auto& logs = KZS::DiagnosticsRecord::instance().logs();
        // Lines are counted, not occurrences, and a fragment also matches when it is the start of
        // a longer timeline name.
        return static_cast<int>(
            std::count_if(logs.begin(), logs.end(), [&](const KZS::DiagnosticsRecord::LogLine& line) {
                return line.text.find(fragment) != std::string::npos;
            }));
    }
    static float screenHeight() { return Qx2CC::scrn().height; }
};

TEST_F(PacifierAndHeaderStepsTest, TheCurrencyStepShowsTwoHundredCoinsAndGreysTheLevel) {
    start({"help", "currency"});
    // The place is noted before the stage begins, since the move is relative to it: on a screen
    // 1000 high the coins would come down by 400.
    const float coinsY = tutorial->_currencyParent->getPositionY();
    tutorial->moveToNextStage();
    EXPECT_EQ(tutorial->_currencyLabel->getString(), "200");
    steps(7);
    EXPECT_FLOAT_EQ(tutorial->_currencyParent->getPositionY(), coinsY - 0.4f * screenHeight());
    EXPECT_EQ(tutorial->_levelLabel->getColor(), kGrey);
    EXPECT_EQ(stageIndex(), 1) << "the stage waits for the tutorial's own triggers";
}

// The buy: the leave animations play when the market opens, the market closes 1 s after
// the marker was pressed and the tutorial forgets it.
TEST_F(PacifierAndHeaderStepsTest, BuyingThePacifierClosesTheMarketASecondAfterTheMarker) {
    writeLayout("ccb/CCBs/tutorial/market.ccbi", R"({"name": "$name", "type": "string", "value": "market"})");
    // The stage file is written out in full because the names passed to start() cannot carry
    // leaveAnimations.
    startWith(R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>stages</key><array>
        <dict><key>stageName</key><string>help</string></dict>
        <dict><key>stageName</key><string>buyPacifier</string><key>leaveAnimations</key><array>
          <dict><key>name</key><string>pacifierLeave</string></dict></array></dict>
        <dict><key>stageName</key><string>help</string></dict>
      </array></dict></plist>)");
    tutorial->moveToNextStage();
    tick(3);
    tutorial->notifyToolTouched(nullptr, "Pacifier", false);
    ASSERT_NE(tutorial->_marketLayer, nullptr);
    // The count includes the open market, so one fewer at the end means that the market was
    // unloaded.
    const std::size_t instructions = tutorial->_tutorialInstructions->getChildrenCount();
    tick();
    EXPECT_EQ(logsContaining("ANIMATION pacifierLeave"), 1) << "as the market opens";
    tutorial->pacifierInMarkerPressed(nullptr);
    // The limit of 1 s is bracketed: 0.9 s after the press the stage still holds, and by 1.2 s it
    // has moved on. The label then reads 190, which is 10 below the 200 of the currency stage.
    tick(9);
    EXPECT_EQ(stageIndex(), 1);
    tick(3);
    EXPECT_EQ(stageIndex(), 2);
    EXPECT_EQ(tutorial->_currencyLabel->getString(), "190");
    EXPECT_EQ(tutorial->_marketLayer, nullptr);
    EXPECT_EQ(tutorial->_tutorialInstructions->getChildrenCount(), instructions - 1);
    EXPECT_EQ(logsContaining("ANIMATION pacifierLeave"), 1) << "not again when the stage ends";
}

// A market that closes itself (here on "closeAllDialogs", which the back button posts) is
// gone when the buy ends: the step unloads nothing, not even a dialog opened since.
TEST_F(PacifierAndHeaderStepsTest, AMarketThatClosedItselfIsNotUnloadedAgain) {
    // The $oncloseAllDialogs property makes the layer unload itself on that notification, without
    // the step taking part.
    writeLayout("ccb/CCBs/tutorial/market.ccbi", R"({"name": "$name", "type": "string", "value": "market"},
        {"name": "$oncloseAllDialogs", "type": "string", "value": "self.unload"})");
    enter("buyPacifier");
    tick();
    tutorial->notifyToolTouched(nullptr, "Pacifier", false);
    ASSERT_NE(tutorial->_marketLayer, nullptr);
    steps(2);
    const std::size_t instructions = tutorial->_tutorialInstructions->getChildrenCount();
    tutorial->pacifierInMarkerPressed(nullptr);
    tick();
    KZLayer::notify("closeAllDialogs", nullptr);
    ASSERT_EQ(tutorial->_tutorialInstructions->getChildrenCount(), instructions - 1)
        << "the market closed itself";
    // Draining the pool releases what was autoreleased so far, so the step cannot count on the
    // closed market still being there. The new dialog comes from the same file and bears the same
    // name, so a step that looked for "market" by name would take away the wrong layer.
    engine::AutoreleasePool::instance().drain();
    KZLayer* dialog = tutorial->tryLoadLayer(tutorial->_tutorialInstructions, "ccb/CCBs/tutorial/market.ccbi",
                                             0, false, false);
    ASSERT_NE(dialog, nullptr);
    keep(dialog);
    tick(11);
    EXPECT_EQ(stageIndex(), 2);
    EXPECT_EQ(tutorial->_marketLayer, nullptr);
    EXPECT_EQ(dialog->getParent(), tutorial->_tutorialInstructions) << "the dialog opened since stays";
}

TEST_F(PacifierAndHeaderStepsTest, AMarkerPressedBeforeTheMarketOpenedStillEndsTheStage) {
    enter("buyPacifier");
    tutorial->pacifierInMarkerPressed(nullptr);
    // No market was opened, so the step has to finish the purchase with nothing to unload.
    tick(12);
    EXPECT_EQ(stageIndex(), 2);
    EXPECT_EQ(tutorial->_currencyLabel->getString(), "190");
    EXPECT_EQ(tutorial->_marketLayer, nullptr);
}

TEST_F(PacifierAndHeaderStepsTest, TheHelpPointsAtThePacifierUntilUsedAndAHeldToolHoldsTheStage) {
    enter("usePacifier");
    tick(12);
    EXPECT_EQ(logsContaining("ANIMATION pacifierHelp"), 1) << "after 1 s";
    tutorial->_toolTouching = true;
    tick(20);
    EXPECT_EQ(logsContaining("ANIMATION pacifierHelp"), 1) << "not while a tool is held";
    tutorial->consumeTool("Pacifier", 1);
    // 3 s are more than the 2 s after which a used pacifier moves the stage on, so it is the held
    // tool alone that keeps it here.
    tick(30);
    EXPECT_EQ(stageIndex(), 1) << "the tool is still held";
    tutorial->_toolTouching = false;
    tick();
    EXPECT_EQ(stageIndex(), 2);
    EXPECT_EQ(logsContaining("ANIMATION pacifierHelp"), 1) << "no help once used";
}

TEST_F(PacifierAndHeaderStepsTest, APacifierUsedAtTheFirstMomentStillMovesOnTwoSecondsLater) {
    enter("usePacifier");
    // The use comes before the first tick, while the step's clock is still at 0, and that 0 must
    // not be taken for "not used yet". The checks then fall at 1.9 s and 2.2 s, around the limit
    // of 2 s.
    tutorial->consumeTool("Pacifier", 1);
    tick(19);
    EXPECT_EQ(stageIndex(), 1);
    tick(3);
    EXPECT_EQ(stageIndex(), 2);
}

TEST_F(PacifierAndHeaderStepsTest, TheFullHeaderComesDownWithItsBarsAndOnlyHealthAndLoveStayLit) {
    start({"help", "fullHeader", "help"});
    KZSprite* fun = pictureIn(tutorial->_funParent);
    KZSprite* health = pictureIn(tutorial->_healthParent);
    KZSprite* love = pictureIn(tutorial->_loveParent);
    const float headerY = tutorial->_header->getPositionY();
    const float hygieneY = tutorial->_bathNeedParent->getPositionY();
    tutorial->moveToNextStage();
    steps(11);
    EXPECT_FLOAT_EQ(tutorial->_header->getPositionY(), headerY - 0.4f * screenHeight());
    // The hygiene bar's own position rises by the same 0.4 of the screen height by which the
    // header's falls.
    EXPECT_FLOAT_EQ(tutorial->_bathNeedParent->getPositionY(), hygieneY + 0.4f * screenHeight());
    EXPECT_EQ(fun->getColor(), kGrey);
    EXPECT_EQ(health->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(love->getColor(), engine::Color3B::WHITE);
    // Health and love stay lit for this stage and turn grey once it is left, which the seven steps
    // give time for.
    tutorial->moveToNextStage();
    steps(7);
    EXPECT_EQ(health->getColor(), kGrey);
    EXPECT_EQ(love->getColor(), kGrey);
}

TEST_F(PacifierAndHeaderStepsTest, TheHelpButtonIsLitForItsStageOnly) {
    start({"help", "fullHeader", "help", "currency"});
    KZSprite* button = pictureIn(tutorial->_helpParent);
    // The picture starts grey, because one that was white from the start could not show that the
    // stage lit it.
    button->setColor(kGrey);
    tutorial->moveToNextStage();
    // The help stage at index 0 began before the picture was added, so the test goes on to the
    // second one, at index 2.
    tutorial->moveToNextStage();
    steps(7);
    EXPECT_EQ(button->getColor(), engine::Color3B::WHITE);
    tutorial->moveToNextStage();
    steps(7);
    EXPECT_EQ(button->getColor(), kGrey);
}

}  // namespace
