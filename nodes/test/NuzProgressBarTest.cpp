/*
 * Checks when the progress bar posts its start notification and that the scene controller is told
 * as the bar enters and leaves. Both tests place the bar in the controller's view.
 */
#include <gtest/gtest.h>

#include "kzs/testing/NotificationRecorder.h"
#include "nodes/NuzProgressBar.h"
#include "nodes/test/NodeKitTest.h"

namespace {

using ProgressBarTest = nodetest::NodeKitTest;

TEST_F(ProgressBarTest, OnlyAnAnimatedChangeAnnouncesItsStart) {
    showEmptyView();
    NuzProgressBar* bar = place(NuzProgressBar::create(), controller->getView());
    KZS::testing::NotificationRecorder recorder{"self.progressStart"};
    bar->setPercentage(40, 0);
    // A duration of zero or less applies the value at once: the bar reads 50 here and nothing has
    // been posted.
    bar->setPercentage(50, -1);
    EXPECT_EQ(recorder.count("self.progressStart"), 0u);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 50);
    bar->setPercentage(40, 0.9f);
    EXPECT_EQ(recorder.count("self.progressStart"), 1u);
}

TEST_F(ProgressBarTest, TheSceneControllerHearsTheBarEnterAndLeave) {
    showEmptyView();
    NuzProgressBar* bar = place(NuzProgressBar::create(), controller->getView());
    steps(1);
    EXPECT_EQ(controller->entered, std::vector<engine::Node*>{bar});
    bar->removeFromParent();
    EXPECT_EQ(controller->exited, std::vector<engine::Node*>{bar});
}

}  // namespace
