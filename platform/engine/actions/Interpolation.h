#pragma once

namespace engine {

// The value between from and to at a progress; exactly `to` at progress 1, so actions
// end on their end values. Progress outside 0..1 (eased) extrapolates.
template <typename T>
T interpolate(const T& from, const T& to, float progress) {
    return progress == 1 ? to : from + (to - from) * progress;
}

}  // namespace engine
