#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Starts and ends slowly, with the rate of EaseIn on each half.
class EaseInOut : public ActionEase {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    EaseInOut(ActionInterval* action, float rate);
};

}  // namespace engine
