#pragma once

#include "engine/nodes/TransitionScene.h"

namespace engine {

// A transition that would fade the old scene into the new one.
class TransitionCrossFade : public TransitionScene {
public:
    static TransitionCrossFade* create(float duration, Scene* scene);
    TransitionCrossFade(float duration, Scene* scene);
};

}  // namespace engine
