#pragma once

#include <cstddef>

#include "engine/nodes/DrawTarget.h"

namespace engine {

class Node;

// The screen's renderer without a screen: a frame's visit of the running scene hands it the
// draw calls, which it counts; no pixels are made, so no texture is decoded for it.
class Renderer : public DrawTarget {
public:
    // One frame of the scene, drawn at the content scale.
    void render(Node& scene, float contentScale);
    // Of the last frame.
    std::size_t getDrawCallCount() const;

    void drawTexture(const Texture2D& texture, const Rect& pixelRect, const Size& size, bool flippedX,
                     bool flippedY, const Color3B& color, std::uint8_t opacity,
                     const BlendFunc& blend) override;
    void drawImage(const Image& image, const Rect& pixelRect, const Size& size, bool flippedX, bool flippedY,
                   const Color3B& color, std::uint8_t opacity, const BlendFunc& blend) override;
    void fillRect(const Size& size, const Color3B& color, std::uint8_t opacity,
                  const BlendFunc& blend) override;

private:
    std::size_t m_drawCalls = 0;
};

}  // namespace engine
