#pragma once

namespace engine {
class FiniteTimeAction;
class Node;
}  // namespace engine

// The tutorials' blink: fade out at once, then `times` rounds of fade in and out over
// 0.3 s each, then fade in; 0.6 x times + 0.3 s, ending fully opaque.
class TutorialBlink {
public:
    // A count of 0 or below blinks three times, so no count turns into a near-endless repeat.
    static int blinkCount(int times) { return times > 0 ? times : 3; }
    // Autoreleased; callers append their own last step (a call-back) when they need one.
    static engine::FiniteTimeAction* fadeOutAndIn(int times);
    // Blinks the node and, with the same count, every node under it.
    static void blinkTree(engine::Node* node, int times);
};
