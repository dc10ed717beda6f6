/*
 * Turns design points and rectangles into frame pixels by multiplying each axis by its own factor.
 * Both functions get the factors from designToFrameScale, which asks the director anew on each
 * call.
 */
#include "app/utils/DesignResolutionTransforms.h"

#include "engine/base/Director.h"
#include "engine/base/GLView.h"

namespace {
// Frame pixels per design point along each axis; (1, 1) without a view.
engine::Vec2 designToFrameScale() {
    const engine::Director* director = engine::Director::getInstance();
    const engine::GLView* view = director->getOpenGLView();
    const engine::Size window = director->getWinSize();
    // A window without extent is treated like a missing view, since the division below needs sizes
    // above zero.
    if (!view || window.width <= 0 || window.height <= 0) return engine::Vec2(1, 1);
    // A frame 1920 pixels wide over a window of 960 points gives 2, so x = 100 becomes 200.
    return engine::Vec2(view->getFrameSize().width / window.width,
                        view->getFrameSize().height / window.height);
}
}  // namespace

engine::Vec2 PointApplyDesignToFrameResolutionTransform(const engine::Vec2& point) {
    const engine::Vec2 scale = designToFrameScale();
    return engine::Vec2(point.x * scale.x, point.y * scale.y);
}

engine::Rect RectApplyDesignToFrameResolutionTransform(const engine::Rect& rect) {
    const engine::Vec2 scale = designToFrameScale();
    return engine::Rect(rect.origin.x * scale.x, rect.origin.y * scale.y, rect.size.width * scale.x,
                        rect.size.height * scale.y);
}
