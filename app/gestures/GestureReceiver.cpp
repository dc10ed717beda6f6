/*
 * Passes a swipe on to the active recogniser under the pan tag, as swipes have no tag of their
 * own; without a recogniser it is dropped.
 */
#include "app/gestures/GestureReceiver.h"

#include "app/gestures/GestureRecognizer.h"
#include "app/gestures/GestureTags.h"

namespace qxServices {

void GestureReceiver::handleSwipe(float first, float second, float fromX, float fromY, float toX, float toY) {
    GestureRecognizer* recognizer = GestureRecognizer::activeRecognizer();
    if (recognizer)
        recognizer->onSwipe(kPanTag, first, second, engine::Vec2(fromX, fromY), engine::Vec2(toX, toY));
}

}  // namespace qxServices
