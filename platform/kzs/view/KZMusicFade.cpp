/*
 * Fades the background music as an interval action, writing an interpolated volume to the shared
 * audio engine at each update.
 */
#include "kzs/view/KZMusicFade.h"

#include "engine/actions/Interpolation.h"
#include "kzs/view/QXSimpleAudioEngine.h"

namespace {

qxSimpleAudioEngine::QXSimpleAudioEngine* sound() {
    return qxSimpleAudioEngine::QXSimpleAudioEngine::sharedEngine();
}

}  // namespace

KZMusicFade* KZMusicFade::create(float duration, float volume, bool pauseOnComplete) {
    return engine::createAutoreleased<KZMusicFade>(duration, volume, pauseOnComplete);
}

KZMusicFade::KZMusicFade(float duration, float volume, bool pauseOnComplete)
    : ActionInterval(duration), m_to(volume), m_pauseOnComplete(pauseOnComplete) {}

void KZMusicFade::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at the start, not in create, so a fade queued behind another begins at the volume that
    // one left.
    m_from = sound()->getBackgroundMusicVolume();
}

void KZMusicFade::update(float progress) {
    sound()->setBackgroundMusicVolume(engine::interpolate(m_from, m_to, progress));
    // A fade to 0.2 does not pause the music even with m_pauseOnComplete set; the target must be 0
    // or less.
    if (progress >= 1 && m_pauseOnComplete && m_to <= 0) sound()->pauseBackgroundMusic();
}
