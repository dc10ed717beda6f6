#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

// The engine's sound player. Nothing is heard here: it keeps what is playing and a record
// of every request (in order) for tests and the host to read. Effects play until stopped.
class AudioEngine {
public:
    struct Request {
        enum class Kind {
            PreloadMusic,
            PlayMusic,
            StopMusic,
            PauseMusic,
            ResumeMusic,
            PreloadEffect,
            UnloadEffect,
            PlayEffect,
            StopEffect,
            PauseEffect,
            ResumeEffect,
            StopAllEffects,
            PauseAllEffects,
            ResumeAllEffects,
        };
        Kind kind;
        std::string file;
        unsigned int effectId;
        bool loop;
        float volume;
    };

    static AudioEngine* getInstance();

    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;          // playing and not paused
    const std::string& getBackgroundMusic() const;  // "" when none
    bool isBackgroundMusicLooping() const;
    void setBackgroundMusicVolume(float volume);  // held within 0..1
    float getBackgroundMusicVolume() const;

    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    // Answers the new effect's id, never 0.
    unsigned int playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0,
                            float gain = 1);
    void stopEffect(unsigned int effectId);
    void pauseEffect(unsigned int effectId);
    void resumeEffect(unsigned int effectId);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void setEffectsVolume(float volume);  // held within 0..1
    float getEffectsVolume() const;
    bool isEffectPlaying(unsigned int effectId) const;  // started, not stopped, not paused
    std::string getEffectFile(unsigned int effectId) const;
    std::size_t getPlayingEffectCount() const;
    std::vector<std::string> getPlayingEffectFiles() const;

    const std::vector<Request>& getRequests() const;
    // Stops everything, forgets the record and restores the volumes.
    void reset();

private:
    struct Effect {
        std::string file;
        bool loop;
        float gain;
        bool paused;
    };

    AudioEngine() = default;
    void record(Request::Kind kind, const std::string& file = std::string(), unsigned int effectId = 0,
                bool loop = false, float volume = 0);
    void setAllEffectsPaused(bool paused);

    std::string m_music;
    bool m_musicLoop = false;
    bool m_musicPaused = false;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
    std::map<unsigned int, Effect> m_effects;
    unsigned int m_lastEffectId = 0;
    std::vector<Request> m_requests;
};

}  // namespace engine
