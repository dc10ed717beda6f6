#pragma once

#include <boost/date_time/posix_time/ptime.hpp>
#include <string>

#include "engine/base/Ref.h"

class GameCharacterInterface;
class NuzzlepodViewControllerInterface;

// When the pet's wants bubble shows and when it goes: a tick every 5 s shows one once the
// player was idle, or active, long enough since the last bubble, the scene vetoing or
// choosing the room; a shown bubble closes on the third tick.
class BabyWantsHelper : public engine::Ref {
public:
    static constexpr float TICK_INTERVAL = 5.0f;
    static constexpr int TICKS_TO_CLOSE = 3;

    BabyWantsHelper(NuzzlepodViewControllerInterface& view, GameCharacterInterface& model);
    ~BabyWantsHelper() override;

    void onViewLaunchBabyWants();
    void launchTimedBabyWants(float dt);
    void launchBabyWants(bool force, bool ignoreNeedLimit, const std::string& room);
    void closeBabyWants(float dt = 0);

    bool isShowing() const { return m_showing; }
    void setShowing(bool showing) { m_showing = showing; }
    const std::string& getCurrentWant() const { return m_currentWant; }
    void setCurrentWant(const std::string& want) { m_currentWant = want; }

private:
    void scheduleTick();
    bool isDue() const;
    void logAppeared(const std::string& room);

    bool m_showing = false;
    int m_tickCount = 0;
    std::string m_currentWant = "none";
    boost::posix_time::ptime m_lastTime;
    NuzzlepodViewControllerInterface& m_view;
    GameCharacterInterface& m_model;
};
