/*
 * Provides the button's factory, passing creation on to the inherited createDirect.
 */
#include "nodes/KZPressableNode.h"

KZPressableNode* KZPressableNode::create() { return createDirect(); }
