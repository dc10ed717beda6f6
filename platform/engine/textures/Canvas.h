#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/base/BlendFunc.h"
#include "engine/base/Color4B.h"
#include "engine/geometry/AffineTransform.h"
#include "engine/geometry/Size.h"

namespace engine {

class Image;

// The pixels of an off-screen target, drawn on the CPU the way the GPU would: colours
// with premultiplied alpha, as floats, rows from the bottom (y up, as the target's
// coordinates). Areas are sampled at pixel centres, nearest texel.
class Canvas {
public:
    // Red, green, blue, alpha; colour premultiplied by alpha.
    using Color = std::array<float, 4>;
    // The colour of a point of the area (its own coordinates, origin at the lower left),
    // premultiplied; false where the area shows nothing.
    using Source = std::function<bool(float x, float y, Color& color)>;

    Canvas(int width, int height);

    // Colour channels from 0 to 1, not premultiplied.
    void clear(float red, float green, float blue, float alpha);
    // Blends the area of the given size, placed by the transform (area points to target
    // pixels), with the blend factors' GL meaning.
    void paint(const AffineTransform& transform, const Size& size, const Source& source,
               const BlendFunc& blend);
    // A new image with alpha taken out of the colours again; flipped, its rows run from the
    // top, as an image's should; otherwise from the bottom, as the target holds them.
    Image* newImage(bool flipped) const;

private:
    Color* at(int x, int y);
    static float factor(unsigned int name, const Color& source, const Color& destination, int channel);

    int m_width;
    int m_height;
    std::vector<Color> m_pixels;
};

}  // namespace engine
