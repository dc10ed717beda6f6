/*
 * Reports a garment's change to worn as a "dressupTint" notification naming its own category.
 */
#include "kzs/view/KZColorDressUpNode.h"

KZColorDressUpNode* KZColorDressUpNode::create() { return engine::createInitialised<KZColorDressUpNode>(); }

bool KZColorDressUpNode::init() { return engine::Node::init(); }

void KZColorDressUpNode::onPutOn() { postAboutGarment("dressupTint", category()); }
