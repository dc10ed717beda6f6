#pragma once

#include <ostream>

namespace engine {
class Node;
}

// The scene tree as text: one node a line, indented by depth, with its class, tag, '$'
// properties, position and visibility.
class SceneDump {
public:
    static void write(std::ostream& out, engine::Node* root);
};
