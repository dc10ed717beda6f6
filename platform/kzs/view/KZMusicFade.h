#pragma once

#include "engine/actions/ActionInterval.h"

// An action (on any node) that moves the background music volume from where it is to a
// volume over its duration; with pauseOnComplete, a fade to silence pauses the music.
class KZMusicFade : public engine::ActionInterval {
public:
    static KZMusicFade* create(float duration, float volume, bool pauseOnComplete);
    KZMusicFade(float duration, float volume, bool pauseOnComplete);

    void startWithTarget(engine::Node* target) override;
    void update(float progress) override;

private:
    float m_from = 1;
    float m_to;
    bool m_pauseOnComplete;
};
