#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Draws back at the start and overshoots at the end.
class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* action);
    explicit EaseBackInOut(ActionInterval* action);
};

}  // namespace engine
