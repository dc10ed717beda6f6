#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class GameCharacterCallbacks;
class NeedBabyWants;
class Timing;
class WeightBabyWants;
namespace qxzorb {
class QXDictionary;
}

// What the baby wants now, which want can stand in for it, and how long the scene waits
// between its timed events, all from the "BabyWants" section. Keeps nothing persistent.
class BabyWantsManager {
public:
    explicit BabyWantsManager(GameCharacterCallbacks& callbacks);

    void init();
    bool build(qxzorb::QXDictionary* babyWants);

    // Put the timing of the pet's level in force.
    void updateTimingIndex();
    void onLevelCompletion();

    // Periods of the timing in force. Without any timing no period exists.
    float getPeriod(const std::string& periodId) const;
    bool doesPeriodExists(const std::string& periodId) const;
    bool isIntense(const std::string& periodId) const;
    int getIntensityPercentage(const std::string& periodId) const;
    void increaseIntensity(const std::string& periodId);
    void resetIntensity(const std::string& periodId);
    bool isWantForced() const;

    // The limits and id of the need's first want.
    int getLowerNeedLimit(const std::string& needId) const;
    int getUpperNeedLimit(const std::string& needId) const;
    std::string getNeedBabyWants(const std::string& needId) const;

    // True when no random want has the id, else when the level reached its expiry level.
    bool isBabyWantsExpired(const std::string& wantId, int level) const;
    bool doesWeightBabyWantsExits(const std::string& wantId) const;

    // The want to show, leaving out the excluded ids: the most urgent need want whose need
    // is at or below its lower limit, else a random want by weight; empty when none.
    std::string selectBabyWants(const std::set<std::string>& excluded) const;
    bool hasAlternativeWant(const std::string& needId) const;
    // Another want of the need while the need is not above its upper limit.
    std::string selectAlternativeWant(const std::string& currentWant, const std::string& needId) const;

private:
    using NeedWant = std::shared_ptr<NeedBabyWants>;

    bool buildTimings(qxzorb::QXDictionary* babyWants);
    bool buildWants(qxzorb::QXDictionary* babyWants);
    bool buildWant(qxzorb::QXDictionary* wantDict, const std::string& wantId);
    void registerNeedWant(const NeedWant& want);
    Timing* currentTiming() const;
    const NeedBabyWants* findNeedWant(const std::string& needId) const;
    std::string selectNeedWant(const std::set<std::string>& excluded) const;
    std::string selectWeightWant(const std::set<std::string>& excluded) const;

    std::vector<std::shared_ptr<Timing>> m_timings;
    std::size_t m_currentTiming;
    std::map<std::string, NeedWant> m_needBabyWants;
    std::map<std::string, std::vector<NeedWant>> m_alternativeWants;
    std::map<std::string, std::shared_ptr<WeightBabyWants>> m_weightBabyWants;
    GameCharacterCallbacks& m_callbacks;
};
