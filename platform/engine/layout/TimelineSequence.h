#pragma once

#include <string>
#include <vector>

#include "engine/layout/TimelineTrack.h"

namespace engine {

// One named timeline of a layout document: its length, the timeline that follows it,
// its tracks, and the callbacks and sounds due at given times, in time order.
struct TimelineSequence {
    struct Event {
        enum class Kind { Callback, Sound };
        double time;
        Kind kind;
        std::string name;  // the callback's notification id, or the sound file
        float volume;
    };

    std::string name;
    double duration = 0;
    std::string chainedSequenceName;  // "" when none
    std::vector<TimelineTrack> tracks;
    std::vector<Event> events;
};

}  // namespace engine
