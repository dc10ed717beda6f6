/*
 * Plain arithmetic on engine rectangles, points and polygons, with no state kept between calls.
 */
#include "app/utils/GeometryUtils.h"

engine::Rect rectIncrease(const engine::Rect& rect, float amount) {
    // Half the amount goes to each side: x 10 and width 20 grown by 4 become x 8 and width 24.
    return engine::Rect(rect.origin.x - amount / 2, rect.origin.y - amount / 2, rect.size.width + amount,
                        rect.size.height + amount);
}

engine::Vec2 pointApplyAffineTransform(const engine::Vec2& point, const engine::AffineTransform& t) {
    const double x = point.x, y = point.y;
    return engine::Vec2(static_cast<float>(double(t.a) * x + double(t.c) * y + t.tx),
                        static_cast<float>(double(t.b) * x + double(t.d) * y + t.ty));
}

bool pointInPolygon(int count, const engine::Vec2& point, const engine::Vec2* vertices) {
    bool inside = false;
    // j trails i by one and starts at the last vertex, so the closing edge is tested too.
    for (int i = 0, j = count - 1; i < count; j = i++) {
        const engine::Vec2& a = vertices[i];
        const engine::Vec2& b = vertices[j];
        // A horizontal edge never satisfies this, which keeps the division below from dividing by
        // zero.
        const bool spans = (point.y > a.y && point.y <= b.y) || (point.y > b.y && point.y <= a.y);
        if (spans && a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x) < point.x) inside = !inside;
    }
    return inside;
}

bool pointInCircle(const engine::Vec2& point, const engine::Vec2& centre, float radius) {
    return radius >= point.distance(centre);
}
