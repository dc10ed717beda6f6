#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Starts slowly: progress to the power of the rate.
class EaseIn : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    EaseIn(ActionInterval* action, float rate);
};

}  // namespace engine
