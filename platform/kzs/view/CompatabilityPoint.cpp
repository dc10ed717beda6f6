/*
 * Wraps a plain point value in a reference-counted object. create returns it autoreleased, so
 * whoever keeps it must retain it.
 */
#include "kzs/view/CompatabilityPoint.h"

CompatabilityPoint* CompatabilityPoint::create(const engine::Vec2& point) {
    return engine::createAutoreleased<CompatabilityPoint>(point);
}

CompatabilityPoint::CompatabilityPoint(const engine::Vec2& point) : m_point(point) {}

const engine::Vec2& CompatabilityPoint::getPoint() const { return m_point; }

void CompatabilityPoint::setPoint(const engine::Vec2& point) { m_point = point; }
