#pragma once

#include <optional>
#include <string>

// Plays a video through the Java video player.
class VideoPlayer {
public:
    // A null path holds none.
    VideoPlayer(const char* path, bool flag);
    virtual ~VideoPlayer() = default;

    // True when a path is held.
    virtual bool Init() const;
    virtual void Play() const;

private:
    std::optional<std::string> m_path;
    bool m_flag;
};
