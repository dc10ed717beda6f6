#pragma once

#include "engine/nodes/Node.h"
#include "kzs/view/KZLayoutNodeT.h"

// The layout node of a mirror: it takes part in layouts and observer actions like any
// layout node; the reflection itself is drawn by the device's renderer only.
class KZMirror : public KZLayoutNodeT<engine::Node> {
public:
    static KZMirror* create();
    bool init() override;
};
