#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Ends slowly: progress to the power of one over the rate.
class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut(ActionInterval* action, float rate);
};

}  // namespace engine
