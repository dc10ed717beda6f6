/*
 * Checks the helpers that find and fill a progress bar under a parent node, and when a step may
 * ask for its tutorial. The step part relies on prepare having two forms, chosen by the pointer
 * type passed in.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/nodes/Node.h"
#include "kzs/view/KZProgressBar.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/test/OndiTutorialStepTest.h"

namespace {

class TutorialStepsTest : public ondisteptest::OndiTutorialStepTest {};

TEST_F(TutorialStepsTest, FillBarSetsOnlyTheFirstProgressBarAmongTheChildren) {
    engine::Node* parent = keep(engine::Node::create());
    // A plain child comes first, so the search has to skip nodes that are not bars.
    parent->addChild(engine::Node::create());
    KZProgressBar* first = KZProgressBar::create();
    KZProgressBar* second = KZProgressBar::create();
    parent->addChild(first);
    parent->addChild(second);
    EXPECT_EQ(TutorialSteps::firstBar(parent), first);
    EXPECT_TRUE(TutorialSteps::fillBar(parent, 40, 0));
    EXPECT_FLOAT_EQ(first->getPercentage(), 40);
    EXPECT_FLOAT_EQ(second->getPercentage(), 0);
    EXPECT_FALSE(TutorialSteps::fillBar(nullptr, 40, 0));
    EXPECT_FALSE(TutorialSteps::fillBar(engine::Node::create(), 40, 0));
}

// Makes context() callable from the test.
class LoneStep : public ITutorialState {
public:
    using ITutorialState::context;
};

TEST_F(TutorialStepsTest, AStepKnowsItsTutorialOnceTheTutorialPreparedIt) {
    LoneStep step;
    EXPECT_THROW(step.context(), std::logic_error);
    start({"wellcom"});
    step.prepare(tutorial, tutorial->getStageConfig(0));
    EXPECT_EQ(&step.context(), static_cast<TutorialStepContext*>(tutorial));
    // Same object, but the cast selects the other prepare, which must also drop the context set
    // before.
    step.prepare(static_cast<TutorialStateController*>(tutorial), tutorial->getStageConfig(0));
    EXPECT_THROW(step.context(), std::logic_error) << "prepared for its timelines only";
}

}  // namespace
