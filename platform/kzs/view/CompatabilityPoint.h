#pragma once

#include "engine/base/Ref.h"
#include "engine/geometry/Vec2.h"

// A point that can travel in a notification payload.
class CompatabilityPoint : public engine::Ref {
public:
    static CompatabilityPoint* create(const engine::Vec2& point);
    explicit CompatabilityPoint(const engine::Vec2& point);

    const engine::Vec2& getPoint() const;
    void setPoint(const engine::Vec2& point);

private:
    engine::Vec2 m_point;
};
