#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Hides its node.
class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float progress) override;
};

}  // namespace engine
