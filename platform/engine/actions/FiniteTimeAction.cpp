/*
 * Holds a duration that is never negative: constructor and setter both clamp at 0, which also
 * turns NaN into 0.
 */
#include "engine/actions/FiniteTimeAction.h"

#include <algorithm>

namespace engine {

FiniteTimeAction::FiniteTimeAction(float duration) : m_duration(std::max(0.0f, duration)) {}
float FiniteTimeAction::getDuration() const { return m_duration; }
void FiniteTimeAction::setDuration(float duration) { m_duration = std::max(0.0f, duration); }

}  // namespace engine
