/*
 * Puts the real Ondi scene on the running director with a mocked model and gives tests a handle on
 * its rooms and its map. SetUp copies the layouts first, since the scene loads them as it is
 * built; showOndi then shows it. After that the helpers drive the scene through its own entry
 * points, notifications and button handlers, and read results from the node tree by outlet or by
 * the "name" property.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "kzs/NotificationCenter.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/editions/NuzzlepodOndiViewController.h"
#include "nativeLayers/layers/Nuzzlepod/testing/PetSceneTest.h"

namespace ondiscenetest {

using Ondi = NuzzlepodOndiViewController;

// Posts name with a payload of text fields (none: no payload).
inline void post(const std::string& name,
                 std::initializer_list<std::pair<const char*, std::string>> fields = {}) {
    KZS::NotificationData data;
    // Without fields no dictionary is set, so observers get a payload whose dictionary they must
    // test before reading.
    if (fields.size() > 0) {
        data.dictionary = engine::Dictionary::create();
        // setString takes the value first and the key second, the reverse of the pair's order.
        for (const auto& field : fields) data.dictionary->setString(field.second, field.first);
    }
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, nullptr);
}

// The Ondi scene on the sample layouts it loads: the main layout and header, the rooms of the
// tests and the map.
inline const char* const kSamples[] = {
    "ccb/main.ccbi",
    "ccb/CCBs/UI/UI_header.ccbi",
    "ccb/CCBs/UI/UI_inGameNotification.ccbi",
    "ccb/CCBs/Scenes/kitchenBackground.ccbi",
    "ccb/CCBs/Scenes/kitchenForeground.ccbi",
    "ccb/CCBs/Scenes/bathroomBackground.ccbi",
    "ccb/CCBs/Scenes/bathroomForeground.ccbi",
    "ccb/CCBs/Scenes/bathBackground.ccbi",
    "ccb/CCBs/Scenes/bathForeground.ccbi",
    "ccb/CCBs/Scenes/playgroundBackground.ccbi",
    "ccb/CCBs/Scenes/playgroundForeground.ccbi",
    "ccb/CCBs/Scenes/gardenBackground.ccbi",
    "ccb/CCBs/Scenes/gardenForeground.ccbi",
    "ccb/CCBs/Scenes/celebrateBackground.ccbi",
    "ccb/CCBs/Scenes/celebrateForeground.ccbi",
    "ccb/CCBs/UI/dialogs/home/home.ccbi",
};

class NuzzlepodOndiViewControllerTest : public scenetest::PetSceneTest {
protected:
    void SetUp() override {
        PetSceneTest::SetUp();
        for (const char* file : kSamples) copySample(file);
        // Level 2 is the default answer for the tests; a later ON_CALL on the same method
        // overrides it.
        ON_CALL(model, getCurrentLevel()).WillByDefault(::testing::Return(2));
    }

    Ondi* showOndi(int firstLocationIndex = 0) {
        Ondi* scene = Ondi::create(model, firstLocationIndex);
        EXPECT_NE(scene, nullptr);
        engine::Director* director = engine::Director::getInstance();
        // replaceScene needs a scene to replace, so the first scene shown goes through
        // runWithScene instead.
        if (director->getRunningScene())
            director->replaceScene(NuzzlepodSceneManager::sceneFor(scene));
        else
            director->runWithScene(NuzzlepodSceneManager::sceneFor(scene));
        steps(1);
        return scene;
    }

    // A move that has run through its stages.
    static void settle() { wait(1.5); }

    // Names the room by its first background child. The result is empty when there is no
    // background, no child in it, or a child without dynamic properties.
    static std::string roomLoaded(Ondi* scene) {
        engine::Node* background = scene->getOutlet("_background");
        if (!background || background->getChildrenCount() == 0) return {};
        auto* layer = dynamic_cast<CCBDynamicProperties*>(background->getChildren()[0]);
        return layer ? layer->getStringProperty("name") : std::string();
    }

    // The map opened by the home button: the dialogs node loads it on "home.dialog".
    static KZLayer* openMap(Ondi* scene) {
        // The lookup follows the press without a step between, so it relies on the dialog being
        // loaded during the press itself. The result is null if no layer named "home" is there.
        scene->homePressed(nullptr);
        return dynamic_cast<KZLayer*>(
            KZLayer::getChildByProperty(scene->getOutlet("_dialogs"), "name", "home"));
    }

    // Searches from the scene's whole view, not from the dialogs node.
    static engine::Node* homeScroll(Ondi* scene) {
        return KZLayer::getChildByProperty(scene->getView(), "name", "homeScroll");
    }
};

}  // namespace ondiscenetest
