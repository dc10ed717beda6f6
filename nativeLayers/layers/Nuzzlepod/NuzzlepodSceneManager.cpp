#include "nativeLayers/layers/Nuzzlepod/NuzzlepodSceneManager.h"

#include "engine/base/Director.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "kzs/diagnostics/Alert.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/NuzzlepodCoverViewController.h"
#include "nativeLayers/layers/Nuzzlepod/editions/NuzzlepodOndiViewController.h"

namespace {

using Creator = NuzzlepodBaseViewController* (*)(GameCharacterInterface& model);

NuzzlepodBaseViewController* createCover(GameCharacterInterface& model) {
    return NuzzlepodCoverViewController::create(model);
}

NuzzlepodBaseViewController* createOndi(GameCharacterInterface& model) {
    return NuzzlepodOndiViewController::create(model, 0);
}

struct SceneEntry {
    const char* name;
    Creator create;  // null while the screen is not part of the build
};

// The screens by name; a screen joins with its creator.
const SceneEntry kScenes[] = {
    {"Ondi", createOndi},
    {"OndiTutorial", nullptr},
    {"DebugPlayer", nullptr},
    {"Cover", createCover},
};

}  // namespace

NuzzlepodBaseViewController* NuzzlepodSceneManager::createScreen(const std::string& name, GameCharacterInterface& model) {
    for (const SceneEntry& entry : kScenes) {
        if (name != entry.name) continue;
        if (!entry.create) {
            qxLog(6, "QX", "NuzzlepodSceneManager: the scene %s is not there yet", name.c_str());
            return nullptr;
        }
        NuzzlepodBaseViewController* screen = entry.create(model);
        if (!screen) qxLog(6, "QX", "NuzzlepodSceneManager: the scene %s could not be built", name.c_str());
        return screen;
    }
    KZS::qx_alert_user("Scene Manager", "Unknown Scene\n");
    return nullptr;
}

engine::Node* NuzzlepodSceneManager::getViewForScene(const std::string& name, GameCharacterInterface& model) const {
    NuzzlepodBaseViewController* screen = createScreen(name, model);
    return screen ? screen->getView() : nullptr;
}

void NuzzlepodSceneManager::replaceScene(const std::string& name, GameCharacterInterface& model) const {
    NuzzlepodBaseViewController* screen = createScreen(name, model);
    if (!screen) return;
    engine::Director::getInstance()->replaceScene(sceneFor(screen));
}

engine::Scene* NuzzlepodSceneManager::sceneFor(NuzzlepodBaseViewController* screen) {
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* layer = engine::Layer::create();
    layer->setTag(SCENE_LAYER_TAG);
    layer->setUserObject(screen);
    scene->addChild(layer);
    if (screen->getView()) layer->addChild(screen->getView());
    return scene;
}
