#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/actions/Easing.h"

namespace engine {

// Runs an inner action along an eased progress curve; it lasts as long as the inner one.
class ActionEase : public ActionInterval {
public:
    static ActionEase* create(ActionInterval* action, EaseCurve curve, float parameter = 0);
    ActionEase(ActionInterval* action, EaseCurve curve, float parameter);
    ~ActionEase() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    ActionInterval* getInnerAction() const;

private:
    ActionInterval* m_action;
    EaseCurve m_curve;
    float m_parameter;
};

}  // namespace engine
