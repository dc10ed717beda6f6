#pragma once

#include <string>

#include "engine/geometry/Rect.h"

namespace engine {
class Node;
}

namespace KZS {
struct NotificationData;
}

// Node helpers of the framework: the pulsing glow that "glowIn" / "glowOut" switch on a
// node, the text by which payloads name a node, and the box around a node's children.
class KZGlow {
public:
    static constexpr int GLOW_ACTION_TAG = 0x4b5b;

    // "glowIn" starts the glow on the payload's node ("toolObj", else the text under
    // "node"), "glowOut" stops it; other names and payloads without a node do nothing.
    static void onGlow(const KZS::NotificationData& data);
    // The node's address as decimal text.
    static std::string textOfNode(const engine::Node* node);
    // The live layout node a text names (decimal, or hexadecimal with "0x"), else null.
    static engine::Node* atollnode(const std::string& text);
    // The union of the children's bounding boxes in the node's space; zero without children.
    static engine::Rect calcBoundingBoxByChildren(const engine::Node* node);
};
