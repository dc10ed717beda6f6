#pragma once

#include <string>

#include "code/pebblimoor/idle/BabyWants.h"

// A want drawn at random by its weight, between a required and an expiry level.
class WeightBabyWants : public BabyWants {
public:
    explicit WeightBabyWants(const std::string& id);

    bool build(qxzorb::QXDictionary* wantDict) override;

    int getWeight() const;
    // Drawable at that level: required level reached, expiry level not, weight at least 1.
    bool isDrawable(int level) const;
    bool isExpired(int level) const;

private:
    int m_weight;
    int m_requiredLevel;
    int m_expiredLevel;
};
