#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Turns its node by an angle in degrees, clockwise for positive angles.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    RotateBy(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    // The turn to make from a start angle, and the angle to show at the end.
    virtual void setPath(float start);
    float m_given;
    float m_turn = 0;
    float m_end = 0;

private:
    float m_start = 0;
};

}  // namespace engine
