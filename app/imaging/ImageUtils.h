#pragma once

#include <string>

#include "engine/geometry/Rect.h"
#include "engine/geometry/Size.h"
#include "engine/geometry/Vec2.h"

namespace engine {
class Image;
class Node;
class Sprite;
}  // namespace engine

// Renders sprites and scenes into off-screen targets and works on the pixels. Images
// handed back are new and the caller's to release; file names read are asset names, file
// names written land in the documents folder. Sizes are in points, offsets in pixels.
namespace ImageUtils {

// A clear colour, channels from 0 to 1.
struct ClearColor {
    float r = 0, g = 0, b = 0, a = 0;
};

// The image centred on a target of the size: scaled by 1 when it has that size already,
// otherwise to fit inside (fit) or to cover (not fit) the size less the margin on each
// side. Null for a size below one pixel.
engine::Image* scaleImageToTargetSize(engine::Image* image, const engine::Size& size, bool fit, int margin);
engine::Image* cropAndScaleImageToTargetSize(engine::Image* image, const engine::Size& size, int margin);
engine::Image* scaleImageToFitTargetSize(engine::Image* image, const engine::Size& size, int margin);
// The smallest rectangle, measured from the lower left, holding every pixel with some
// alpha; empty (0, 0, 0, 0) when there is none.
engine::Rect getOpaqueArea(engine::Image* image);
// The opaque area as a new image; null when no pixel has alpha.
engine::Image* cropImage(engine::Image* image);
// The colour, erased where the source's sprite is opaque, written to the output as RGBA;
// a size of 0 takes the sprite's. False for an empty name or a source that is no image.
bool createMaskFromImage(const std::string& source, const std::string& output, const engine::Size& size,
                         const ClearColor& color);
// Splits a picture into a black shade layer and a colour layer that, drawn over each
// other, give it again; both written with alpha.
bool createOverlayFromImage(const std::string& source, const std::string& shadePath,
                            const std::string& colorPath);
// Holds the value within 0..255.
void fixRGBAValue(int& value);
// The scene, placed so that its point is at the centre of a target of the size (or the
// mask's), scaled, with the mask's opaque parts erased; written as RGBA, or with crop its
// opaque area fitted to 100 x 120 points inside a margin of 5. The scene is left as it was.
bool createMaskedImageFromScene(engine::Node* scene, const std::string& mask, const std::string& output,
                                const engine::Vec2& point, float scaleX, float scaleY,
                                const engine::Size& size, bool crop);
// The sprite as placed, rendered over its texture's size, in grey (the mean of R, G, B).
engine::Image* createGrayScaleImage(engine::Sprite* sprite);
// The mask's shape filled with the source's colours from the offset (pixels from the left
// and from the bottom); mask pixels over no source pixel stay transparent.
engine::Image* createMaskedImageFromSprite(engine::Image* source, engine::Sprite* mask,
                                           const engine::Vec2& offset);

}  // namespace ImageUtils
