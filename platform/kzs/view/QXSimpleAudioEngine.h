#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace qxSimpleAudioEngine {

// The maker's sound engine: one background music and any number of effects, over the
// engine's audio engine. An effect played with a count above 1 loops; each effect keeps
// its own volume.
class QXSimpleAudioEngine {
public:
    static QXSimpleAudioEngine* sharedEngine();

    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop, float startTime);
    void stopBackgroundMusic(bool releaseData);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    void setBackgroundMusicVolume(float volume);  // held within 0..1
    float getBackgroundMusicVolume() const;

    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    // The new effect's id. The pitch-like value is accepted and has no effect here, as the
    // device's group name has not.
    unsigned int playEffect(const std::string& file, int count, float value, const std::string& group);
    unsigned int playEffect(const std::string& file, int count, const std::string& group);
    void stopEffect(unsigned int effectId);
    void setEffectVolume(unsigned int effectId, float volume);  // held within 0..1
    float getEffectVolume(unsigned int effectId) const;         // 1 for an unknown id
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();

    // The Java player reports a sound it finished: its file and its group. Kept in order.
    static void finishedPlayingSound(const std::string& file, const std::string& group);
    const std::vector<std::pair<std::string, std::string>>& finishedSounds() const { return m_finished; }
    void clearFinishedSounds() { m_finished.clear(); }

private:
    QXSimpleAudioEngine() = default;

    std::map<unsigned int, float> m_effectVolumes;
    std::vector<std::pair<std::string, std::string>> m_finished;
};

}  // namespace qxSimpleAudioEngine
