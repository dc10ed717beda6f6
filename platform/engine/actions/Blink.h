#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Hides and shows its node a number of times; its visibility comes back when it stops.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int blinks);
    Blink(float duration, int blinks);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    int m_blinks;
    bool m_wasVisible = true;
};

}  // namespace engine
