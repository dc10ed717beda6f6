#pragma once

#include "engine/geometry/Rect.h"
#include "engine/geometry/Vec2.h"

// Design-resolution points to frame pixels: x and widths scale by the frame width over the
// window width in points, y and heights by the frame height over the window height.
// Without a view the values come back unchanged.
engine::Vec2 PointApplyDesignToFrameResolutionTransform(const engine::Vec2& point);
engine::Rect RectApplyDesignToFrameResolutionTransform(const engine::Rect& rect);
