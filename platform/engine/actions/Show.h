#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Makes its node visible.
class Show : public ActionInstant {
public:
    static Show* create();
    void update(float progress) override;
};

}  // namespace engine
