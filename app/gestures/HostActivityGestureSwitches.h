#pragma once

#include "app/gestures/GestureSwitches.h"
#include "engine/geometry/Rect.h"

namespace qxServices {

// The gesture switches of the engine's host activity, called through JNI; each answers its
// gesture tag, or 0 (traced) when the activity or the method is missing or the call threw.
int setPinchGestureEnabled(bool enabled);
int setPanGestureEnabled(bool enabled, int touches);
int setTapGestureEnabled(bool enabled);
int setRotateGestureEnabled(bool enabled);
void setActiveRect(const engine::Rect& rect);
engine::Rect getActiveRect();  // zero when it cannot be read

// The switches the recogniser uses on the device: the host activity's.
class HostActivityGestureSwitches : public GestureSwitches {
public:
    static HostActivityGestureSwitches& instance();

    int switchPinch(bool enabled) override;
    int switchPan(bool enabled, int touches) override;
    int switchTap(bool enabled) override;
    int switchRotation(bool enabled) override;
    void setActiveRect(const engine::Rect& rect) override;
    engine::Rect getActiveRect() override;
};

}  // namespace qxServices
