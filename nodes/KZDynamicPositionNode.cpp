/*
 * Creates the node through the inherited createDirect(); its template base holds the points.
 */
#include "nodes/KZDynamicPositionNode.h"

KZDynamicPositionNode* KZDynamicPositionNode::create() { return createDirect(); }
