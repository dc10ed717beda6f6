/*
 * Copies engine geometry into framework types, with rect built from point and size, and turns
 * pixels into percentages of the window size, which is asked of QXDirector on each call.
 */
#include "app/utils/CC2Qx.h"

#include "app/utils/QXDirector.h"

CQXRect CC2Qx::rect(const engine::Rect& rect) { return CQXRect(point(rect.origin), size(rect.size)); }

CQXSize CC2Qx::size(const engine::Size& size) { return CQXSize(size.width, size.height); }

CQXPoint CC2Qx::point(const engine::Vec2& point) { return CQXPoint(point.x, point.y); }

float CC2Qx::xPointToPercentage(float x) {
    // In a window 800 pixels wide, x = 200 gives 25.
    return x * 100 / QXDirector::sharedDirector()->getWinSizeInPixels().width;
}

float CC2Qx::yPointToPercentage(float y) {
    return y * 100 / QXDirector::sharedDirector()->getWinSizeInPixels().height;
}

CQXRect CC2Qx::rectPointsToPresentage(const engine::Rect& rect) {
    return CQXRect(xPointToPercentage(rect.origin.x), yPointToPercentage(rect.origin.y),
                   xPointToPercentage(rect.size.width), yPointToPercentage(rect.size.height));
}
