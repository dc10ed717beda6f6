#pragma once

#include "kzs/view/AudioEngineInterface.h"

// The layout framework's sound-effect player: the maker's shared sound engine behind the
// game's mute switch. One instance, installed as CCBDynamicProperties::m_audioEngine when
// first asked for, unmuted.
class CcbAudioEngine : public AudioEngineInterface {
public:
    static CcbAudioEngine* instance();

    // -1 and no sound while muted.
    int playEffect(const char* file, int count, float value) override;
    // These reach the shared engine, muted or not.
    void stopEffect(unsigned int effectId) override;
    void unloadEffect(const char* file) override;

    // Written by the scenes' mute switch.
    void setMuted(bool muted);
    bool isMuted() const;

private:
    CcbAudioEngine() = default;

    bool muted = false;
};
