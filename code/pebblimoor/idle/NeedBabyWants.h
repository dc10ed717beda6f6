#pragma once

#include <string>

#include "code/pebblimoor/idle/BabyWants.h"

// A want shown when its need runs low.
class NeedBabyWants : public BabyWants {
public:
    explicit NeedBabyWants(const std::string& id);

    bool build(qxzorb::QXDictionary* wantDict) override;

    int getPriority() const;  // lower wins
    const std::string& getNeedId() const;
    int getUpperNeedLimit() const;
    int getLowerNeedLimit() const;

private:
    int m_priority;
    std::string m_needId;
    int m_upperNeedLimit;
    int m_lowerNeedLimit;
};
