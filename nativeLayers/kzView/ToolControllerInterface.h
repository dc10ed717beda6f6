#pragma once

#include <string>

class GameCharacterInterface;

namespace engine {
class Node;
}

namespace Nuzzlepod {

// What the care tools ask of the scene controller that runs them. The game's scene
// controllers implement it (the signatures are those of the base scene controller, so its
// own operations answer for it); a controller that does not counts as none: no model, no
// consumption through the scene. The defaults are those of a scene without a pet.
class ToolControllerInterface {
public:
    virtual ~ToolControllerInterface() = default;

    // The scene's model, or null.
    virtual GameCharacterInterface* getGameCharacter(bool) { return nullptr; }
    // Consumes count of the tool in the scene's model; whether it did.
    virtual bool consumeTool(const std::string&, int) { return false; }
    virtual std::string getCurrentLocation() { return std::string(); }
    // Whether the scene is a tutorial (tools never reject there).
    virtual bool isTutorial() const { return false; }
    // The overlay of that kind ("level", "currency"...) of the tool button around node.
    virtual engine::Node* getOverlay(engine::Node*, const std::string&) { return nullptr; }
};

}  // namespace Nuzzlepod
