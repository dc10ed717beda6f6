#pragma once

#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

// The shared part of sequences and spawns: the actions they hold, retained. A list
// given to them ends at its first null, so a trailing nullptr may close it.
class ActionGroup : public ActionInterval {
public:
    ~ActionGroup() override;
    const std::vector<FiniteTimeAction*>& getActions() const;

protected:
    // The duration is worked out from the kept list.
    ActionGroup(const std::vector<FiniteTimeAction*>& actions,
                float (*duration)(const std::vector<FiniteTimeAction*>&));

private:
    std::vector<FiniteTimeAction*> m_actions;
};

}  // namespace engine
