#pragma once

namespace engine {

class Node;
class NodeLoader;

// Told when a node, its properties, children and outlets are all read.
class NodeLoaderListener {
public:
    virtual ~NodeLoaderListener() = default;
    virtual void onNodeLoaded(Node* node, NodeLoader* loader) = 0;
};

}  // namespace engine
