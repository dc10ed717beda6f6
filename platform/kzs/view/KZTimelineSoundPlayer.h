#pragma once

#include <string>

#include "engine/layout/TimelineSoundPlayer.h"

// Plays the sound keyframes of layout timelines through the layout sound player the game
// installs (CCBDynamicProperties::m_audioEngine, which honours the mute switch), or the
// engine's audio engine before one is installed.
class KZTimelineSoundPlayer : public engine::TimelineSoundPlayer {
public:
    // Installs the one player for the engine's timelines and answers it.
    static KZTimelineSoundPlayer& install();

    void playTimelineSound(const std::string& file, float volume) override;
};
