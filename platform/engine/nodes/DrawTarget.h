#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/BlendFunc.h"
#include "engine/base/Color3B.h"
#include "engine/geometry/AffineTransform.h"
#include "engine/geometry/Rect.h"
#include "engine/geometry/Size.h"

namespace engine {

class Image;
class Texture2D;

// What a visit draws into while the target is active: nodes push their transforms, which
// apply to themselves and their children, and hand over their drawing.
class DrawTarget {
public:
    // The target visits draw into, null when none.
    static DrawTarget* getActive();
    virtual ~DrawTarget();

    void recordVisit();
    std::size_t getVisitCount() const;
    void pushTransform(const AffineTransform& nodeToParent);
    void popTransform();

    // A texture rectangle (in texture pixels) shown over an area of the given size (points)
    // at the current transform, tinted and faded, blended with the given factors.
    virtual void drawTexture(const Texture2D& texture, const Rect& pixelRect, const Size& size, bool flippedX,
                             bool flippedY, const Color3B& color, std::uint8_t opacity,
                             const BlendFunc& blend) = 0;
    // The same for pixels made for this drawing alone.
    virtual void drawImage(const Image& image, const Rect& pixelRect, const Size& size, bool flippedX,
                           bool flippedY, const Color3B& color, std::uint8_t opacity,
                           const BlendFunc& blend) = 0;
    virtual void fillRect(const Size& size, const Color3B& color, std::uint8_t opacity,
                          const BlendFunc& blend) = 0;

protected:
    // Visits draw here, from `base`, until deactivate; the target active before comes back then.
    void activate(const AffineTransform& base);
    void deactivate();
    // Null while not active.
    const AffineTransform* currentTransform() const;

private:
    std::vector<AffineTransform> m_transforms;
    DrawTarget* m_previousActive = nullptr;
    std::size_t m_visitCount = 0;
};

}  // namespace engine
