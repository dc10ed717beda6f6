#pragma once

#include "engine/nodes/Scene.h"

namespace engine {

// A scene change with a visual transition. Nothing is drawn here, so the director runs
// the scene it leads to straight away.
class TransitionScene : public Scene {
public:
    static TransitionScene* create(float duration, Scene* scene);
    TransitionScene(float duration, Scene* scene);
    ~TransitionScene() override;
    Scene* getInScene() const;
    float getDuration() const;

private:
    float m_duration;
    Scene* m_inScene;
};

}  // namespace engine
