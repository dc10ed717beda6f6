/*
 * Creates the plain node through the inherited createDirect(), adding no set-up here.
 */
#include "nodes/KZNode.h"

KZNode* KZNode::create() { return createDirect(); }
