#pragma once

#include "engine/geometry/Rect.h"

namespace engine {
class Node;
class RenderTexture;
}  // namespace engine

// Node-tree helpers: the extent of a layer's content, drawing a layer into a texture, and
// finding nodes by tag through nested layers.

// The bounding rectangle of the node's visible children, in the node's space. Right and top
// edges beyond the window do not widen it, and the size is never negative: a node without
// a visible child (or a null node) gives a zero rectangle.
engine::Rect getLayerRect(const engine::Node* node);
// Visits node into target, which the caller has begun. With resetScale the node is drawn
// at scale 1; with moveToOrigin it is moved to (-rect.x, -rect.y), or to (0, 0) without a
// rect. The node's own scale and position are back afterwards. Nothing for a null node.
void visitLayerOnTexture(engine::RenderTexture* target, engine::Node* node, bool resetScale,
                         bool moveToOrigin, const engine::Rect* rect = nullptr);
// Depth first through the children that are layers: the first layer's child with the tag.
engine::Node* getLayerByTag(const engine::Node* node, int tag);
// The child of scene with the tag, else one inside its layers. Without a scene the main
// layer is searched. Null for a negative tag.
engine::Node* getChildByTag(int tag, const engine::Node* scene = nullptr);
