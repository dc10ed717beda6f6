#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "kzs/NotificationCenter.h"
#include "kzs/testing/NotificationRecorder.h"
#include "nativeLayers/layers/Nuzzlepod/editions/NuzzlepodOndiViewController.h"
#include "nativeLayers/layers/Nuzzlepod/testing/PetSceneTest.h"

namespace ondiscene {

using Ondi = NuzzlepodOndiViewController;
using Recorder = KZS::testing::NotificationRecorder;

inline void post(const std::string& name, std::initializer_list<std::pair<const char*, std::string>> fields = {}) {
    KZS::NotificationData data;
    if (fields.size() > 0) {
        data.dictionary = engine::Dictionary::create();
        for (const auto& field : fields) data.dictionary->setString(field.second, field.first);
    }
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, nullptr);
}

// The Ondi scene on stage in its first room, with the sample layouts of its rooms, dialogs
// and tutorials in the asset folder.
class OndiTopicSceneTest : public scenetest::PetSceneTest {
protected:
    void SetUp() override {
        PetSceneTest::SetUp();
        for (const char* file : {"ccb/main.ccbi", "ccb/CCBs/UI/UI_header.ccbi", "ccb/CCBs/Scenes/kitchenBackground.ccbi",
                                 "ccb/CCBs/Scenes/kitchenForeground.ccbi", "ccb/CCBs/Scenes/playgroundBackground.ccbi",
                                 "ccb/CCBs/Scenes/playgroundForeground.ccbi", "ccb/CCBs/Scenes/gardenBackground.ccbi",
                                 "ccb/CCBs/Scenes/gardenForeground.ccbi", "ccb/CCBs/Scenes/celebrateBackground.ccbi",
                                 "ccb/CCBs/Scenes/celebrateForeground.ccbi", "ccb/CCBs/Scenes/bathroomBackground.ccbi",
                                 "ccb/CCBs/Scenes/bathroomForeground.ccbi", "ccb/CCBs/UI/dialogs/home/home.ccbi",
                                 Ondi::kPlaygroundTutorialCcbi, Ondi::kPlaygroundTutorialHandCcbi,
                                 Ondi::kTutorialDialogsCcbi, Ondi::kGiftInventoryCcbi,
                                 "ccb/CCBs/UI/dialogs/market/market.ccbi"}) {
            copySample(file);
        }
        ON_CALL(model, getCurrentLevel()).WillByDefault(::testing::Return(2));
    }

    Ondi* showOndi(int firstLocationIndex = 0) {
        Ondi* scene = Ondi::create(model, firstLocationIndex);
        EXPECT_NE(scene, nullptr);
        engine::Director* director = engine::Director::getInstance();
        if (director->getRunningScene()) director->replaceScene(NuzzlepodSceneManager::sceneFor(scene));
        else director->runWithScene(NuzzlepodSceneManager::sceneFor(scene));
        steps(1);
        return scene;
    }

    // A move that has run through its stages.
    static void moveTo(Ondi* scene, const std::string& room) {
        scene->moveToLocation(room, false, true, false);
        wait(1.5);
    }
};

}  // namespace ondiscene
