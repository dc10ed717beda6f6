/*
 * Provides the rubbable node's factory, passing creation on to createDirect.
 */
#include "nodes/KZRubbableNode.h"

KZRubbableNode* KZRubbableNode::create() { return createDirect(); }
