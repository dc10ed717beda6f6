/*
 * Declares the configured currency data behind a small interface of two building calls and const
 * getters. The object owns its packs and exchanges through the maps, and callers receive values
 * and strings rather than pointers to them.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "code/pebblimoor/currencies/CurrencyExchange.h"
#include "code/pebblimoor/currencies/CurrencyUnit.h"

namespace qxzorb {
class QXDictionary;
}

// The store's currency packs and exchanges, the advertisement reward and the experience
// a currency spent is worth.
class InAppCurrency {
public:
    // Starts with the same defaults as init(), so a new object can be built directly.
    InAppCurrency();

    void init();
    // The section must not be null. On false, parts that did load stay in place until init().
    bool build(qxzorb::QXDictionary* section);

    bool isInAppCurrencyProductExist(const std::string& productId) const;
    // The product must exist.
    int getCurrencyValue(const std::string& productId) const;
    std::string getCurrencyType(const std::string& productId) const;

    bool isCurrencyExchangeProductExist(const std::string& exchangeId) const;
    // The exchange must exist.
    int getCurrencyExchangeFromValue(const std::string& exchangeId) const;
    std::string getCurrencyExchangeFromType(const std::string& exchangeId) const;
    int getCurrencyExchangeToValue(const std::string& exchangeId) const;
    std::string getCurrencyExchangeToType(const std::string& exchangeId) const;

    int getAdReward() const;
    int getAdRewardMultiplier() const;
    bool hasAdMultiplier() const;
    // 0 for a currency without a configured factor.
    float getXPFactor(const std::string& currency) const;
    int getUnlockBoostLevel() const;

private:
    bool buildCurrencyValues(qxzorb::QXDictionary* section);
    bool buildCurrencyExchanges(qxzorb::QXDictionary* section);
    bool buildSettings(qxzorb::QXDictionary* section);
    const CurrencyUnit* findProduct(const std::string& productId) const;
    const CurrencyExchange* findExchange(const std::string& exchangeId) const;

    // Keyed by product id; a later build does not replace an existing key.
    std::map<std::string, std::shared_ptr<CurrencyUnit>> m_currencyValues;
    std::map<std::string, std::shared_ptr<CurrencyExchange>> m_currencyExchanges;
    int m_adReward;
    // -1 means that no multiplier is set.
    int m_adRewardMultiplier;
    int m_unlockBoostLevel;
    std::map<std::string, float> m_xpFactor;
};
