#pragma once

#include <memory>
#include <string>
#include <unordered_map>

class CurrencyCombo;
namespace qxzorb {
class QXDictionary;
}

// Named promotions and the currencies each one rewards ("Promotions" section).
class PromotionManager {
public:
    PromotionManager();

    bool build(qxzorb::QXDictionary* promotions);
    bool shouldUsePromotion(const std::string& key) const;
    // 0 for a currency the promotion does not give or a promotion that is not configured.
    int getPromotionReward(const std::string& key, const std::string& currency) const;

private:
    std::unordered_map<std::string, std::shared_ptr<CurrencyCombo>> m_promotions;
    bool m_built = false;
};
