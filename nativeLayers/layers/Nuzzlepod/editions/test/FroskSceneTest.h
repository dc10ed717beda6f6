#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Dictionary.h"
#include "kzs/NotificationCenter.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/CVarsContainer.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/editions/FroskSceneHandOver.h"
#include "nativeLayers/layers/Nuzzlepod/editions/NuzzlepodFroskViewController.h"
#include "nativeLayers/layers/Nuzzlepod/testing/PetSceneTest.h"

namespace froskscenetest {

using Frosk = NuzzlepodFroskViewController;
using ::testing::_;
using ::testing::Return;

inline void post(const std::string& name,
                 std::initializer_list<std::pair<const char*, std::string>> fields = {}) {
    KZS::NotificationData data;
    if (fields.size() > 0) {
        data.dictionary = engine::Dictionary::create();
        for (const auto& field : fields) data.dictionary->setString(field.second, field.first);
    }
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, nullptr);
}

// The Christmas edition's scene on its own sample folder: the shared sample assets with the
// edition's files ("assets-frosk") over them, as the edition's asset folder is made. The
// pet is at level 2 in its first look.
class FroskSceneTest : public scenetest::PetSceneTest {
protected:
    void SetUp() override {
        PetSceneTest::SetUp();
        const char* samples = std::getenv("ONDI_ASSETS_DIR");
        ASSERT_NE(samples, nullptr);
        // The edition shares the stork of the playground tutorial.
        copySample("ccb/CCBs/tutorial/playgroundTutorial.ccbi");
        const std::filesystem::path edition = std::filesystem::path(samples).parent_path() / "assets-frosk";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(edition)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            writeAsset(std::filesystem::relative(entry.path(), edition).string(), text.str());
        }
        ON_CALL(model, getCurrentLevel()).WillByDefault(Return(2));
        ON_CALL(model, getVisualState()).WillByDefault(Return(1));
    }

    void TearDown() override {
        KZS::CVarsContainer::instance()->set("closingTutorialFrosk", 0);
        PetSceneTest::TearDown();
    }

    // The scene as the Christmas tutorial hands over to it.
    Frosk* showFrosk(int firstLocationIndex = 0) {
        FroskSceneHandOver handOver;
        EXPECT_TRUE(handOver.prepare(model, firstLocationIndex));
        EXPECT_TRUE(handOver.moveTo());
        steps(2);
        return dynamic_cast<Frosk*>(runningScreen());
    }

    // A move with its "Leave" timelines run out.
    static void settle() { wait(1.0); }

    // The room layers under an outlet, by name.
    static std::vector<std::string> layersIn(Frosk* scene, const std::string& outlet) {
        std::vector<std::string> names;
        engine::Node* parent = scene->getOutlet(outlet);
        if (!parent) return names;
        for (engine::Node* child : parent->getChildren()) {
            if (auto* layer = dynamic_cast<KZSubLayer*>(child))
                names.push_back(layer->getStringProperty("name"));
        }
        return names;
    }

    static engine::Node* find(Frosk* scene, const std::string& property, const std::string& value) {
        return KZLayer::getChildByProperty(scene->getView(), property, value);
    }
};

}  // namespace froskscenetest
