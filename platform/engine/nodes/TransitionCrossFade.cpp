/*
 * Turns a null scene away in create, because the base constructor retains it unchecked; everything
 * else is inherited.
 */
#include "engine/nodes/TransitionCrossFade.h"

namespace engine {

TransitionCrossFade* TransitionCrossFade::create(float duration, Scene* scene) {
    return scene ? createAutoreleased<TransitionCrossFade>(duration, scene) : nullptr;
}

TransitionCrossFade::TransitionCrossFade(float duration, Scene* scene) : TransitionScene(duration, scene) {}

}  // namespace engine
