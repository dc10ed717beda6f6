#pragma once

#include <string>

namespace engine {

// Plays the sound keyframes of layout timelines; the game puts its muting player here.
class TimelineSoundPlayer {
public:
    virtual ~TimelineSoundPlayer() = default;
    virtual void playTimelineSound(const std::string& file, float volume) = 0;
};

}  // namespace engine
