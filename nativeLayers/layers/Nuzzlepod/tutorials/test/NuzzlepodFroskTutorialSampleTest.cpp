/*
 * Plays the opening of the edition's tutorial, from the welcome stage through the map to the
 * kitchen. A fixture helper puts the controller on a running scene, and the test then acts as the
 * player: it calls the press handlers directly, lets time pass with wait, and reads the current
 * stage's name after the steps. The order is fixed, since a step leaves the stage, dialog or room
 * that the next one starts from.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Director.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/NuzzlepodSceneManager.h"
#include "nativeLayers/layers/Nuzzlepod/editions/test/FroskSceneTest.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodFroskTutorialViewController.h"

namespace {

using Tutorial = NuzzlepodFroskTutorialViewController;

// The Christmas tutorial on the edition's own sample folder: its guide and layouts.
class NuzzlepodFroskTutorialSampleTest : public froskscenetest::FroskSceneTest {
protected:
    Tutorial* showTutorial() {
        Tutorial* tutorial = keep(Tutorial::create(model));
        engine::Director::getInstance()->runWithScene(NuzzlepodSceneManager::sceneFor(tutorial));
        steps(1);
        return tutorial;
    }

    static std::string current(const Tutorial* tutorial) {
        // The fallback text lets a comparison fail with a readable name when there is no current
        // stage, instead of going through a null pointer.
        return tutorial->getCurrentStage() ? tutorial->getCurrentStage()->getStageName() : "(none)";
    }
};

// The guide reads without a report (any would fail the test), the layout binds every
// outlet the node table names, and the first stages play through the map into the kitchen.
TEST_F(NuzzlepodFroskTutorialSampleTest, TheEditionsGuideAndLayoutsPlayIntoTheKitchen) {
    Tutorial* tutorial = showTutorial();
    EXPECT_EQ(current(tutorial), "welcome");
    for (const std::string& name : Tutorial::nodeNames()) {
        // This outlet is skipped because it stays unbound until an influence has flown, and none
        // has at the start.
        if (name == "_tempXpNode") continue;
        EXPECT_NE(tutorial->getNode(name), nullptr) << name;
    }
    EXPECT_NE(tutorial->getStage("goodbye"), nullptr);
    EXPECT_TRUE(tutorial->hasAnimation("froskHelp.welcome"));
    EXPECT_NE(KZLayer::getChildByProperty(tutorial->_character, "name", "characterState1"), nullptr);

    tutorial->tutorialNextPressed(nullptr);
    EXPECT_EQ(current(tutorial), "openMap");
    tutorial->homePressed(nullptr);
    EXPECT_EQ(current(tutorial), "mapOpened");
    engine::Node* map = KZLayer::getChildByProperty(tutorial->_dialogs, "name", "home");
    // ASSERT stops the test here, because the map is searched for children below.
    ASSERT_NE(map, nullptr) << "the dialogs load the map";
    EXPECT_FALSE(KZLayer::getChildByProperty(map, "toolId", "mirrors")->isVisible());
    // The stage is still "mapOpened" right after the press; it moves on to "pickKitchen" by itself
    // within this time.
    wait(0.7);
    EXPECT_EQ(current(tutorial), "pickKitchen");
    tutorial->moveToLocationPressed(KZLayer::getChildByProperty(map, "location", "kitchen"));
    wait(1.0);
    EXPECT_EQ(tutorial->getCurrentLocation(), "kitchen");
    EXPECT_EQ(KZLayer::getChildByProperty(tutorial->_dialogs, "name", "home"), nullptr)
        << "the map closed itself";
    EXPECT_EQ(KZLayer::getChildByProperty(tutorial->_background, "name", "livingroom"), nullptr);
    EXPECT_FALSE(tutorial->m_dialogOpen);
    EXPECT_EQ(current(tutorial), "kitchenXp");
}

}  // namespace
