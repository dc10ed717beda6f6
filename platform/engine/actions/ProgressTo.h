#pragma once

#include "engine/actions/ProgressFromTo.h"

namespace engine {

// Moves a progress timer's percentage from its current value to another.
class ProgressTo : public ProgressFromTo {
public:
    static ProgressTo* create(float duration, float toPercentage);
    ProgressTo(float duration, float toPercentage);
    void startWithTarget(Node* target) override;
};

}  // namespace engine
