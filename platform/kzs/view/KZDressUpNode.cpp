/*
 * Builds the plain-node garment; wearing, saving and posting happen in KZDressUpNodeT.
 */
#include "kzs/view/KZDressUpNode.h"

KZDressUpNode* KZDressUpNode::create() { return engine::createInitialised<KZDressUpNode>(); }

bool KZDressUpNode::init() { return engine::Node::init(); }
