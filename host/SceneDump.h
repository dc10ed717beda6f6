#pragma once

#include <ostream>
#include <string>

namespace engine {
class Node;
}

// The scene tree as text: one node a line, indented by depth, with its class, tag, '$'
// properties, a bar's percentage, a label's text (escaped to one line), position and
// visibility (a visible node that draws nothing marked so); under the node that carries a
// pet scene, the outlets the scene bound and what each holds.
class SceneDump {
public:
    static void write(std::ostream& out, engine::Node* root);
    // The node's class, readable.
    static std::string className(const engine::Node* node);
};
