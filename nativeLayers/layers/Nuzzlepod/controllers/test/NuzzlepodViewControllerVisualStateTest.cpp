/*
 * Drives a pet scene through changes of its visual state and checks which layer hangs on the
 * character, which notifications go out and when room moves are allowed. The mocked model says
 * which state is due, and small layer files written by each test stand for the states' looks. A
 * first look goes straight onto the character, while a later one is prepared and waits for the
 * enter timeline, which the tests end by hand. The last two tests cover character resizing and
 * random variant notifications instead.
 */
#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZGlow.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/test/SceneCareEdition.h"
#include "nodes/KZNode.h"

namespace {

using scenetest::CareEdition;
using ::testing::Return;
using Recorder = KZS::testing::NotificationRecorder;

// An edition whose visual states are drawn by "ccb/test/stateN.ccbi".
class LookEdition : public CareEdition {
public:
    static LookEdition* create(GameCharacterInterface& model) {
        auto* scene = new LookEdition(model);
        return engine::autoreleasedIfInitialised(scene, scene->init());
    }
    using CareEdition::CareEdition;
    std::string getVisualStateFileName(int state) override {
        // Counts requests for a state's file name, so it stands for the number of layers built as
        // long as the scene asks once per build. A request for a state with no file counts too.
        ++layersBuilt;
        return "ccb/test/state" + std::to_string(state) + ".ccbi";
    }

    std::vector<std::string> stateLayers() {
        std::vector<std::string> names;
        for (engine::Node* child : _character->getChildren()) {
            // Children without dynamic properties are skipped, so the result can be shorter than
            // the child list.
            if (auto* properties = dynamic_cast<CCBDynamicProperties*>(child))
                names.push_back(properties->getStringProperty("name"));
        }
        return names;
    }

    int layersBuilt = 0;
};

class NuzzlepodViewControllerVisualStateTest : public scenetest::PetSceneTest {
protected:
    void writeState(int state) {
        // The raw string is cut inside the name's value so the number lands there: state 2 gives a
        // layer named "characterState2", the text stateLayers() returns.
        writeAsset(
            "ccb/test/state" + std::to_string(state) + ".ccbi",
            R"({"root": {"class": "KZSubLayer", "properties": [{"name": "$name", "type": "string", "value": "characterState)" +
                std::to_string(state) + R"("}]}})");
    }
    void endEnterTimeline(LookEdition* scene) {
        // The timeline has to be tied to the enter notification before its completion is reported,
        // because the completion is what sets the waiting layer in place. No director steps are
        // needed.
        scene->setNotificationForAnimation("stateEnter", "character.anystate.enter");
        scene->animationDidComplete("stateEnter");
    }
};

TEST_F(NuzzlepodViewControllerVisualStateTest,
       TheFirstStateAttachesAtOnceAndLaterOnesWhenTheEnterTimelineEnds) {
    writeState(1);
    writeState(2);
    LookEdition* scene = LookEdition::create(model);
    // These are in the order the scene must post them. The last one carries the current location,
    // so it is read from the scene before the change.
    const std::vector<std::string> announced = {
        "character.anystate.enter", "character.state1.exit", "character.state2.enter",
        "character.anystate." + scene->getCurrentLocation() + ".enter"};
    // The "changed" notification is recorded but left out of the announced list, so comparing the
    // two also proves that it has not gone out before the timeline ends.
    Recorder recorder{announced[0], announced[1], announced[2], announced[3], "character.anystate.changed"};
    ON_CALL(model, getVisualState()).WillByDefault(Return(1));
    // The state comes from the model, not from this argument: with 0 passed and the model
    // answering 1, characterState1 is attached.
    scene->changeVisualState(0);
    EXPECT_EQ(scene->stateLayers(), std::vector<std::string>{"characterState1"});
    EXPECT_FALSE(scene->isVisualStateChanging());
    EXPECT_TRUE(recorder.posts().empty()) << "the first state announces nothing";

    ON_CALL(model, getVisualState()).WillByDefault(Return(2));
    scene->changeVisualState(0);
    EXPECT_EQ(recorder.names(), announced);
    EXPECT_EQ(scene->stateLayers(), std::vector<std::string>{"characterState1"})
        << "not before the timeline ends";
    EXPECT_TRUE(scene->isVisualStateChanging());
    endEnterTimeline(scene);
    EXPECT_EQ(scene->stateLayers(), std::vector<std::string>{"characterState2"});
    EXPECT_FALSE(scene->isVisualStateChanging());
    EXPECT_EQ(recorder.count("character.anystate.changed"), 1u);
    EXPECT_FALSE(scene->hasPreparedStateLayer());
}

TEST_F(NuzzlepodViewControllerVisualStateTest, AMissingStateFileLeavesTheSceneAbleToMoveRooms) {
    writeState(1);
    LookEdition* scene = LookEdition::create(model);
    ON_CALL(model, getVisualState()).WillByDefault(Return(1));
    scene->changeVisualState(0);
    ON_CALL(model, getVisualState()).WillByDefault(Return(2));  // no file for state 2
    scene->changeVisualState(0);
    // The same call with the same arguments succeeds below, so the pending change is what refuses
    // it here.
    EXPECT_FALSE(scene->moveToLocation("garden", false, true, false)) << "moves wait while the look changes";
    endEnterTimeline(scene);
    EXPECT_FALSE(scene->isVisualStateChanging());
    EXPECT_TRUE(scene->moveToLocation("garden", false, true, false));
}

TEST_F(NuzzlepodViewControllerVisualStateTest, APreparedLayerStaysUnlessTheStatesLayerIsStillOnThePet) {
    writeState(1);
    LookEdition* scene = LookEdition::create(model);
    ON_CALL(model, getVisualState()).WillByDefault(Return(1));
    scene->changeVisualState(0);
    ASSERT_EQ(scene->stateLayers(), std::vector<std::string>{"characterState1"});
    // With nothing prepared yet, this builds a second layer and leaves the first on the pet. The
    // next call finds both, takes the pet's layer off and builds a third.
    scene->loadCharacterVisualState();
    EXPECT_EQ(scene->layersBuilt, 2);
    EXPECT_EQ(scene->stateLayers(), std::vector<std::string>{"characterState1"});
    scene->loadCharacterVisualState();
    EXPECT_EQ(scene->layersBuilt, 3) << "the state's layer on the pet makes way for a fresh one";
    EXPECT_TRUE(scene->stateLayers().empty());
    scene->loadCharacterVisualState();
    EXPECT_EQ(scene->layersBuilt, 3) << "nothing on the pet: the prepared layer stays";
    scene->attachCharacterVisualState(false);
    EXPECT_EQ(scene->stateLayers(), std::vector<std::string>{"characterState1"});
    EXPECT_FALSE(scene->hasPreparedStateLayer());
}

TEST_F(NuzzlepodViewControllerVisualStateTest, LeavingTheStageLetsThePreparedLayerGo) {
    writeState(1);
    writeState(2);
    // The scene is still read after another has replaced it, so it must outlive its time on stage.
    LookEdition* scene = keep(LookEdition::create(model));
    engine::Director::getInstance()->runWithScene(NuzzlepodSceneManager::sceneFor(scene));
    steps(1);
    ON_CALL(model, getVisualState()).WillByDefault(Return(1));
    scene->changeVisualState(0);
    ON_CALL(model, getVisualState()).WillByDefault(Return(2));
    scene->changeVisualState(0);
    // The enter timeline is never ended here, so the layer for state 2 is still waiting. Without
    // this check the final one could pass with nothing ever prepared.
    ASSERT_TRUE(scene->hasPreparedStateLayer());
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    steps(1);
    EXPECT_FALSE(scene->hasPreparedStateLayer());
}

TEST_F(NuzzlepodViewControllerVisualStateTest, TheCharacterIsResizedOnceItsSizeNodesExist) {
    writeState(1);
    LookEdition* scene = LookEdition::create(model);
    ON_CALL(model, isResizableCharacter()).WillByDefault(Return(true));
    ON_CALL(model, getCharacterSize()).WillByDefault(Return(1.5f));
    Recorder recorder{"character.size.change"};
    scene->rescaleCharacter();
    scene->rescaleCharacter();
    EXPECT_EQ(recorder.count("character.size.change"), 2u) << "announced again while no node takes the size";
    KZNode* body = KZNode::create();
    // This property marks the node as one that takes the character's size. Once it has done so,
    // the third call announces the change and the fourth stays silent, giving 3 in all.
    body->setProperty("CharacterSizeNode", true);
    scene->getOutlet("_character")->addChild(body);
    scene->rescaleCharacter();
    scene->rescaleCharacter();
    EXPECT_EQ(recorder.count("character.size.change"), 3u);
    EXPECT_FLOAT_EQ(body->getScale(), 1.5f);
}

TEST_F(NuzzlepodViewControllerVisualStateTest, ARandomVariantIsNotifiedFromTheNodesRange) {
    LookEdition* scene = LookEdition::create(model);
    KZNode* tail = KZNode::create();
    tail->setProperty("min", 2);
    tail->setProperty("max", 4);
    tail->setProperty("prefix", engine::String::create("tail"));
    scene->getView()->addChild(tail);
    // Both ends of the range count, and the prefix plus the drawn number makes the name. A draw
    // outside 2 to 4 would go unrecorded and leave fewer than five posts.
    Recorder recorder{"tailRandom2", "tailRandom3", "tailRandom4"};
    engine::Dictionary* payload = engine::Dictionary::create();
    // The payload carries the node as text, not as an object.
    payload->setObject(engine::String::create(KZGlow::textOfNode(tail)), "node");
    KZS::NotificationData data;
    data.dictionary = payload;
    for (int time = 0; time < 5; ++time) scene->onInvokeRandom(data);
    EXPECT_EQ(recorder.posts().size(), 5u);
    tail->setProperty("RequiredLevel", 3);
    scene->onInvokeRandom(data);
    EXPECT_EQ(recorder.posts().size(), 5u) << "below the node's level nothing is drawn";
}

}  // namespace
