#pragma once

#include <string>

class GameCharacterInterface;
class KZViewController;

namespace engine {
class Node;
class Scene;
}  // namespace engine

// Turns a scene name into a new screen and makes it the running scene: "Cover" the cover
// page, "Ondi" the edition's pet scene, "OndiTutorial" the intro tutorial, "DebugPlayer"
// the debug player. Names compare exactly. An unknown name raises the "Unknown Scene"
// alert and keeps the running scene, as does a screen that could not be built or is not
// part of this build yet (that is logged). The debug player is built only in tester mode
// (the tester file is there); otherwise the running scene stays too. It holds no state.
class NuzzlepodSceneManager {
public:
    static constexpr int SCENE_LAYER_TAG = 1;

    // The new screen's view, or null; the view lives as long as something holds the
    // screen (replaceScene makes the scene hold it).
    engine::Node* getViewForScene(const std::string& name, GameCharacterInterface& model) const;
    void replaceScene(const std::string& name, GameCharacterInterface& model) const;

    // A new scene whose layer (tag 1) shows the screen's view and keeps the screen alive.
    static engine::Scene* sceneFor(KZViewController* screen);

private:
    static KZViewController* createScreen(const std::string& name, GameCharacterInterface& model);
};
