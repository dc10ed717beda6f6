#include "kzs/view/KZMirror.h"

KZMirror* KZMirror::create() {
    auto* mirror = new KZMirror();
    return engine::autoreleasedIfInitialised(mirror, mirror->init());
}

bool KZMirror::init() { return engine::Node::init(); }
