#pragma once

#include <map>
#include <string>

class GameCharacterCallbacks;
namespace qxzorb {
class QXDictionary;
}

// The pet's refusal to enter a location while some need is below that location's threshold
// ("LocationRefusals" section), unless the player watches a rewarded video. The first
// attempt to enter a location is never refused.
class RefusalManager {
public:
    explicit RefusalManager(GameCharacterCallbacks& callbacks);

    bool buildRefusals(qxzorb::QXDictionary* locationRefusals);

    // The need that makes the pet refuse the location, or "".
    std::string shouldRefuseLocationChange(const std::string& location);
    void setPendingLocation(const std::string& location);
    std::string locationRefusalRVSuccess();  // lets the next configured location pass once
    std::string locationRefusalRVFail();     // the refused need
    void refillRefusedNeeds();               // every need listed for the pending location
    bool getRVFinished() const;
    void setRVFinished(bool finished);

private:
    using Thresholds = std::map<std::string, double>;  // need id -> fraction of capacity

    bool recordVisit(const std::string& location);  // true on the first visit
    std::string findRefusedNeed(const Thresholds& thresholds) const;
    static Thresholds readThresholds(qxzorb::QXDictionary* refusals);

    GameCharacterCallbacks& m_callbacks;
    std::map<std::string, Thresholds> m_refusals;
    std::string m_pendingLocation;
    std::string m_refusedNeed;
    bool m_rvFinished = false;
};
