/*
 * Picks, starts, fades and mutes a screen's background music through one shared audio engine.
 * preloadBackgroundMusic reads the track and volume from the view's properties, and
 * playBackgroundMusic then starts that track. Location music takes over by a fade: the old track
 * sinks to zero, the new one starts silent and rises to its target volume. m_locationMusicActive
 * marks that takeover and holds back playBackGroundMusic until it is cleared. The mute flag and
 * the two file names are static, so screens share them, while the next track, fade time and target
 * volume belong to the screen.
 */
#include "engine/actions/CallFunc.h"
#include "engine/actions/Sequence.h"
#include "kzs/CMService.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZMusicFade.h"
#include "kzs/view/QXSimpleAudioEngine.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodBaseViewController.h"

bool NuzzlepodBaseViewController::s_isMute = false;
std::string NuzzlepodBaseViewController::s_backgroundMusicFilename;
std::string NuzzlepodBaseViewController::s_loadedBackgroundMusicFilename;

namespace {

qxSimpleAudioEngine::QXSimpleAudioEngine* audio() {
    return qxSimpleAudioEngine::QXSimpleAudioEngine::sharedEngine();
}

}  // namespace

// A screen whose layout did not load has no view: every music step here checks for one.
float NuzzlepodBaseViewController::viewFloatProperty(const std::string& name) {
    // The cast gives null both for a missing view and for a view without dynamic properties, so
    // either case reads as 0.
    auto* view = dynamic_cast<CCBDynamicProperties*>(getView());
    return view ? view->getFloatProperty(name) : 0;
}

void NuzzlepodBaseViewController::preloadBackgroundMusic() {
    auto* view = dynamic_cast<CCBDynamicProperties*>(getView());
    if (!view) return;
    if (view->hasProperty("backgroundMusicVolume"))
        audio()->setBackgroundMusicVolume(view->getFloatProperty("backgroundMusicVolume"));
    if (view->hasProperty("backgroundMusic")) {
        m_sceneMusicFile = KZS::CMService::lookForFile(view->getStringProperty("backgroundMusic"));
        preloadBackGroundMusic(m_sceneMusicFile);
    }
}

// Only records the name; nothing is loaded into the engine here.
void NuzzlepodBaseViewController::preloadBackGroundMusic(const std::string& file) {
    if (file != s_loadedBackgroundMusicFilename) s_loadedBackgroundMusicFilename = file;
}

void NuzzlepodBaseViewController::playBackgroundMusic() { playBackGroundMusic(m_sceneMusicFile); }

void NuzzlepodBaseViewController::playBackGroundMusic(const std::string& file) {
    // The name check keeps a looping track from restarting when it is asked for again, which is
    // why stopBackgroundMusic must clear the name.
    if (file == s_backgroundMusicFilename || m_locationMusicActive || file.empty() || s_isMute) return;
    s_backgroundMusicFilename = file;
    audio()->stopBackgroundMusic(false);
    audio()->playBackgroundMusic(file, true, 0.0f);
}

void NuzzlepodBaseViewController::stopBackgroundMusic() {
    if (audio()->isBackgroundMusicPlaying()) audio()->stopBackgroundMusic(false);
    s_backgroundMusicFilename.clear();
}

void NuzzlepodBaseViewController::pauseBackgroundMusic() {
    if (!s_isMute) audio()->pauseBackgroundMusic();
}

void NuzzlepodBaseViewController::resumeBackgroundMusic(float) {
    if (!s_isMute && !audio()->isBackgroundMusicPlaying()) audio()->resumeBackgroundMusic();
}

bool NuzzlepodBaseViewController::isBackgroundMusicMute() { return s_isMute; }

void NuzzlepodBaseViewController::muteBackgroundMusic(bool mute) {
    // The flag is set before anything else because playBackgroundMusic below returns early while
    // it is true. Muting also clears the current file name, so unmuting can start the same track
    // again.
    s_isMute = mute;
    muteLayoutSounds(mute);
    if (mute) {
        stopBackgroundMusic();
        audio()->setBackgroundMusicVolume(0);
        return;
    }
    playBackgroundMusic();
    audio()->setBackgroundMusicVolume(viewFloatProperty("backgroundMusicVolume"));
}

void NuzzlepodBaseViewController::setBackgroundMusicWithFadeOut(const std::string& file, float fadeTime,
                                                                float volume) {
    m_nextMusicFile = file;
    m_fadeTime = fadeTime;
    m_targetVolume = volume;
    playBackgroundMusicWithFadeOut();
}

void NuzzlepodBaseViewController::setBackgroundMusicWithFadeOut() {
    // Replays the stored track with the stored fade, then clears the flag the fade has just set,
    // so ordinary scene music may start again.
    playBackgroundMusicWithFadeOut();
    m_locationMusicActive = false;
}

void NuzzlepodBaseViewController::playBackgroundMusicWithFadeOut() {
    if (s_isMute || !getView()) return;
    m_locationMusicActive = true;
    // Copies go into the callback because it runs after the fade, when the members may already
    // hold another request.
    const std::string next = m_nextMusicFile;
    const float fadeTime = m_fadeTime;
    const float volume = m_targetVolume;
    getView()->runAction(engine::Sequence::create(KZMusicFade::create(fadeTime, 0.0f, true),
                                                  engine::CallFunc::create([this, next, fadeTime, volume] {
                                                      playBackgroundMusicWithFadeIn(next, fadeTime, volume);
                                                  })));
}

void NuzzlepodBaseViewController::playBackgroundMusicWithFadeIn(const std::string& file, float fadeTime,
                                                                float volume) {
    // Tested again since mute may have been switched on during the fade-out.
    if (s_isMute) return;
    audio()->stopBackgroundMusic(false);
    audio()->setBackgroundMusicVolume(0);
    audio()->playBackgroundMusic(file, true, 0.0f);
    runMusicFade(fadeTime, volume);
}

void NuzzlepodBaseViewController::runMusicFade(float fadeTime, float volume) {
    if (getView()) getView()->runAction(KZMusicFade::create(fadeTime, volume, true));
}

void NuzzlepodBaseViewController::checkForLocationBackgroundMusicChange() {
    if (!m_locationMusicActive) return;
    preloadBackgroundMusic();
    // The scene's own track returns with the fade time and volume of the last location request.
    m_nextMusicFile = m_sceneMusicFile;
    playBackgroundMusicWithFadeOut();
    m_locationMusicActive = false;
}

void NuzzlepodBaseViewController::playCcbBackgroundMusic(engine::Node* node, const std::string& property) {
    auto* room =
        dynamic_cast<CCBDynamicProperties*>(KZLayer::getChildByProperty(node, "name", getCurrentLocation()));
    if (!room || !room->hasProperty(property)) return;
    const std::string path = KZS::CMService::lookForFile(room->getStringProperty(property));
    // Goes through playBackGroundMusic, so a room's track is also refused while muted or during
    // location music.
    if (!path.empty()) playBackGroundMusic(path);
}

bool NuzzlepodBaseViewController::isLocationMusicActive() const { return m_locationMusicActive; }

const std::string& NuzzlepodBaseViewController::getBackgroundMusicFilename() {
    return s_backgroundMusicFilename;
}

const std::string& NuzzlepodBaseViewController::getLoadedBackgroundMusicFilename() {
    return s_loadedBackgroundMusicFilename;
}

void NuzzlepodBaseViewController::resetMusicState() {
    // Resets the shared state alone: the engine keeps playing whatever it plays, and each screen
    // keeps its own fields.
    s_isMute = false;
    s_backgroundMusicFilename.clear();
    s_loadedBackgroundMusicFilename.clear();
}
