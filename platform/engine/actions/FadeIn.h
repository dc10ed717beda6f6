#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

// Fades its node in to full opacity.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    explicit FadeIn(float duration);
};

}  // namespace engine
