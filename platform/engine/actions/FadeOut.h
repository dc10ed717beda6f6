#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

// Fades its node out to no opacity.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    explicit FadeOut(float duration);
};

}  // namespace engine
