#pragma once

namespace qxServices {

// Hands a swipe the Java side reported to the recogniser.
class GestureReceiver {
public:
    // Two values, then the swipe's start and end points.
    static void handleSwipe(float first, float second, float fromX, float fromY, float toX, float toY);
};

}  // namespace qxServices
