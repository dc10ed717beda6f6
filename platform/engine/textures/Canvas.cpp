/*
 * Composes pictures in memory: a buffer of premultiplied float pixels is cleared, painted on and
 * finally turned into an image of bytes. Painting works from the target back to the area: each
 * pixel that might be covered is mapped through the inverse transform, the source is asked for its
 * colour there, and the result is blended into the buffer. Channels are limited to 0 to 1 at every
 * write to the buffer.
 */
#include "engine/textures/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/textures/Image.h"

namespace engine {

namespace {
std::uint8_t byteOf(float channel) {
    // Clamped before scaling, so the cast cannot wrap; 0.5 gives 127.5, rounded to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}
// A pixel number from an area's edge, kept within 0..limit before it becomes an int, so that
// a vast area cannot overflow it.
int pixelBound(float edge, int limit) {
    if (!(edge > 0)) return 0;  // NaN as well
    return edge >= static_cast<float>(limit) ? limit : static_cast<int>(edge);
}
}  // namespace

// Negative sizes become 0 and give an empty canvas. The pixel count uses the members, not the
// parameters, so they must stay declared before the pixels.
Canvas::Canvas(int width, int height)
    : m_width(std::max(width, 0)),
      m_height(std::max(height, 0)),
      m_pixels(static_cast<std::size_t>(m_width) * m_height, Color{0, 0, 0, 0}) {}

void Canvas::clear(float red, float green, float blue, float alpha) {
    float a = std::clamp(alpha, 0.0f, 1.0f);
    Color color{std::clamp(red, 0.0f, 1.0f) * a, std::clamp(green, 0.0f, 1.0f) * a,
                std::clamp(blue, 0.0f, 1.0f) * a, a};
    std::fill(m_pixels.begin(), m_pixels.end(), color);
}

void Canvas::paint(const AffineTransform& transform, const Size& size, const Source& source,
                   const BlendFunc& blend) {
    // A transform that flattens the area (a scale of 0) covers no pixel.
    if (size.width <= 0 || size.height <= 0 || transform.a * transform.d - transform.b * transform.c == 0)
        return;
    Rect covered = RectApplyAffineTransform(Rect(0, 0, size.width, size.height), transform);
    // Rounds outwards: an area from 1.2 to 3.4 gives columns 1 to 3, with right and top exclusive.
    // The centre test below then drops column 3, as 3.5 lies outside.
    int left = pixelBound(std::floor(covered.getMinX()), m_width);
    int right = pixelBound(std::ceil(covered.getMaxX()), m_width);
    int bottom = pixelBound(std::floor(covered.getMinY()), m_height);
    int top = pixelBound(std::ceil(covered.getMaxY()), m_height);
    AffineTransform toArea = AffineTransformInvert(transform);
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            Vec2 point = PointApplyAffineTransform(Vec2(x + 0.5f, y + 0.5f), toArea);
            if (point.x < 0 || point.y < 0 || point.x >= size.width || point.y >= size.height) continue;
            // Starts unset, so a source that returns true must fill all four channels.
            Color color;
            if (!source(point.x, point.y, color)) continue;
            Color& destination = *at(x, y);
            Color blended;
            // With GL_ONE and GL_ONE_MINUS_SRC_ALPHA, half-transparent red (0.5, 0, 0, 0.5) over
            // opaque blue gives (0.5, 0, 0.5, 1).
            for (int channel = 0; channel < 4; ++channel)
                blended[channel] =
                    std::clamp(color[channel] * factor(blend.src, color, destination, channel) +
                                   destination[channel] * factor(blend.dst, color, destination, channel),
                               0.0f, 1.0f);
            destination = blended;
        }
    }
}

Image* Canvas::newImage(bool flipped) const {
    std::vector<unsigned char> bytes;
    bytes.reserve(m_pixels.size() * 4);
    for (int row = 0; row < m_height; ++row) {
        int y = flipped ? m_height - 1 - row : row;
        for (int x = 0; x < m_width; ++x) {
            const Color& pixel = m_pixels[static_cast<std::size_t>(y) * m_width + x];
            float alpha = pixel[3];
            // Division undoes the premultiplying: 0.5 at alpha 0.5 becomes 255. At alpha 0 no
            // colour is left to recover, and 0 avoids dividing by it.
            for (int channel = 0; channel < 3; ++channel)
                bytes.push_back(byteOf(alpha > 0 ? pixel[channel] / alpha : 0));
            bytes.push_back(byteOf(alpha));
        }
    }
    auto* image = new Image();
    image->initWithRawData(bytes.data(), bytes.size(), m_width, m_height);
    return image;
}

Canvas::Color* Canvas::at(int x, int y) { return &m_pixels[static_cast<std::size_t>(y) * m_width + x]; }

float Canvas::factor(unsigned int name, const Color& source, const Color& destination, int channel) {
    switch (name) {
        case GL_ZERO:
            return 0;
        case GL_ONE:
            return 1;
        case GL_SRC_COLOR:
            return source[channel];
        case GL_ONE_MINUS_SRC_COLOR:
            return 1 - source[channel];
        case GL_SRC_ALPHA:
            return source[3];
        case GL_ONE_MINUS_SRC_ALPHA:
            return 1 - source[3];
        case GL_DST_ALPHA:
            return destination[3];
        case GL_ONE_MINUS_DST_ALPHA:
            return 1 - destination[3];
        case GL_DST_COLOR:
            return destination[channel];
        case GL_ONE_MINUS_DST_COLOR:
            return 1 - destination[channel];
        // An unlisted factor counts as 0, so its term drops out of the blend.
        default:
            return 0;
    }
}

}  // namespace engine
