/*
 * Looks a scene name up in one fixed table of factory functions, builds the matching view
 * controller and, for replaceScene, wraps it in an engine scene that the director switches to.
 * Both the view lookup and the scene change go through createScreen, so its logging and its alert
 * cover them alike, and a null result means that nothing was built. sceneFor ties the controller's
 * lifetime to the scene by hanging it on the layer. No screen is cached: asking twice for the same
 * name builds two.
 */
#include "nativeLayers/layers/Nuzzlepod/NuzzlepodSceneManager.h"

#include "engine/base/Director.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "kzs/diagnostics/Alert.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/NuzzlepodCoverViewController.h"
#include "nativeLayers/layers/Nuzzlepod/editions/NuzzlepodDebugPlayerViewController.h"
#include "nativeLayers/layers/Nuzzlepod/editions/NuzzlepodOndiViewController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"

namespace {

using Creator = KZViewController* (*)(GameCharacterInterface& model);

KZViewController* createCover(GameCharacterInterface& model) {
    return NuzzlepodCoverViewController::create(model);
}

// Only the cover page's debug button is kept for tester mode; asked by name, the screen opens.
KZViewController* createDebugPlayer(GameCharacterInterface& model) {
    NuzzlepodDebugPlayerViewController* player = NuzzlepodDebugPlayerViewController::create(model);
    // A player without a view becomes null here, which createScreen then logs as a failed build.
    return player->getView() ? player : nullptr;
}

// A pet scene whose layout did not load is no scene.
KZViewController* createOndi(GameCharacterInterface& model) {
    NuzzlepodOndiViewController* scene = NuzzlepodOndiViewController::create(model, 0);
    return scene && scene->getView() ? scene : nullptr;
}

// A tutorial whose layout did not load is no scene either.
KZViewController* createOndiTutorial(GameCharacterInterface& model) {
    NuzzlepodOndiTutorialViewController* tutorial = NuzzlepodOndiTutorialViewController::create(model);
    return tutorial->getView() ? tutorial : nullptr;
}

// Every factory shares the Creator signature, so a new screen needs one function and one row in
// the table.
struct SceneEntry {
    const char* name;
    Creator create;
};

// The screens by name.
const SceneEntry kScenes[] = {
    {"Ondi", createOndi},
    {"OndiTutorial", createOndiTutorial},
    {"DebugPlayer", createDebugPlayer},
    {"Cover", createCover},
};

}  // namespace

KZViewController* NuzzlepodSceneManager::createScreen(const std::string& name,
                                                      GameCharacterInterface& model) {
    for (const SceneEntry& entry : kScenes) {
        // The comparison is case-sensitive: "ondi" matches no row, leaves the loop and ends at the
        // alert.
        if (name != entry.name) continue;
        KZViewController* screen = entry.create(model);
        if (screen)
            qxLog(kLogTrace, "QX", "NuzzlepodSceneManager: the scene %s is built", name.c_str());
        else
            qxLog(kLogError, "QX", "NuzzlepodSceneManager: the scene %s could not be built", name.c_str());
        // Returning inside the loop, even with null, keeps the alert below for unknown names; a
        // known screen that failed is only logged.
        return screen;
    }
    KZS::qx_alert_user("Scene Manager", "Unknown Scene\n");
    return nullptr;
}

engine::Node* NuzzlepodSceneManager::getViewForScene(const std::string& name,
                                                     GameCharacterInterface& model) const {
    KZViewController* screen = createScreen(name, model);
    return screen ? screen->getView() : nullptr;
}

void NuzzlepodSceneManager::replaceScene(const std::string& name, GameCharacterInterface& model) const {
    KZViewController* screen = createScreen(name, model);
    if (!screen) return;
    engine::Director::getInstance()->replaceScene(sceneFor(screen));
}

engine::Scene* NuzzlepodSceneManager::sceneFor(KZViewController* screen) {
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* layer = engine::Layer::create();
    layer->setTag(SCENE_LAYER_TAG);
    // The layer holds the controller as its user object, because the view alone would not keep its
    // controller alive.
    layer->setUserObject(screen);
    scene->addChild(layer);
    if (screen->getView()) layer->addChild(screen->getView());
    return scene;
}
