#pragma once

#include "engine/base/Ref.h"
#include "engine/geometry/Vec2.h"

namespace engine {

// One finger on the screen. Locations are in world points (y up); the "InView" forms
// are in view points (y down), as the view reports them.
class Touch : public Ref {
public:
    static Touch* create();

    // Moves the touch to a point of the view; the first call also sets where it started.
    void setTouchInfo(int id, float xInView, float yInView);
    int getID() const;
    Vec2 getLocation() const;
    Vec2 getPreviousLocation() const;
    Vec2 getStartLocation() const;
    Vec2 getDelta() const;
    const Vec2& getLocationInView() const;
    const Vec2& getPreviousLocationInView() const;
    const Vec2& getStartLocationInView() const;

private:
    int m_id = 0;
    bool m_started = false;
    Vec2 m_point;
    Vec2 m_previousPoint;
    Vec2 m_startPoint;
};

}  // namespace engine
