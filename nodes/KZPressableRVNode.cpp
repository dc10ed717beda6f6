/*
 * Provides the rewarded-video button's factory, passing creation on to createDirect.
 */
#include "nodes/KZPressableRVNode.h"

KZPressableRVNode* KZPressableRVNode::create() { return createDirect(); }
