#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/Sprite.h"
#include "kzs/testing/ExpectedAssertions.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/InfluenceSprite.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/test/FroskTutorialTest.h"
#include "nodes/KZNode.h"
#include "nodes/KZSprite.h"

namespace {

using namespace frosktutorialtest;
using KZS::testing::NotificationRecorder;
using Names = std::vector<std::string>;

class NuzzlepodFroskTutorialLookTest : public FroskTutorialTest {
protected:
    void SetUp() override {
        FroskTutorialTest::SetUp();
        for (int state : {1, 2}) {
            writeAsset(
                "ccb/CCBs/Frosks/frosk" + std::to_string(state) + ".ccbi",
                R"({"root": {"class": "KZSubLayer", "properties": [{"name": "$name", "type": "string", "value": "characterState)" +
                    std::to_string(state) + R"("}]}})");
        }
        writePng("ccb/xp.png", 20, 20);
        writeGuide(stage("s1"));
    }

    static Names layersIn(engine::Node* parent) {
        Names names;
        for (engine::Node* child : parent->getChildren()) {
            if (auto* layer = dynamic_cast<KZSubLayer*>(child))
                names.push_back(layer->getStringProperty("name"));
        }
        return names;
    }

    // The look of the flying experience: a picture, as the header's layout gives it.
    static void giveLook(KZSprite* look) {
        engine::Sprite* picture = engine::Sprite::create("ccb/xp.png");
        look->setTexture(picture->getTexture());
        look->setTextureRect(picture->getTextureRect());
    }

    static void createInfluence(const std::string& influenceeId, const std::string& id = "4") {
        post("CreateInfluence",
             {{"influenceeId", influenceeId}, {"influenceId", id}, {"influenceValue", "10"}});
    }

    static std::vector<InfluenceSprite*> flying(engine::Node* header) {
        std::vector<InfluenceSprite*> sprites;
        for (engine::Node* child : header->getChildren()) {
            if (auto* sprite = dynamic_cast<InfluenceSprite*>(child)) sprites.push_back(sprite);
        }
        return sprites;
    }
};

// The first look is loaded by init; a later change only announces itself, and the same
// state again does nothing.
TEST_F(NuzzlepodFroskTutorialLookTest, TheFirstLookLoadsLaterChangesAreAnnounced) {
    NotificationRecorder recorder{"undressCharacter", "character.anystate.enter", "character.state1.exit",
                                  "character.state2.enter"};
    Tutorial* tutorial = createTutorial();
    EXPECT_EQ(layersIn(tutorial->_character), Names{"characterState1"});
    EXPECT_TRUE(recorder.names().empty()) << "the first look is in the living room";
    tutorial->changeVisualState(1);
    EXPECT_EQ(layersIn(tutorial->_character), Names{"characterState1"});
    tutorial->changeVisualState(2);
    EXPECT_EQ(recorder.names(),
              (Names{"character.anystate.enter", "character.state1.exit", "character.state2.enter"}));
    EXPECT_EQ(layersIn(tutorial->_character), Names{"characterState1"});
    EXPECT_EQ(tutorial->m_previousVisualState, 1);
}

// A timeline asked for without a node is not restarted while it runs; with a node it is.
// Every start is traced with what ran on its layer.
TEST_F(NuzzlepodFroskTutorialLookTest, ARunningTimelineRestartsOnlyForANode) {
    Tutorial* tutorial = showTutorial();
    tutorial->runAnimation("wave", nullptr, false);
    steps(5);
    clearDiagnostics();
    tutorial->runAnimation("wave", nullptr, false);
    EXPECT_TRUE(traces().empty());
    steps(3);
    EXPECT_TRUE(tutorial->isAnimationRunning("wave"));
    tutorial->runAnimation("dance", nullptr, false);
    EXPECT_EQ(traces(), Names{"ANIMATION dance [wave -> ]\n"});
    clearDiagnostics();
    tutorial->runAnimation("dance", tutorial->_character, false);
    EXPECT_EQ(traces(), Names{"ANIMATION dance [dance]\n"});
    steps(6);
    EXPECT_TRUE(tutorial->isAnimationRunning("dance")) << "restarted, so still running after 1.1 s";
}

// Experience and coins fly from the departure to the tutorial's landing point in the
// header, with the size of the action that made them; a need's influence shows nothing.
TEST_F(NuzzlepodFroskTutorialLookTest, OnlyExperienceAndCoinsFly) {
    Tutorial* tutorial = showTutorial();
    giveLook(tutorial->_xpInfluence);
    giveLook(tutorial->_currencyInfluence);
    createInfluence("Hunger");
    EXPECT_TRUE(flying(tutorial->_header).empty());
    EXPECT_EQ(tutorial->getNode("_tempXpNode"), nullptr);
    tutorial->m_influenceSize = 1;
    createInfluence("xp", "4");
    createInfluence("Coins", "5");
    const std::vector<InfluenceSprite*> sprites = flying(tutorial->_header);
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0]->getInfluenceeId(), "xp");
    EXPECT_EQ(sprites[0]->getLocalZOrder(), 3000);
    EXPECT_FALSE(sprites[0]->appliesInfluence()) << "the reward is only shown";
    EXPECT_EQ(tutorial->getNode("_tempXpNode"), sprites[1]);
    // Without its landing point nothing flies.
    tutorial->_influenceLendingTutorialNode = nullptr;
    createInfluence("xp");
    EXPECT_EQ(flying(tutorial->_header).size(), 2u);
}

// The last sprite removes itself 5 s after it lands; the node table then answers nothing
// for it instead of a node that is gone.
TEST_F(NuzzlepodFroskTutorialLookTest, TheLastInfluenceOutlivesItsFlightSafely) {
    Tutorial* tutorial = showTutorial();
    giveLook(tutorial->_xpInfluence);
    createInfluence("xp");
    ASSERT_EQ(flying(tutorial->_header).size(), 1u);
    InfluenceSprite* sprite = flying(tutorial->_header)[0];
    NotificationRecorder recorder{"xpInfluenceArived"};
    sprite->collect(0, false);
    wait(1.0);
    EXPECT_EQ(recorder.count("xpInfluenceArived"), 1u);
    wait(5.0);
    EXPECT_TRUE(flying(tutorial->_header).empty());
    EXPECT_EQ(tutorial->m_lastInfluenceSprite, sprite) << "held past its own removal";
    EXPECT_EQ(tutorial->getNode("_tempXpNode"), nullptr);
    KZS::testing::ExpectedAssertions expected;
    tutorial->tutorialActionSetVisibleOn("s1", "_tempXpNode");
    EXPECT_EQ(reported(),
              Names{"Tutorial action failed: Stage= s1 action=setVisibleOn illegal node=\"_tempXpNode\""});
}

}  // namespace
