#pragma once

#include "engine/actions/RotateBy.h"

namespace engine {

// Turns its node the short way round to an angle in degrees, and ends on that angle.
class RotateTo : public RotateBy {
public:
    static RotateTo* create(float duration, float degrees);
    RotateTo(float duration, float degrees);

protected:
    void setPath(float start) override;
};

}  // namespace engine
