#pragma once

// The sound-effect player the layout framework plays its nodes' and timelines' sounds
// through; the game installs its own (with its mute switch) in CCBDynamicProperties.
class AudioEngineInterface {
public:
    virtual ~AudioEngineInterface() = default;
    // The new effect's id, or -1 when nothing plays.
    virtual int playEffect(const char* file, int count, float value) = 0;
    virtual void stopEffect(unsigned int effectId) = 0;
    virtual void unloadEffect(const char* file) = 0;
};
