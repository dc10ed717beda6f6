#pragma once

namespace engine {
class Node;
class Texture2D;
}  // namespace engine

// Pictures of layout nodes for the fly-outs that outlive them.
class KZCloner {
public:
    // The node with its children drawn off screen into a texture of the node's content size;
    // null for a node smaller than a pixel. The texture is autoreleased.
    static engine::Texture2D* createTextureForNode(engine::Node* node);
};
