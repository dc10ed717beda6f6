/*
 * Keeps a duration and the scene to change to, holding one reference to that scene from
 * constructor to destructor. The constructor retains without a check, so create returns null for a
 * null scene.
 */
#include "engine/nodes/TransitionScene.h"

namespace engine {

TransitionScene* TransitionScene::create(float duration, Scene* scene) {
    return scene ? createAutoreleased<TransitionScene>(duration, scene) : nullptr;
}

TransitionScene::TransitionScene(float duration, Scene* scene) : m_duration(duration), m_inScene(scene) {
    m_inScene->retain();
}

TransitionScene::~TransitionScene() { m_inScene->release(); }

Scene* TransitionScene::getInScene() const { return m_inScene; }
float TransitionScene::getDuration() const { return m_duration; }

}  // namespace engine
