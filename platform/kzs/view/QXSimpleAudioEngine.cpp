/*
 * Passes music and effect calls on to the engine's audio engine through one shared object. It adds
 * two records of its own: a map from effect id to volume, which shrinks when effects are stopped,
 * and a list of finished sounds, which the static finishedPlayingSound appends to until a caller
 * clears it. The start time, the pitch-like value and the group given to the play calls are
 * accepted but not forwarded.
 */
#include "kzs/view/QXSimpleAudioEngine.h"

#include <algorithm>

#include "engine/audio/AudioEngine.h"

namespace qxSimpleAudioEngine {

namespace {

engine::AudioEngine* audio() { return engine::AudioEngine::getInstance(); }

}  // namespace

QXSimpleAudioEngine* QXSimpleAudioEngine::sharedEngine() {
    // Built on the first call and kept until the program ends, so callers may hold the pointer but
    // must not delete it.
    static QXSimpleAudioEngine engine;
    return &engine;
}

void QXSimpleAudioEngine::preloadBackgroundMusic(const std::string& file) {
    audio()->preloadBackgroundMusic(file);
}

void QXSimpleAudioEngine::playBackgroundMusic(const std::string& file, bool loop, float) {
    audio()->playBackgroundMusic(file, loop);
}

void QXSimpleAudioEngine::stopBackgroundMusic(bool releaseData) { audio()->stopBackgroundMusic(releaseData); }

void QXSimpleAudioEngine::pauseBackgroundMusic() { audio()->pauseBackgroundMusic(); }

void QXSimpleAudioEngine::resumeBackgroundMusic() { audio()->resumeBackgroundMusic(); }

bool QXSimpleAudioEngine::isBackgroundMusicPlaying() const { return audio()->isBackgroundMusicPlaying(); }

void QXSimpleAudioEngine::setBackgroundMusicVolume(float volume) {
    audio()->setBackgroundMusicVolume(volume);
}

float QXSimpleAudioEngine::getBackgroundMusicVolume() const { return audio()->getBackgroundMusicVolume(); }

void QXSimpleAudioEngine::preloadEffect(const std::string& file) { audio()->preloadEffect(file); }

void QXSimpleAudioEngine::unloadEffect(const std::string& file) { audio()->unloadEffect(file); }

unsigned int QXSimpleAudioEngine::playEffect(const std::string& file, int count, float, const std::string&) {
    // The count is reduced to a loop flag: 2 and 10 both loop, while 1, 0 and negative counts do
    // not.
    return audio()->playEffect(file, count > 1);
}

unsigned int QXSimpleAudioEngine::playEffect(const std::string& file, int count, const std::string& group) {
    return playEffect(file, count, 1.0f, group);
}

void QXSimpleAudioEngine::stopEffect(unsigned int effectId) {
    audio()->stopEffect(effectId);
    // Without this, getEffectVolume would go on giving the old volume for a stopped id instead of
    // 1.
    m_effectVolumes.erase(effectId);
}

void QXSimpleAudioEngine::setEffectVolume(unsigned int effectId, float volume) {
    // 1.5 is stored as 1 and -0.5 as 0.
    m_effectVolumes[effectId] = std::clamp(volume, 0.0f, 1.0f);
}

float QXSimpleAudioEngine::getEffectVolume(unsigned int effectId) const {
    auto it = m_effectVolumes.find(effectId);
    return it == m_effectVolumes.end() ? 1.0f : it->second;
}

void QXSimpleAudioEngine::pauseAllEffects() { audio()->pauseAllEffects(); }

void QXSimpleAudioEngine::resumeAllEffects() { audio()->resumeAllEffects(); }

void QXSimpleAudioEngine::stopAllEffects() {
    audio()->stopAllEffects();
    m_effectVolumes.clear();
}

void QXSimpleAudioEngine::finishedPlayingSound(const std::string& file, const std::string& group) {
    sharedEngine()->m_finished.emplace_back(file, group);
}

}  // namespace qxSimpleAudioEngine
