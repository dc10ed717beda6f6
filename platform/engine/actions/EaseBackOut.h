#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Overshoots a little and settles back on the end.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    explicit EaseBackOut(ActionInterval* action);
};

}  // namespace engine
