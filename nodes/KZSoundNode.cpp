/*
 * Provides the factory and an init that reports success without any setup of its own.
 */
#include "nodes/KZSoundNode.h"

KZSoundNode* KZSoundNode::create() { return createInitialised(); }

bool KZSoundNode::init() { return true; }
