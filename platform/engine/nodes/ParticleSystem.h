#pragma once

#include <string>

#include "engine/nodes/Node.h"

namespace engine {

// An emitter made from a particle property list. No particles are simulated: it keeps
// its file and whether it emits. An emitter with a duration (the file's "duration",
// -1 for ever) stops once that time has passed while it runs, and then leaves its
// parent when set to remove itself on finishing.
class ParticleSystem : public Node {
public:
    enum class PositionType { FREE, RELATIVE, GROUPED };
    static constexpr float DURATION_INFINITY = -1;

    // Null when the file is not in the asset folder or cannot be read.
    static ParticleSystem* create(const std::string& plistFile);
    ParticleSystem();

    bool initWithFile(const std::string& plistFile);
    const std::string& getFileName() const;
    void setDuration(float duration);
    float getDuration() const;
    bool isActive() const;
    void stopSystem();
    void resetSystem();
    void setAutoRemoveOnFinish(bool remove);
    bool isAutoRemoveOnFinish() const;
    void setPositionType(PositionType type);
    PositionType getPositionType() const;

    void onEnter() override;
    void update(float dt) override;

private:
    std::string m_fileName;
    float m_duration = DURATION_INFINITY;
    float m_elapsed = 0;
    bool m_active = true;
    bool m_autoRemoveOnFinish = false;
    PositionType m_positionType = PositionType::FREE;
};

}  // namespace engine
