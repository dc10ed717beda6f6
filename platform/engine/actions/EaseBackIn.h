#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Draws back a little before it goes.
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);
    explicit EaseBackIn(ActionInterval* action);
};

}  // namespace engine
