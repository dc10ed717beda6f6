#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace engine {

// Changes its node's opacity from the current one to a given one.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    FadeTo(float duration, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float m_from = 255;
    float m_to;
};

}  // namespace engine
