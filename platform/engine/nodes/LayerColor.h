#pragma once

#include "engine/base/Color4B.h"
#include "engine/nodes/Layer.h"

namespace engine {

// A layer filled with one colour and opacity.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);
    // Fills the content size with the displayed colour and opacity.
    void draw(DrawTarget& target) override;
};

}  // namespace engine
