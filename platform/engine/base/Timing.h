#pragma once

namespace engine {

// Frame steps add up float seconds, so ten 0.1 s steps can fall a hair short of 1 s.
// Timers and actions count a time as reached within this tolerance.
constexpr double kTimeTolerance = 1e-4;

inline bool timeReached(double elapsed, double target) { return elapsed + kTimeTolerance >= target; }

// How far a span of the given duration has come, from 0 to 1; exactly 1 once reached.
inline float progressOf(double elapsed, double duration) {
    if (timeReached(elapsed, duration)) return 1;
    return elapsed <= 0 ? 0 : static_cast<float>(elapsed / duration);
}

}  // namespace engine
