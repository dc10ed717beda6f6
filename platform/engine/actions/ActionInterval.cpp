/*
 * Adds up step times and turns them into progress for the derived class's update. Starting again
 * resets the clock, so one action can run repeatedly.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>

#include "engine/base/Timing.h"

namespace engine {

ActionInterval::ActionInterval(float duration) : FiniteTimeAction(duration) {}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0;
}

void ActionInterval::step(float dt) {
    m_elapsed += dt;
    update(progress());
}

bool ActionInterval::isDone() const { return timeReached(m_elapsed, getDuration()); }

float ActionInterval::getElapsed() const { return static_cast<float>(m_elapsed); }

float ActionInterval::progress() const { return progressOf(m_elapsed, getDuration()); }

// In a 2 second action, progress 0.25 gives 0.5, -0.1 gives 0 and 1.2 gives 2.
double ActionInterval::timeAt(float progress) const {
    return progress >= 1 ? getDuration() : std::max(0.0f, progress) * getDuration();
}

}  // namespace engine
