#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Runs an action again and again until it is stopped. Time beyond the end of one round
// carries into the next; a round of no duration runs once a step.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    explicit RepeatForever(ActionInterval* action);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float progress) override;
    bool isDone() const override;

private:
    ActionInterval* m_action;
};

}  // namespace engine
