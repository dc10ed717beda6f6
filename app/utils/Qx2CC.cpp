/*
 * Works with two separate factors: the content scale, asked from the director on each call, and
 * the ratio of the current window to a stored base resolution. setBaseResolution has to run before
 * the scale functions, which divide by the stored sizes; the pixel and point conversions do not
 * depend on it.
 */
#include "app/utils/Qx2CC.h"

#include "app/utils/QXDirector.h"
#include "engine/base/Director.h"

int Qx2CC::s_baseWidth = 0;
int Qx2CC::s_baseHeight = 0;

namespace {
float contentScale() { return engine::Director::getInstance()->getContentScaleFactor(); }
CQXSize winSizeInPoints() { return QXDirector::sharedDirector()->getWinSize(); }
}  // namespace

engine::Size Qx2CC::scrn() {
    const CQXSize pixels = QXDirector::sharedDirector()->getWinSizeInPixels();
    return engine::Size(pixels.width, pixels.height);
}

engine::Rect Qx2CC::rect(const CQXRect& rect) {
    return engine::Rect(rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
}

void Qx2CC::setBaseResolution() {
    const engine::Size pixels = scrn();
    s_baseWidth = static_cast<int>(pixels.width);
    s_baseHeight = static_cast<int>(pixels.height);
}

// The width ratio applies whatever axis the value lies on: with a base width of 1000 and a window
// 500 points wide, 10 becomes 5.
float Qx2CC::scaleInPoints(float value) { return winSizeInPoints().width / s_baseWidth * value; }

float Qx2CC::scaleXInPoints(float value) { return scaleInPoints(value) * contentScale(); }

// Follows the height ratio, so it departs from scaleXInPoints once the window's proportions differ
// from the base.
float Qx2CC::scaleYInPoints(float value) {
    return winSizeInPoints().height / s_baseHeight * value * contentScale();
}

float Qx2CC::scaleFactorX() { return scrn().width / s_baseWidth; }

float Qx2CC::scaleFactorY() { return scrn().height / s_baseHeight; }

float Qx2CC::pixelToPoint(float value) { return value / contentScale(); }

engine::Vec2 Qx2CC::pixelToPoint(const engine::Vec2& point) { return point / contentScale(); }

engine::Size Qx2CC::pixelToPoint(const engine::Size& size) { return size / contentScale(); }

engine::Rect Qx2CC::pixelToPoint(const engine::Rect& rect) {
    return engine::Rect(pixelToPoint(rect.origin), pixelToPoint(rect.size));
}

float Qx2CC::pointToPixel(float value) { return value * contentScale(); }

engine::Vec2 Qx2CC::pointToPixel(const engine::Vec2& point) { return point * contentScale(); }

engine::Size Qx2CC::pointToPixel(const engine::Size& size) { return size * contentScale(); }

engine::Rect Qx2CC::pointToPixel(const engine::Rect& rect) {
    return engine::Rect(pointToPixel(rect.origin), pointToPixel(rect.size));
}
