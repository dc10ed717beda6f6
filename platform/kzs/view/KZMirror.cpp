/*
 * Gives the mirror node its factory; its set-up is the plain node's.
 */
#include "kzs/view/KZMirror.h"

KZMirror* KZMirror::create() { return engine::createInitialised<KZMirror>(); }

bool KZMirror::init() { return engine::Node::init(); }
