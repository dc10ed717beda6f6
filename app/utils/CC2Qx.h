#pragma once

#include "engine/geometry/Rect.h"
#include "engine/geometry/Size.h"
#include "engine/geometry/Vec2.h"
#include "kzs/geometry/CQXPoint.h"
#include "kzs/geometry/CQXRect.h"
#include "kzs/geometry/CQXSize.h"

// Engine geometry to framework geometry, and window pixels to percentages of the window.
class CC2Qx {
public:
    static CQXRect rect(const engine::Rect& rect);
    static CQXSize size(const engine::Size& size);
    static CQXPoint point(const engine::Vec2& point);

    // Percentages of the window width and height in pixels.
    static float xPointToPercentage(float x);
    static float yPointToPercentage(float y);
    static CQXRect rectPointsToPresentage(const engine::Rect& rect);
};
