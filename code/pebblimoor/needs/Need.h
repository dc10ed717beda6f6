#pragma once

#include <memory>
#include <string>
#include <vector>

#include "code/pebblimoor/needs/NeedInterface.h"
#include "code/pebblimoor/needs/OnGameSleepChangePoints.h"

class GameCharacterCallbacks;

namespace KZS {
class Clock;
class ScoreInterface;
}  // namespace KZS

// A need kept in the framework score of its id: the score holds the value at its last save
// and the save time, from which the drift since then is computed.
class Need : public NeedInterface {
public:
    Need(const std::string& id, GameCharacterCallbacks& callbacks, KZS::ScoreInterface& score,
         KZS::Clock& clock);

    void init() override;
    bool build(qxzorb::QXDictionary* needDict) override;
    std::string getId() const override;
    int getValue() const override;
    float getFloatValue() const override;
    bool getSavedTime(boost::posix_time::ptime& time) const override;
    void updateCapacity(int level) override;
    int getCapacity() const override;
    bool refillNeed() override;
    int applyInfluence(int value) override;
    int applyInfluence(const std::string& needId, int value) override;
    int createToolInfluence(const std::string& toolId, int multiplier) override;
    int applyToolInfluence(const std::string& toolId, int multiplier) override;
    int applyToyInfluence(const std::string& toyId, const std::string& kind, int count) override;
    void setDroppedValue(const boost::posix_time::ptime& from, float factor) override;
    float getOnGameValueChangePerSec() const override;
    float getOffGameValueChangePerSec(float factor) const override;
    int getCriticalRatio() const override;
    int getMaxRatio() const override;
    int getRequiredLevel() const override;
    bool isExcludedFromRefuseToPlay() const override;

    // Takes the sleep change points for a level; the capacity stays.
    void updateOnGameSleepChangePoints(int level);

private:
    bool buildSleepChangePoints(qxzorb::QXDictionary* needDict);
    bool belowRequiredLevel() const;
    // The change at the given rate from the save time to now, kept within 0..capacity.
    float changeSince(int storedValue, const boost::posix_time::ptime& saveTime, float ratePerSecond) const;
    // The on-game change since the last save, 0 without a save time.
    float driftSinceSave(int storedValue) const;
    int awakeDroppedEnergy(int storedValue, int dropped, long secondsAway) const;

    std::string m_id;
    float m_onGameChangeRate;
    float m_offGameChangeRate;
    float m_sleepChangePoints;
    int m_criticalRatio;
    int m_maxRatio;
    int m_requiredLevel;
    int m_semiRefill;
    int m_timeToSemiRefill;
    bool m_excludeRefuseToPlay;
    std::vector<std::shared_ptr<OnGameSleepChangePoints>> m_sleepChangeTable;
    GameCharacterCallbacks& m_callbacks;
    KZS::ScoreInterface& m_score;
    KZS::Clock& m_clock;
    int m_capacity;
};
