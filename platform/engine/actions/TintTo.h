#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Color3B.h"

namespace engine {

// Changes its node's colour from the current one to a given one.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    static TintTo* create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    TintTo(float duration, const Color3B& color);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    Color3B m_from;
    Color3B m_to;
};

}  // namespace engine
