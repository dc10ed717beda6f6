#include "kzs/view/KZColorDressUpNode.h"

KZColorDressUpNode* KZColorDressUpNode::create() {
    auto* node = new KZColorDressUpNode();
    return engine::autoreleasedIfInitialised(node, node->init());
}

bool KZColorDressUpNode::init() { return engine::Node::init(); }
