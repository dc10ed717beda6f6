/*
 * Checks how the scene manager turns a scene name into a screen and when it swaps the director's
 * running scene. The fixture writes a bare cover layout and runs an empty scene, so a test can
 * tell by pointer whether a swap took place. One test goes through a table of names, the other
 * looks inside the scene made for the cover.
 */
#include <string>

#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "nativeLayers/layers/Nuzzlepod/NuzzlepodCoverViewController.h"
#include "nativeLayers/layers/Nuzzlepod/NuzzlepodSceneManager.h"
#include "nativeLayers/layers/Nuzzlepod/testing/SceneTest.h"

namespace {

using scenetest::SceneTest;

class NuzzlepodSceneManagerTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        writeLayout("ccb/coverPage.ccbi", R"({"name": "$name", "type": "string", "value": "coverPage"})");
        blank = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(blank);
    }

    static std::size_t alerts() { return KZS::DiagnosticsRecord::instance().alerts().size(); }

    engine::Scene* blank = nullptr;
    NuzzlepodSceneManager manager;
};

TEST_F(NuzzlepodSceneManagerTest, NamesGiveTheirScreenAndAnUnknownNameRaisesTheAlertAndKeepsTheScene) {
    struct Case {
        const char* name;
        bool view;
        bool alert;
    };
    const Case cases[] = {
        {"Cover", true, false},        {"Ondi", false, false}, {"OndiTutorial", false, false},
        {"DebugPlayer", false, false}, {"cover", false, true}, {"", false, true},
    };
    for (const Case& c : cases) {
        // Each row must count only its own alerts, so the record is emptied first; an alert raised
        // by the replaceScene call below is dropped here on the next pass.
        KZS::DiagnosticsRecord::instance().clear();
        EXPECT_EQ(manager.getViewForScene(c.name, model) != nullptr, c.view) << c.name;
        EXPECT_EQ(alerts(), c.alert ? 1u : 0u) << c.name;
        if (c.alert) {
            EXPECT_EQ(KZS::DiagnosticsRecord::instance().alerts()[0].text, "Unknown Scene\n");
        }
        // The Cover row is left out because it would replace the blank scene that the later rows
        // compare against.
        if (!c.view) {
            manager.replaceScene(c.name, model);
            steps(1);
            EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), blank)
                << c.name << " keeps the running scene";
        }
    }
}

TEST_F(NuzzlepodSceneManagerTest, TheNewSceneHoldsItsScreenInLayerOne) {
    manager.replaceScene("Cover", model);
    steps(2);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    ASSERT_NE(scene, blank);
    engine::Node* layer = scene->getChildByTag(NuzzlepodSceneManager::SCENE_LAYER_TAG);
    ASSERT_NE(layer, nullptr);
    // The layer's user object is the controller, while the layer's first child is that
    // controller's view.
    auto* cover = dynamic_cast<NuzzlepodCoverViewController*>(layer->getUserObject());
    ASSERT_NE(cover, nullptr) << "the screen outlives the autorelease pool";
    EXPECT_EQ(layer->getChildren().at(0), cover->getView());
}

}  // namespace
