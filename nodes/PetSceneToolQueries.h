#pragma once

#include <string>

namespace engine {
class Node;
}

// What the node kit asks of a pet scene about its tools; the pet scene controller answers
// it, and the dress-up side panel acts only under a controller that does.
class PetSceneToolQueries {
public:
    virtual int getToolCount(const std::string& toolId) = 0;
    virtual int getToolRequiredLevel(const std::string& toolId) = 0;
    // The overlay of that kind ("quantity", "lock", ...) of the tool button around node, or null.
    virtual engine::Node* getOverlay(engine::Node* node, const std::string& kind) = 0;

protected:
    ~PetSceneToolQueries() = default;
};
