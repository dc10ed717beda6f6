/*
 * Keeps playback state as plain data: one music track with loop and pause flags, and a map of
 * effects by id. Play, stop, pause and resume calls change that state and append a Request through
 * record(); preloads and unloads only append. A request is recorded even when it changes nothing,
 * so the record tells what was asked and the queries tell what holds. Volume setters leave no
 * request.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>

namespace engine {

AudioEngine* AudioEngine::getInstance() {
    // Created on first use and never deleted, so it stays usable during program shutdown.
    static AudioEngine* engine = new AudioEngine();
    return engine;
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    record(Request::Kind::PreloadMusic, file);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    m_music = file;
    m_musicLoop = loop;
    m_musicPaused = false;
    // Stores the volume in force now; a later volume change does not alter this entry.
    record(Request::Kind::PlayMusic, file, 0, loop, m_musicVolume);
}

void AudioEngine::stopBackgroundMusic(bool) {
    // Recorded before the name is cleared, so that the request names the stopped track.
    record(Request::Kind::StopMusic, m_music);
    m_music.clear();
    m_musicLoop = false;
    m_musicPaused = false;
}

void AudioEngine::pauseBackgroundMusic() {
    // With no music the flag stays clear, though the request is still recorded.
    if (!m_music.empty()) m_musicPaused = true;
    record(Request::Kind::PauseMusic, m_music);
}

void AudioEngine::resumeBackgroundMusic() {
    m_musicPaused = false;
    record(Request::Kind::ResumeMusic, m_music);
}

bool AudioEngine::isBackgroundMusicPlaying() const { return !m_music.empty() && !m_musicPaused; }
const std::string& AudioEngine::getBackgroundMusic() const { return m_music; }
bool AudioEngine::isBackgroundMusicLooping() const { return m_musicLoop; }
void AudioEngine::setBackgroundMusicVolume(float volume) { m_musicVolume = std::clamp(volume, 0.0f, 1.0f); }
float AudioEngine::getBackgroundMusicVolume() const { return m_musicVolume; }

void AudioEngine::preloadEffect(const std::string& file) { record(Request::Kind::PreloadEffect, file); }
void AudioEngine::unloadEffect(const std::string& file) { record(Request::Kind::UnloadEffect, file); }

// Pitch and pan are ignored. The recorded volume is the gain alone, not multiplied by the effects
// volume.
unsigned int AudioEngine::playEffect(const std::string& file, bool loop, float, float, float gain) {
    // Incremented first, so the first id is 1.
    unsigned int effectId = ++m_lastEffectId;
    m_effects[effectId] = Effect{file, loop, gain, false};
    record(Request::Kind::PlayEffect, file, effectId, loop, gain);
    return effectId;
}

void AudioEngine::stopEffect(unsigned int effectId) {
    // The file is looked up before the erase; an unknown id is recorded with an empty name.
    record(Request::Kind::StopEffect, getEffectFile(effectId), effectId);
    m_effects.erase(effectId);
}

void AudioEngine::pauseEffect(unsigned int effectId) {
    auto found = m_effects.find(effectId);
    if (found != m_effects.end()) found->second.paused = true;
    record(Request::Kind::PauseEffect, getEffectFile(effectId), effectId);
}

void AudioEngine::resumeEffect(unsigned int effectId) {
    auto found = m_effects.find(effectId);
    if (found != m_effects.end()) found->second.paused = false;
    record(Request::Kind::ResumeEffect, getEffectFile(effectId), effectId);
}

void AudioEngine::stopAllEffects() {
    // The id counter runs on, so old ids do not come to mean new effects.
    m_effects.clear();
    record(Request::Kind::StopAllEffects);
}

void AudioEngine::pauseAllEffects() {
    setAllEffectsPaused(true);
    record(Request::Kind::PauseAllEffects);
}

void AudioEngine::resumeAllEffects() {
    // Also resumes effects that were paused one by one, as no separate mark is kept for them.
    setAllEffectsPaused(false);
    record(Request::Kind::ResumeAllEffects);
}

void AudioEngine::setEffectsVolume(float volume) { m_effectsVolume = std::clamp(volume, 0.0f, 1.0f); }
float AudioEngine::getEffectsVolume() const { return m_effectsVolume; }

bool AudioEngine::isEffectPlaying(unsigned int effectId) const {
    auto found = m_effects.find(effectId);
    return found != m_effects.end() && !found->second.paused;
}

// Finds paused effects too; stopped and unknown ids give an empty string.
std::string AudioEngine::getEffectFile(unsigned int effectId) const {
    auto found = m_effects.find(effectId);
    return found == m_effects.end() ? std::string() : found->second.file;
}

std::size_t AudioEngine::getPlayingEffectCount() const {
    return std::count_if(m_effects.begin(), m_effects.end(),
                         [](const auto& entry) { return !entry.second.paused; });
}

// Ordered by id, which is the order of starting; a file played twice is listed twice.
std::vector<std::string> AudioEngine::getPlayingEffectFiles() const {
    std::vector<std::string> files;
    for (const auto& entry : m_effects)
        if (!entry.second.paused) files.push_back(entry.second.file);
    return files;
}

// A live reference: a later request may move the entries, so copy what must be kept.
const std::vector<AudioEngine::Request>& AudioEngine::getRequests() const { return m_requests; }

// Assigns in place, so pointers from getInstance() stay valid. Ids start again at 1, so ids held
// from before may match new effects.
void AudioEngine::reset() { *this = AudioEngine(); }

void AudioEngine::record(Request::Kind kind, const std::string& file, unsigned int effectId, bool loop,
                         float volume) {
    m_requests.push_back(Request{kind, file, effectId, loop, volume});
}

void AudioEngine::setAllEffectsPaused(bool paused) {
    for (auto& entry : m_effects) entry.second.paused = paused;
}

}  // namespace engine
