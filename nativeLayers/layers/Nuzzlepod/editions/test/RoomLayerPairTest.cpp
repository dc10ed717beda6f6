/*
 * Checks that the two layers of a room start their enter animations together. The fixture writes a
 * background and a foreground layout, each with one auto-playing timeline, and loads them through
 * a controller that passes the auto-play question to a RoomLayerPair and records the answers. The
 * tests set the pair after loading and before the first step, because the controller is asked
 * during that step.
 */
#include <vector>

#include "engine/nodes/Node.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZViewController.h"
#include "nativeLayers/kzView/ToolCatalogue.h"
#include "nativeLayers/layers/Nuzzlepod/editions/RoomLayerPair.h"
#include "nativeLayers/layers/Nuzzlepod/testing/SceneTest.h"

namespace {

// A controller whose room layers answer through the pair, as the editions' do.
class PairController : public KZViewController {
public:
    bool canAutoPlayLayer(KZLayer* layer) override {
        // Layers outside the pair may play at once and leave no record, so answers holds just the
        // pair's decisions.
        if (!pair.holds(layer)) return true;
        answers.push_back(pair.canAutoPlay(layer, *this));
        return answers.back();
    }
    RoomLayerPair pair;
    std::vector<bool> answers;
};

class RoomLayerPairTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        for (const char* name : {"background", "foreground"}) {
            // The timeline is named after its file, giving "backgroundEnter" and
            // "foregroundEnter", so a test can tell which layer runs.
            writeAsset(std::string("ccb/test/") + name + ".ccbi",
                       R"({"root": {"class": "KZSubLayer"}, "sequences": [{"name": ")" + std::string(name) +
                           R"(Enter", "duration": 1.0, "autoPlay": true}]})");
        }
        controller = keep(new PairController());
        // Gives up the reference that came with new, once keep has the object.
        controller->release();
        Nuzzlepod::registerSceneNodeLoaders(controller->getLibrary());
        parent = keep(engine::Node::create());
    }

    KZLayer* load(const char* name) {
        return controller->tryLoadLayer(parent, std::string("ccb/test/") + name + ".ccbi", 0, false, true);
    }

    PairController* controller = nullptr;
    engine::Node* parent = nullptr;
};

TEST_F(RoomLayerPairTest, TheFirstLayerAttachedWaitsAndTheSecondStartsBoth) {
    KZLayer* background = load("background");
    KZLayer* foreground = load("foreground");
    controller->pair.set(background, foreground);
    // Asks the pair directly, past the controller's override, so this answer is not recorded in
    // answers.
    EXPECT_FALSE(controller->pair.canAutoPlay(background, *controller)) << "the foreground is still pending";
    EXPECT_FALSE(controller->isAnimationRunning("foregroundEnter"));
    steps(1);
    // The first layer asked is refused and the second allowed, yet both timelines run: the pair
    // itself starts the one it held back.
    EXPECT_EQ(controller->answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(controller->isAnimationRunning("backgroundEnter"));
    EXPECT_TRUE(controller->isAnimationRunning("foregroundEnter"));
    EXPECT_FALSE(controller->pair.holds(background)) << "the pair is done";
}

TEST_F(RoomLayerPairTest, ARoomWithOneLayoutPlaysIt) {
    KZLayer* background = load("background");
    // With null for the second layer there is nothing to wait for, so the first question is
    // answered with true.
    controller->pair.set(background, nullptr);
    steps(1);
    EXPECT_EQ(controller->answers, std::vector<bool>{true});
    EXPECT_TRUE(controller->isAnimationRunning("backgroundEnter"));
}

}  // namespace
