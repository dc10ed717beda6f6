#pragma once

namespace qxServices {

// The tag the Java side gives a switched-on gesture; 0 when switching it on failed.
enum GestureTag {
    kNoGestureTag = 0,
    kPinchTag = 1,
    kTapTag = 2,
    kPanTag = 3,
    kRotationTag = 4,
    kLongPressTag = 6,
};

}  // namespace qxServices
