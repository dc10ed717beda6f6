#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZProgressBar.h"
#include "nativeLayers/layers/Nuzzlepod/NuzzlepodSceneManager.h"
#include "nativeLayers/layers/Nuzzlepod/testing/PetSceneTest.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/test/OndiTutorialTestAccess.h"
#include "nodes/KZPressableNode.h"
#include "nodes/KZSprite.h"

namespace ondisteptest {

// A stage file listing the stages by name; extra goes in before the stage list.
inline std::string stageFile(const std::vector<std::string>& names, const std::string& extra = "") {
    std::string text = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)" + extra +
                       "<key>stages</key><array>";
    for (const std::string& name : names)
        text += "<dict><key>stageName</key><string>" + name + "</string></dict>";
    return text + "</array></dict></plist>";
}

class PlainScreen : public NuzzlepodBaseViewController {};

// The intro tutorial with its real steps; the hand-over records its entry mode and builds
// a plain screen instead of the pet scene.
class StepTutorial : public OndiTutorialTestAccess {
public:
    using OndiTutorialTestAccess::OndiTutorialTestAccess;
    std::vector<int> handOvers;

    // Timelines asked for, in order, whether they exist or not.
    std::vector<std::string> timelines;
    void runAnimation(const std::string& name, engine::Node* node, bool tween) override {
        timelines.push_back(name);
        NuzzlepodOndiTutorialViewController::runAnimation(name, node, tween);
    }
    std::size_t timelineCount(const std::string& name) const {
        std::size_t count = 0;
        for (const std::string& timeline : timelines) count += timeline == name;
        return count;
    }

protected:
    KZViewController* createPetScene(int entryMode) override {
        handOvers.push_back(entryMode);
        auto* screen = new PlainScreen;
        screen->autorelease();
        return screen;
    }
};

// The intro tutorial on the sample layout, on the stage at the first of the given stages.
class OndiTutorialStepTest : public scenetest::PetSceneTest {
protected:
    void SetUp() override {
        PetSceneTest::SetUp();
        copySample("ccb/tutorial.ccbi");
    }

    StepTutorial* start(const std::vector<std::string>& stages, const std::string& extra = "") {
        return startWith(stageFile(stages, extra));
    }
    // The same from a whole stage file.
    StepTutorial* startWith(const std::string& stageFileText) {
        writeAsset("tutorial.plist", stageFileText);
        return launch();
    }
    // The tutorial on whatever stage file the assets hold.
    StepTutorial* launch() {
        tutorial = new StepTutorial(model);
        tutorial->init();
        tutorial->autorelease();
        keep(tutorial);
        dropSampleBars();
        engine::Director* director = engine::Director::getInstance();
        if (director->getRunningScene())
            director->replaceScene(NuzzlepodSceneManager::sceneFor(tutorial));
        else
            director->runWithScene(NuzzlepodSceneManager::sceneFor(tutorial));
        steps(1);
        return tutorial;
    }

    ITutorialState* current() const { return tutorial->_currentState; }
    int stageIndex() const { return tutorial->_stageIndex; }
    // The tutorial's own 0.1 s ticks, without the rest of the director.
    void tick(int count = 1) {
        for (int i = 0; i < count; ++i) tutorial->tutorialTick(0.1f);
    }

    StepTutorial* tutorial = nullptr;

private:
    // Sample bars: the tests give the bar parents bars of their own, as the first ones.
    void dropSampleBars() {
        for (engine::Node* parent : {static_cast<engine::Node*>(tutorial->_levelProgressParent),
                                     static_cast<engine::Node*>(tutorial->_energyProgressParent)}) {
            std::vector<engine::Node*> bars;
            if (parent) {
                for (engine::Node* child : parent->getChildren())
                    if (dynamic_cast<KZProgressBar*>(child)) bars.push_back(child);
            }
            for (engine::Node* bar : bars) bar->removeFromParent();
        }
    }
};

}  // namespace ondisteptest
