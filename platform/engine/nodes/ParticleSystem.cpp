/*
 * Reads an emitter's duration from a property list and runs a clock against it. onEnter schedules
 * update, which adds up time while the emitter is active and has a finite duration, and stops it
 * once that is reached. The node leaves its parent from update, not from stopSystem, so a manual
 * stop takes effect on the tree at a later step.
 */
#include "engine/nodes/ParticleSystem.h"

#include <cstdlib>

#include "engine/base/Dictionary.h"
#include "engine/base/FileUtils.h"
#include "engine/base/PropertyList.h"
#include "engine/base/Timing.h"

namespace engine {

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* system = new ParticleSystem();
    return autoreleasedIfInitialised(system, system->initWithFile(plistFile));
}

ParticleSystem::ParticleSystem() { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    std::string path = FileUtils::getInstance()->fullPathForFilename(plistFile);
    Dictionary* settings = path.empty() ? nullptr : PropertyList::readDictionary(path);
    if (!settings) return false;
    m_fileName = plistFile;
    std::string duration = settings->valueForKey("duration");
    // Text that does not start with a number parses as 0, a finite duration, not an endless one.
    m_duration = duration.empty() ? DURATION_INFINITY : std::strtof(duration.c_str(), nullptr);
    return true;
}

const std::string& ParticleSystem::getFileName() const { return m_fileName; }
void ParticleSystem::setDuration(float duration) { m_duration = duration; }
float ParticleSystem::getDuration() const { return m_duration; }
bool ParticleSystem::isActive() const { return m_active; }
void ParticleSystem::stopSystem() { m_active = false; }

void ParticleSystem::resetSystem() {
    m_active = true;
    // Without this a finished system would stop again on its next update.
    m_elapsed = 0;
}

void ParticleSystem::setAutoRemoveOnFinish(bool remove) { m_autoRemoveOnFinish = remove; }
bool ParticleSystem::isAutoRemoveOnFinish() const { return m_autoRemoveOnFinish; }
void ParticleSystem::setPositionType(PositionType type) { m_positionType = type; }
ParticleSystem::PositionType ParticleSystem::getPositionType() const { return m_positionType; }

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    // A negative duration skips the clock, so such a system goes on until stopSystem is called.
    if (m_active && m_duration >= 0) {
        m_elapsed += dt;
        if (timeReached(m_elapsed, m_duration)) stopSystem();
    }
    // m_active is read again because the block above may have just cleared it, so a system can
    // finish and leave in one step.
    if (m_active || !m_autoRemoveOnFinish || !getParent()) return;
    // Kept until the step ends: leaving the parent may drop the last reference.
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
}

}  // namespace engine
