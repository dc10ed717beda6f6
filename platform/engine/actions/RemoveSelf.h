#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Removes its node from its parent, with cleanup unless told otherwise.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    explicit RemoveSelf(bool cleanup);
    void update(float progress) override;

private:
    bool m_cleanup;
};

}  // namespace engine
