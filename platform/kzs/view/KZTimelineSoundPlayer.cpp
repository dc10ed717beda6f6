/*
 * Registers one shared player with the engine and chooses the sound output anew for each keyframe,
 * so a layout sound player installed later is picked up.
 */
#include "kzs/view/KZTimelineSoundPlayer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/layout/AnimationManager.h"
#include "kzs/view/AudioEngineInterface.h"
#include "kzs/view/CCBDynamicProperties.h"

KZTimelineSoundPlayer& KZTimelineSoundPlayer::install() {
    // Static, so the pointer given to the engine outlives this call.
    static KZTimelineSoundPlayer player;
    engine::AnimationManager::setSoundPlayer(&player);
    return player;
}

void KZTimelineSoundPlayer::playTimelineSound(const std::string& file, float volume) {
    if (CCBDynamicProperties::m_audioEngine) {
        CCBDynamicProperties::m_audioEngine->playEffect(file.c_str(), 1, volume);
    } else {
        engine::AudioEngine::getInstance()->playEffect(file, false, 1, 0, volume);
    }
}
