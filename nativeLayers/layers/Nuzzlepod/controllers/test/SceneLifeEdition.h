#pragma once

#include <string>
#include <vector>

#include "nativeLayers/layers/Nuzzlepod/controllers/test/SceneCareEdition.h"

namespace scenetest {

// The care edition with the baby-wants answers of an edition (a "Show" period, its own
// veto and bubble block) and a record of the rooms' help handlers reached.
class LifeEdition : public CareEdition {
public:
    static LifeEdition* create(GameCharacterInterface& model) {
        auto* scene = new LifeEdition(model);
        return engine::autoreleasedIfInitialised(scene, scene->init());
    }
    explicit LifeEdition(GameCharacterInterface& model) : CareEdition(model) {}

    bool initAdditions() override {
        if (!CareEdition::initAdditions()) return false;
        for (const char* room : {"kitchen", "bedroom", "bathroom", "garden"}) {
            const std::string name = std::string(room) + "HelpPressed";
            addMenuHandler(name, [this, name](engine::Ref*) { roomHelps.push_back(name); });
        }
        return true;
    }
    // Timed bubbles wait longer than any test.
    float getBabyWantsPeriod(const std::string& state) override {
        return state == "Show" ? showPeriod : 1000;
    }
    bool shouldPreventAlternativeBabyWants() override { return alternativeWants; }
    std::string selectNeedForWants() override { return wantedRoom; }
    bool isWantsBubbleBlocked() const override { return bubbleBlocked; }
    void runHelpAnimation(const std::string& name, engine::Node*, bool) override {
        helpAnimations.push_back(name);
    }

    // The shared scene's own help, past the test edition's counter.
    void sceneHelpPressed(engine::Node* node) { NuzzlepodViewController::helpPressed(node); }
    void sceneAutoHelp() { NuzzlepodViewController::launchAutoHelp(0); }

    KZPressableLayerColor* touchBlockerLayer() { return _touchBlocker; }
    void setHomeDialogOpen() { homePressed(nullptr); }

    float showPeriod = 4.0f;
    bool alternativeWants = false;
    std::string wantedRoom;
    bool bubbleBlocked = false;
    std::vector<std::string> roomHelps;
    std::vector<std::string> helpAnimations;
};

// A pet scene test whose layout lists "lookDance" among the non-interruptable timelines,
// with the pet's look "ccb/test/look.ccbi": a layer "characterState1" with the timelines
// "idleA", "idleB", "reaction" (1 s each) and the non-interruptable "lookDance" (1 s).
class LifeSceneTest : public PetSceneTest {
protected:
    void SetUp() override {
        PetSceneTest::SetUp();
        std::ifstream in(std::string(std::getenv("ONDI_ASSETS_DIR")) + "/" + TestEdition::kLayout);
        std::ostringstream text;
        text << in.rdbuf();
        std::string layout = text.str();
        const std::string listed = "danceMove,celebrate";
        layout.replace(layout.find(listed), listed.size(), listed + ",lookDance");
        writeAsset(TestEdition::kLayout, layout);
        std::string sequences;
        for (const char* name : {"idleA", "idleB", "reaction", "lookDance"}) {
            if (!sequences.empty()) sequences += ", ";
            sequences += R"({"name": ")" + std::string(name) + R"(", "duration": 1.0})";
        }
        writeAsset(
            "ccb/test/look.ccbi",
            R"({"root": {"class": "KZSubLayer", "properties": [{"name": "$name", "type": "string", "value": "characterState1"}]}, "sequences": [)" +
                sequences + "]}");
        ON_CALL(model, getCurrentLevel()).WillByDefault(::testing::Return(3));
        ON_CALL(model, getLocationRequiredLevel(::testing::_)).WillByDefault(::testing::Return(1));
    }

    // An empty status counts as completed.
    static void completePlaygroundTutorial() {
        KZS::UserDataCloudAdapter::instance()->put("PlaygroundTutorialStatus", "", false);
    }

    // The scene on stage in the kitchen, with the pet's look under _character.
    LifeEdition* showLifeScene() {
        LifeEdition* scene = LifeEdition::create(model);
        engine::Director* director = engine::Director::getInstance();
        if (director->getRunningScene())
            director->replaceScene(NuzzlepodSceneManager::sceneFor(scene));
        else
            director->runWithScene(NuzzlepodSceneManager::sceneFor(scene));
        steps(1);
        scene->moveTo("kitchen");
        scene->tryLoadLayer(scene->getOutlet("_character"), "ccb/test/look.ccbi", 0, false, false);
        return scene;
    }
};

}  // namespace scenetest
