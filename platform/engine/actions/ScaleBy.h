#pragma once

#include "engine/actions/ScaleTo.h"

namespace engine {

// Multiplies its node's x and y scales by given factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    ScaleBy(float duration, float factorX, float factorY);

protected:
    void setEnd(float startX, float startY) override;
};

}  // namespace engine
