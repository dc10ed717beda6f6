#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "code/pebblimoor/levels/ClickForCoins.h"
#include "code/pebblimoor/levels/Influence.h"

class GameCharacterCallbacks;

namespace KZS {
class Clock;
}
namespace qxzorb {
class QXDictionary;
}

// The pending influences the view has been told about and will apply, their size classes,
// and the tap reward. Pending influences live in memory only.
class InfluenceManager {
public:
    InfluenceManager(GameCharacterCallbacks& callbacks, KZS::Clock& clock);

    // Forgets the configuration; pending influences and the running id stay.
    void init();
    bool build(qxzorb::QXDictionary* section);
    bool validateSizes() const;

    void createInfluence(const Influence::Influencees& influencees);
    void createAutoInfluence(const Influence::Influencees& influencees);
    // The id must be pending; true when every pair was applied.
    bool applyInfluence(int influenceId);
    // True when at least one influence was pending.
    bool applyAllInfluences();
    // The index of the first size threshold at or above the total, or the number of thresholds.
    int getSizeForInfluence(int total) const;
    int getClickForCoinValue();

private:
    std::shared_ptr<Influence> addInfluence(const Influence::Influencees& influencees);
    bool buildSizes(qxzorb::QXDictionary* section);

    GameCharacterCallbacks& m_callbacks;
    std::map<int, std::shared_ptr<Influence>> m_influences;
    int m_nextId;
    std::vector<int> m_sizes;
    ClickForCoins m_clickForCoins;
};
