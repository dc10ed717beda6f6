/*
 * Runs a frame by activating a transform that only scales, visiting the scene and deactivating
 * again. Draw calls arriving during the visit each add one to the count, and their arguments are
 * ignored.
 */
#include "engine/nodes/Renderer.h"

#include "engine/nodes/Node.h"

namespace engine {

void Renderer::render(Node& scene, float contentScale) {
    // Reset before the visit, so the count covers one frame and stays readable until the next
    // render.
    m_drawCalls = 0;
    activate(AffineTransformMake(contentScale, 0, 0, contentScale, 0, 0));
    scene.visit();
    deactivate();
}

std::size_t Renderer::getDrawCallCount() const { return m_drawCalls; }

void Renderer::drawTexture(const Texture2D&, const Rect&, const Size&, bool, bool, const Color3B&,
                           std::uint8_t, const BlendFunc&) {
    ++m_drawCalls;
}

void Renderer::drawImage(const Image&, const Rect&, const Size&, bool, bool, const Color3B&, std::uint8_t,
                         const BlendFunc&) {
    ++m_drawCalls;
}

void Renderer::fillRect(const Size&, const Color3B&, std::uint8_t, const BlendFunc&) { ++m_drawCalls; }

}  // namespace engine
