/*
 * Passes the layout framework's effect calls on to the shared sound engine and checks the mute
 * flag only where an effect starts. Muting therefore refuses new effects but does not stop one
 * that is already playing.
 */
#include "app/bridges/CcbAudioEngine.h"

#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/QXSimpleAudioEngine.h"

namespace {
qxSimpleAudioEngine::QXSimpleAudioEngine* shared() {
    return qxSimpleAudioEngine::QXSimpleAudioEngine::sharedEngine();
}
}  // namespace

CcbAudioEngine* CcbAudioEngine::instance() {
    // The initializer runs once, on the first call, and installs the object before returning it.
    static CcbAudioEngine* engine = [] {
        auto* created = new CcbAudioEngine();
        CCBDynamicProperties::m_audioEngine = created;
        return created;
    }();
    return engine;
}

int CcbAudioEngine::playEffect(const char* file, int count, float value) {
    if (muted) return -1;
    // A null name is passed on as an empty one.
    return static_cast<int>(shared()->playEffect(file ? file : "", count, value, "-1"));
}

void CcbAudioEngine::stopEffect(unsigned int effectId) { shared()->stopEffect(effectId); }
void CcbAudioEngine::unloadEffect(const char* file) { shared()->unloadEffect(file ? file : ""); }
void CcbAudioEngine::setMuted(bool value) { muted = value; }
bool CcbAudioEngine::isMuted() const { return muted; }
