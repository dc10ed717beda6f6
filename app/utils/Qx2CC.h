#pragma once

#include "engine/geometry/Rect.h"
#include "engine/geometry/Size.h"
#include "engine/geometry/Vec2.h"
#include "kzs/geometry/CQXRect.h"

// Framework geometry to engine geometry, and the scaling of the game's values from the
// base resolution it was laid out for to the window it runs in.
class Qx2CC {
public:
    static engine::Size scrn();  // the window in pixels
    static engine::Rect rect(const CQXRect& rect);

    // Remembers the window size in pixels, truncated, as the base resolution.
    static void setBaseResolution();
    static float scaleInPoints(float value);
    // The same along one axis, times the content scale.
    static float scaleXInPoints(float value);
    static float scaleYInPoints(float value);
    // Window pixels per base-resolution unit.
    static float scaleFactorX();
    static float scaleFactorY();

    // Divided by the content scale.
    static float pixelToPoint(float value);
    static engine::Vec2 pixelToPoint(const engine::Vec2& point);
    static engine::Size pixelToPoint(const engine::Size& size);
    static engine::Rect pixelToPoint(const engine::Rect& rect);
    // Multiplied by the content scale.
    static float pointToPixel(float value);
    static engine::Vec2 pointToPixel(const engine::Vec2& point);
    static engine::Size pointToPixel(const engine::Size& size);
    static engine::Rect pointToPixel(const engine::Rect& rect);

private:
    static int s_baseWidth;
    static int s_baseHeight;
};
