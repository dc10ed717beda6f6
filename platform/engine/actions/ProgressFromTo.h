#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Moves a progress timer's percentage from one value to another.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    ProgressFromTo(float duration, float fromPercentage, float toPercentage);
    void update(float progress) override;

protected:
    float m_from;
    float m_to;
};

}  // namespace engine
