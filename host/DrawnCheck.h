#pragma once

#include <string>

namespace engine {
class Node;
}

// Whether a node is drawn where the player would see it, judged from the scene tree in the
// engine's drawing order (children of negative z-order under their parent, the others over
// it, each in z-order and then order of arrival): the node and every node above it visible
// and not scaled to nothing, something under it drawn (a sprite or nine-patch with pixels, a colour
// layer, a label with text or a bar with a share) at a non-zero opacity, what it draws lying on
// the screen (a side longer than the screen covering it), and at the middle of what it
// draws no opaque sprite or colour layer drawn after it.
class DrawnCheck {
public:
    // Visible all the way up, none of them scaled to nothing.
    static bool isShown(engine::Node* node);
    // "" when the node is drawn in the running scene under root; else why it is not.
    static std::string check(engine::Node* root, engine::Node* node, float screenWidth, float screenHeight);
};
