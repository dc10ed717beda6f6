#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// An action spread over its duration. Each step adds its dt to the elapsed time; the
// step that reaches the duration shows progress 1 exactly.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const;

protected:
    explicit ActionInterval(float duration);
    float progress() const;
    // The time into the action at a progress, held within the duration.
    double timeAt(float progress) const;

private:
    double m_elapsed = 0;
};

}  // namespace engine
