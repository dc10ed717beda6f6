#pragma once

#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "code/pebblimoor/RewardedVideoBoost.h"
#include "code/pebblimoor/needs/NeedInterface.h"

class GameCharacterCallbacks;

namespace KZS {
class Clock;
class ScoresInterface;
}  // namespace KZS
namespace qxzorb {
class QXDictionary;
}

// The pet's needs, in id order: their queries and influences, the drop while the game is
// away with its reminders, and the rewarded-video boost of the needs.
class NeedManager {
public:
    using Needs = std::map<std::string, std::shared_ptr<NeedInterface>>;

    NeedManager(GameCharacterCallbacks& callbacks, KZS::Clock& clock);

    void init();
    bool build(qxzorb::QXDictionary* needsDict, KZS::ScoresInterface& scores);

    // Queries of one need; the need must exist.
    int getNeedValue(const std::string& needId) const;
    int getNeedValueInPercents(const std::string& needId) const;
    int getNeedCapacity(const std::string& needId) const;
    int getNeedCriticalRatio(const std::string& needId) const;
    bool isExcludeFromRefuseToPlay(const std::string& needId) const;
    int getNeedOnGameTimeToMaxValue(const std::string& needId) const;
    bool hasNeed(const std::string& needId) const;
    std::list<std::string> getNeedsList() const;

    float getAverageNeedValue() const;
    // Recomputed on the first call after a return to the game and then on every tenth call.
    float getAverageNeedValueInPercents();
    // One of the needs with the lowest percent, "" when every need is excluded.
    std::string getNeedWithLowestValue(const std::set<std::string>& excluded) const;

    bool refillNeed(const std::string& needId);
    // The first need that takes the influence decides; 0 when none does.
    int applyInfluenceOnNeed(const std::string& needId, int value);
    // Over every need; the sum of the positive parts applied.
    int createToolInfluence(const std::string& toolId, int multiplier);
    int applyToolInfluence(const std::string& toolId, int multiplier);
    int applyToyInfluence(const std::string& toyId, const std::string& kind, int count);
    void updateNeedsCapacities(int level);

    bool isBoostConfigurable() const;
    int getBoostRVMinTime() const;
    int getBoostRVPercentage(int seconds) const;
    int getBoostRVMinTiming() const;

    void applicationDidEnterBackground();
    void applicationDidBecomeActive();

private:
    bool buildNeeds(qxzorb::QXDictionary* needsDict, KZS::ScoresInterface& scores, Needs& needs);
    std::shared_ptr<NeedInterface> createNeed(const std::string& needId, qxzorb::QXDictionary* needDict,
                                              KZS::ScoresInterface& scores);
    const NeedInterface* findNeed(const std::string& needId) const;
    NeedInterface* findNeed(const std::string& needId);
    bool isSkipped(const NeedInterface& need, const std::set<std::string>& excluded) const;
    template <typename Influence>
    int sumOfPositive(Influence influence);

    std::string chooseRandomNeed();
    void scheduleFirstCriticalReminder(const std::string& randomNeedId);
    void scheduleFirstFullReminder();
    template <typename SecondsAway>
    void scheduleFirstReminder(SecondsAway secondsAway, const std::string& suffix, const std::string& key);
    void scheduleNeedReminder(const std::string& reminderId, int seconds, const std::string& key);
    void schedulePlotReminder(const std::string& secondsKey, const std::string& reminderId);
    void removeReminder(const std::string& key);
    void removePlotReminder(const std::string& reminderId, const std::string& secondsKey);
    void applyOffGameDrop();
    void dropAllNeeds(std::string randomNeedId);

    GameCharacterCallbacks& m_callbacks;
    KZS::Clock& m_clock;
    Needs m_needs;
    RewardedVideoBoost m_boost;
    float m_averagePercent;
    int m_averagePercentCountdown;
};
