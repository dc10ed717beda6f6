/*
 * Cuts the progress into equal slices, one per blink, with the node hidden in the first half of
 * each and shown in the second.
 */
#include "engine/actions/Blink.h"

#include <cmath>

#include "engine/nodes/Node.h"

namespace engine {

Blink* Blink::create(float duration, int blinks) { return createAutoreleased<Blink>(duration, blinks); }

// A count below 1 becomes 1, which keeps the division in update valid.
Blink::Blink(float duration, int blinks) : ActionInterval(duration), m_blinks(blinks > 0 ? blinks : 1) {}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_wasVisible = target->isVisible();
}

void Blink::stop() {
    // The target is null if the action was never started or has already stopped.
    if (m_target) m_target->setVisible(m_wasVisible);
    ActionInterval::stop();
}

void Blink::update(float progress) {
    if (progress >= 1) return;
    float slice = 1.0f / m_blinks;
    // With 2 blinks a slice is 0.5: progress 0.6 leaves 0.1 and hides the node, 0.8 leaves 0.3 and
    // shows it.
    m_target->setVisible(std::fmod(progress, slice) > slice / 2);
}

}  // namespace engine
