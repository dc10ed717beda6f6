#pragma once

#include "engine/actions/Action.h"

namespace engine {

// An action with a known duration in seconds: the parts of sequences, spawns and repeats.
class FiniteTimeAction : public Action {
public:
    float getDuration() const;
    void setDuration(float duration);

protected:
    explicit FiniteTimeAction(float duration);

private:
    float m_duration;
};

}  // namespace engine
