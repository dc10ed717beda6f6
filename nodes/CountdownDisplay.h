#pragma once

#include <string>

namespace engine {
class Node;
}

// The countdown of the timer and gift nodes: the label holder (tag 1) is shown while time
// remains and holds the label (tag 2) with the time left as [h:]mm:ss.
namespace CountdownDisplay {

inline constexpr int kHolderTag = 1;
inline constexpr int kLabelTag = 2;
inline constexpr int kProgressBarTag = 4;

// 5 gives "00:05", 3725 "1:02:05".
std::string text(long seconds);
// Hides the holder at under a second left, else shows it with the time on label; a null
// holder or label skips that part.
void show(engine::Node* holder, engine::Node* label, long seconds);
// Moves the bar (a KZProgressBar, else nothing) to percent over 0.9 s unless it is there.
void moveBar(engine::Node* bar, int percent);

}  // namespace CountdownDisplay
