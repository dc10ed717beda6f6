#pragma once

#include "engine/geometry/Rect.h"

namespace qxServices {

// The Java side's gesture recognisers, switched on and off. Each switch answers its gesture
// tag, or 0 when it could not be made.
class GestureSwitches {
public:
    virtual ~GestureSwitches() = default;
    virtual int switchPinch(bool enabled) = 0;
    virtual int switchPan(bool enabled, int touches) = 0;
    virtual int switchTap(bool enabled) = 0;
    virtual int switchRotation(bool enabled) = 0;
    virtual void setActiveRect(const engine::Rect& rect) = 0;
    virtual engine::Rect getActiveRect() = 0;
};

}  // namespace qxServices
