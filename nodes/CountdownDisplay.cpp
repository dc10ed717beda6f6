/*
 * Formats and shows the time left for nodes that count down, and moves their progress bar. It
 * keeps no state, so callers pass the child nodes in on each call.
 */
#include "nodes/CountdownDisplay.h"

#include <cstdio>

#include "engine/nodes/Label.h"
#include "kzs/view/KZProgressBar.h"

namespace CountdownDisplay {

std::string text(long seconds) {
    char buffer[32];
    // 7384 seconds leave 184 here, which with the 2 full hours gives "2:03:04".
    const long minutesAndSeconds = seconds % 3600;
    if (seconds >= 3600) {
        std::snprintf(buffer, sizeof buffer, "%ld:%02ld:%02ld", seconds / 3600, minutesAndSeconds / 60,
                      minutesAndSeconds % 60);
    } else {
        std::snprintf(buffer, sizeof buffer, "%02ld:%02ld", minutesAndSeconds / 60, minutesAndSeconds % 60);
    }
    return buffer;
}

void show(engine::Node* holder, engine::Node* label, long seconds) {
    if (!holder) return;
    if (seconds < 1) {
        holder->setVisible(false);
        return;
    }
    holder->setVisible(true);
    // The local variable text hides the function of that name, hence the qualified call.
    if (auto* text = dynamic_cast<engine::Label*>(label)) text->setString(CountdownDisplay::text(seconds));
}

void moveBar(engine::Node* bar, int percent) {
    auto* progress = dynamic_cast<KZProgressBar*>(bar);
    // Skipping an equal value avoids starting the 0.9 s move again on every tick.
    if (progress && progress->getPercentage() != static_cast<float>(percent))
        progress->setPercentage(static_cast<float>(percent), 0.9f);
}

}  // namespace CountdownDisplay
