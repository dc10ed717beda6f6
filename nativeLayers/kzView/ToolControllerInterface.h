#pragma once

#include <string>

#include "nodes/NuzzlepodTutorialInterface.h"
#include "nodes/SceneModelProvider.h"

class GameCharacterInterface;

namespace engine {
class Node;
}

namespace Nuzzlepod {

// What the care tools ask of the scene controller that runs them. The game's scene
// controllers implement it (the signatures are those of the base scene controller, so its
// own operations answer for it); a controller that does not counts as none: no model, no
// consumption through the scene. The defaults are those of a scene without a pet. It is
// the node kit's model provider too, so timers and tools ask one place for the model.
class ToolControllerInterface : public SceneModelProvider {
public:
    virtual ~ToolControllerInterface() = default;

    // The scene's model, or null.
    GameCharacterInterface* getGameCharacter(bool) override { return nullptr; }
    // Consumes count of the tool in the scene's model; whether it did.
    virtual bool consumeTool(const std::string&, int) { return false; }
    virtual std::string getCurrentLocation() { return std::string(); }
    // Whether the scene is a tutorial (tools never reject there): the tutorial
    // controllers carry the tutorial mark.
    virtual bool isTutorial() const {
        return dynamic_cast<const NuzzlepodTutorialInterface*>(this) != nullptr;
    }
    // The overlay of that kind ("level", "currency"...) of the tool button around node.
    virtual engine::Node* getOverlay(engine::Node*, const std::string&) { return nullptr; }
};

}  // namespace Nuzzlepod
