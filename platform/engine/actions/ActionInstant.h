#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// An action that does its work at once, on the first step after it starts.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;

protected:
    ActionInstant();

private:
    bool m_done = false;
};

}  // namespace engine
