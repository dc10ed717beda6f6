#pragma once

class KZViewController;

namespace engine {
class Node;
}

// The view controller of the layout root the node belongs to, or null.
KZViewController* viewControllerOf(const engine::Node* node);
