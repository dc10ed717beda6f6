/*
 * Turns each array of the promotions dictionary into a CurrencyCombo stored under its key, and
 * looks rewards up by that key. shouldUsePromotion() answers true only after a build has gone
 * through completely, so callers ask it before getPromotionReward(), which does not check this
 * itself.
 */
#include "code/pebblimoor/currencies/PromotionManager.h"

#include "code/pebblimoor/AssertSource.h"
#include "code/pebblimoor/currencies/CurrencyCombo.h"
#include "kzs/diagnostics/Alert.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"

namespace {

const char* const kAssertSource = "code/pebblimoor/promotionManager";

const std::size_t kInitialBuckets = 10;

}  // namespace

PromotionManager::PromotionManager() : m_promotions(kInitialBuckets) {}

bool PromotionManager::build(qxzorb::QXDictionary* promotions) {
    if (!promotions) {
        KZS::qx_assert(kAssertSource, __LINE__, "promotionsDict");
        return false;
    }
    // An empty dictionary counts as a failed build and leaves m_built as it was.
    if (promotions->keys().empty()) return false;
    for (const std::string& key : promotions->keys()) {
        auto* promotionArray = dynamic_cast<qxzorb::QXArray*>(promotions->objectForKey(key));
        QX_ASSERT_IN(kAssertSource, promotionArray);
        auto reward = std::make_shared<CurrencyCombo>();
        if (!promotionArray || !reward->build(promotionArray)) return false;
        m_promotions[key] = reward;
    }
    // Set last, so a first build that stops midway leaves its promotions unused.
    m_built = true;
    return true;
}

bool PromotionManager::shouldUsePromotion(const std::string& key) const {
    return m_built && m_promotions.count(key) > 0;
}

int PromotionManager::getPromotionReward(const std::string& key, const std::string& currency) const {
    auto itr = m_promotions.find(key);
    return itr == m_promotions.end() ? 0 : itr->second->getValueForType(currency);
}
