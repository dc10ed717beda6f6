#pragma once

#include "engine/base/Ref.h"
#include "kzs/Milestone.h"

namespace KZS {

// A reached milestone as it travels in a notification payload (under "object"). It does
// not own the milestone, which lives with the milestones of its score storage.
class MilestoneObject : public engine::Ref {
public:
    static MilestoneObject* create(Milestone* milestone) {
        return engine::createAutoreleased<MilestoneObject>(milestone);
    }
    explicit MilestoneObject(Milestone* milestone) : m_milestone(milestone) {}
    Milestone* getMilestone() const { return m_milestone; }

private:
    Milestone* m_milestone;
};

}  // namespace KZS
