/*
 * Holds and frees engine services around an interruption. onStart and onStop walk the same service
 * list, and hold skips those not required and switches the others through the director or the
 * sound engine. m_grabbed is a flag and not a counter, so one onStop ends any number of onStart
 * calls.
 */
#include "kzs/view/FocusGrabber.h"

#include "engine/base/Director.h"
#include "kzs/view/QXSimpleAudioEngine.h"

namespace KZS {

namespace {

// A service missing from this list would never be held, even when it is required.
const PauseService kServices[] = {PauseServiceDirector, PauseServiceMusic, PauseServiceEffects,
                                  PauseServiceAnimation};

}  // namespace

void FocusGrabber::setRequiresService(PauseService service, bool required) { m_required[service] = required; }

bool FocusGrabber::requiresService(PauseService service) const {
    auto it = m_required.find(service);
    return it != m_required.end() && it->second;
}

void FocusGrabber::onStart() {
    if (m_grabbed) return;
    m_grabbed = true;
    for (PauseService service : kServices) hold(service, true);
}

void FocusGrabber::onStop() {
    if (!m_grabbed) return;
    m_grabbed = false;
    for (PauseService service : kServices) hold(service, false);
}

bool FocusGrabber::hasFocus() const { return m_grabbed; }

void FocusGrabber::hold(PauseService service, bool held) {
    // The requirement is read again on release, so it must not change while the focus is held:
    // music no longer required by then would stay paused.
    if (!requiresService(service)) return;
    engine::Director* director = engine::Director::getInstance();
    auto* sound = qxSimpleAudioEngine::QXSimpleAudioEngine::sharedEngine();
    switch (service) {
        case PauseServiceDirector:
            held ? director->pause() : director->resume();
            break;
        case PauseServiceMusic:
            held ? sound->pauseBackgroundMusic() : sound->resumeBackgroundMusic();
            break;
        case PauseServiceEffects:
            held ? sound->pauseAllEffects() : sound->resumeAllEffects();
            break;
        case PauseServiceAnimation:
            held ? director->stopAnimation() : director->startAnimation();
            break;
    }
}

}  // namespace KZS
