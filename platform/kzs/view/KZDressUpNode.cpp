#include "kzs/view/KZDressUpNode.h"

KZDressUpNode* KZDressUpNode::create() {
    auto* node = new KZDressUpNode();
    return engine::autoreleasedIfInitialised(node, node->init());
}

bool KZDressUpNode::init() { return engine::Node::init(); }
