#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Waits for its duration; a gap in a sequence.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    explicit DelayTime(float duration);
    void update(float progress) override;
};

}  // namespace engine
