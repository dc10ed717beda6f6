#pragma once

#include "engine/base/Color3B.h"
#include "engine/geometry/Vec2.h"

namespace engine {
class Node;
}

// Greys out what a tutorial step is not about, and gives it back its colour: tints run on
// every node of a subtree that takes a colour (sprites, labels, colour layers, progress
// timers, nine-slice sprites, menus and controls); plain containers pass the tint on.
class TutorialCommon {
public:
    // After `delay` seconds, tints the subtree to `color` over 0.6 s; a progress bar's
    // inner timer at once.
    static void colorNode(engine::Node* node, const engine::Color3B& color, float delay);
    static void dimmNode(engine::Node* node, float delay);
    // Always back to full white, whatever colour the node had before.
    static void undimmNode(engine::Node* node);
    // Where the node's anchor point is on the screen.
    static engine::Vec2 getAnchorPointWorldPosition1(engine::Node* node);
};
