/*
 * Reads currency packs, currency exchanges and a few reward settings out of one configuration
 * section and answers lookups on them. build() runs three separate steps that fill the maps and
 * numbers, and the getters only read these afterwards. The pack and exchange steps add to whatever
 * their maps already hold, so init() has to run before the same object is built again. Value and
 * type lookups go through findProduct() or findExchange(), which assert that the id is known and
 * yield null if it is not; the getters turn that null into 0 or an empty string.
 */
#include "code/pebblimoor/currencies/InAppCurrency.h"

#include "code/pebblimoor/AssertSource.h"
#include "code/pebblimoor/ConfigurationSection.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/diagnostics/Alert.h"
#include "kzs/diagnostics/Log.h"
#include "qxzorb/QXDictionary.h"

namespace {

const char* const kAssertSource = "code/pebblimoor/inAppCurrency";

const char* const kSectionName = "InAppCurrency";
const int kDefaultAdReward = 100;
// Marks the multiplier as absent. hasAdMultiplier() compares against it, so a configured -1 reads
// the same as no multiplier, while 0 counts as one.
const int kNoAdRewardMultiplier = -1;
const int kDefaultUnlockBoostLevel = 6;

void alertNotDictionary(const std::string& what, const std::string& key) {
    KZS::qx_alert_user("InApp Currency Configuration Error",
                       "All " + what + " nodes must be dictionaries, but " + key + " isn't\n");
}

// Builds every entry of a table whose values must be dictionaries; stops at the first entry
// that is none (with the alert) or that fails to build.
template <typename Build>
bool forEachDictionaryEntry(qxzorb::QXDictionary* entries, const std::string& what, Build build) {
    // Entries built before a failing one are not rolled back, so a false result can leave the
    // target map partly filled.
    for (const std::string& key : entries->keys()) {
        qxzorb::QXObject* entry = entries->objectForKey(key);
        // The cast gives null both for a missing object and for one of another type, so one check
        // covers the two cases.
        auto* entryDict = dynamic_cast<qxzorb::QXDictionary*>(entry);
        if (!entryDict) {
            alertNotDictionary(what, key);
            return false;
        }
        if (!build(key, entryDict)) return false;
    }
    return true;
}

}  // namespace

InAppCurrency::InAppCurrency()
    : m_adReward(kDefaultAdReward),
      m_adRewardMultiplier(kNoAdRewardMultiplier),
      m_unlockBoostLevel(kDefaultUnlockBoostLevel) {}

// Puts back the constructor's state. The maps must be emptied here because the build steps insert
// with emplace, which leaves an existing entry as it is.
void InAppCurrency::init() {
    m_currencyValues.clear();
    m_currencyExchanges.clear();
    m_adReward = kDefaultAdReward;
    m_adRewardMultiplier = kNoAdRewardMultiplier;
    m_unlockBoostLevel = kDefaultUnlockBoostLevel;
    m_xpFactor.clear();
}

// Each step runs before the results are combined. Chaining the calls with && would skip the
// exchanges and settings as soon as the packs failed.
bool InAppCurrency::build(qxzorb::QXDictionary* section) {
    bool valuesBuilt = buildCurrencyValues(section);
    bool exchangesBuilt = buildCurrencyExchanges(section);
    bool settingsBuilt = buildSettings(section);
    return valuesBuilt && exchangesBuilt && settingsBuilt;
}

bool InAppCurrency::buildCurrencyValues(qxzorb::QXDictionary* section) {
    auto* values = ConfigurationSection::dictionaryOrRefuse(section, kSectionName, "CurrencyValues");
    if (!values) return false;
    // The key of each entry becomes the product id that the getters look up.
    return forEachDictionaryEntry(values, "InApp Currency",
                                  [this](const std::string& productId, qxzorb::QXDictionary* productDict) {
                                      auto unit = std::make_shared<CurrencyUnit>();
                                      // A pack that fails to build is dropped here and ends the
                                      // whole table, since forEachDictionaryEntry() stops at the
                                      // first false.
                                      if (!unit->build(productDict)) return false;
                                      m_currencyValues.emplace(productId, unit);
                                      return true;
                                  });
}

bool InAppCurrency::buildCurrencyExchanges(qxzorb::QXDictionary* section) {
    // Exchanges are optional, unlike the packs: a section without the key succeeds with no
    // exchanges. The presence check comes first because a null from dictionaryOrRefuse() counts as
    // a failure below.
    qxzorb::QXObject* exchangesObj = section->objectForKey("CurrencyExchange");
    if (!exchangesObj) return true;
    auto* exchanges = ConfigurationSection::dictionaryOrRefuse(section, kSectionName, "CurrencyExchange");
    if (!exchanges) return false;
    return forEachDictionaryEntry(exchanges, "Currency Exchange",
                                  [this](const std::string& exchangeId, qxzorb::QXDictionary* exchangeDict) {
                                      auto exchange = std::make_shared<CurrencyExchange>();
                                      if (!exchange->build(exchangeDict)) return false;
                                      m_currencyExchanges.emplace(exchangeId, exchange);
                                      return true;
                                  });
}

bool InAppCurrency::buildSettings(qxzorb::QXDictionary* section) {
    bool ok = QXDictUtils::readIntFromDictionary(section, kSectionName, "AdReward", true, m_adReward);
    // The &= operator evaluates its right side even when ok is already false, so each setting is
    // still read after an earlier one failed.
    ok &= QXDictUtils::readIntFromDictionary(section, kSectionName, "AdRewardMultiplier", true,
                                             m_adRewardMultiplier);
    ok &= QXDictUtils::readIntFromDictionary(section, kSectionName, "UnlockBoostLevel", true,
                                             m_unlockBoostLevel);
    ok &= QXDictUtils::readStrToFloatDictFromDictionary(section, kSectionName, "XPFactor", true, m_xpFactor);
    return ok;
}

bool InAppCurrency::isInAppCurrencyProductExist(const std::string& productId) const {
    return m_currencyValues.count(productId) > 0;
}

// The map keeps ownership, so the returned pointer must not outlive init() or the object itself.
// Callers that are unsure of an id ask isInAppCurrencyProductExist() first, which does not assert.
const CurrencyUnit* InAppCurrency::findProduct(const std::string& productId) const {
    auto itr = m_currencyValues.find(productId);
    QX_ASSERT_IN(kAssertSource, itr != m_currencyValues.end());
    // The end check is repeated after the assertion so that the iterator is not dereferenced for
    // an unknown id if execution goes on.
    return itr == m_currencyValues.end() ? nullptr : itr->second.get();
}

int InAppCurrency::getCurrencyValue(const std::string& productId) const {
    const CurrencyUnit* product = findProduct(productId);
    return product ? product->getValue() : 0;
}

std::string InAppCurrency::getCurrencyType(const std::string& productId) const {
    const CurrencyUnit* product = findProduct(productId);
    return product ? product->getCurrencyType() : std::string();
}

bool InAppCurrency::isCurrencyExchangeProductExist(const std::string& exchangeId) const {
    return m_currencyExchanges.count(exchangeId) > 0;
}

// Works like findProduct(), but also logs the id, which the assertion alone does not carry.
const CurrencyExchange* InAppCurrency::findExchange(const std::string& exchangeId) const {
    auto itr = m_currencyExchanges.find(exchangeId);
    if (itr == m_currencyExchanges.end())
        qxLog(kLogError, "QX", "can't find exchange with id = %s\n", exchangeId.c_str());
    QX_ASSERT_IN(kAssertSource, itr != m_currencyExchanges.end());
    return itr == m_currencyExchanges.end() ? nullptr : itr->second.get();
}

int InAppCurrency::getCurrencyExchangeFromValue(const std::string& exchangeId) const {
    const CurrencyExchange* exchange = findExchange(exchangeId);
    return exchange ? exchange->getFrom().getValue() : 0;
}

std::string InAppCurrency::getCurrencyExchangeFromType(const std::string& exchangeId) const {
    const CurrencyExchange* exchange = findExchange(exchangeId);
    return exchange ? exchange->getFrom().getCurrencyType() : std::string();
}

int InAppCurrency::getCurrencyExchangeToValue(const std::string& exchangeId) const {
    const CurrencyExchange* exchange = findExchange(exchangeId);
    return exchange ? exchange->getTo().getValue() : 0;
}

std::string InAppCurrency::getCurrencyExchangeToType(const std::string& exchangeId) const {
    const CurrencyExchange* exchange = findExchange(exchangeId);
    return exchange ? exchange->getTo().getCurrencyType() : std::string();
}

int InAppCurrency::getAdReward() const { return m_adReward; }

int InAppCurrency::getAdRewardMultiplier() const { return m_adRewardMultiplier; }

// The multiplier from getAdRewardMultiplier() is meaningful only when this is true; otherwise that
// getter returns the -1 marker.
bool InAppCurrency::hasAdMultiplier() const { return m_adRewardMultiplier != kNoAdRewardMultiplier; }

// Uses find rather than operator[], which would insert an entry for an unknown currency and cannot
// be called on a const map.
float InAppCurrency::getXPFactor(const std::string& currency) const {
    auto itr = m_xpFactor.find(currency);
    return itr == m_xpFactor.end() ? 0.0f : itr->second;
}

int InAppCurrency::getUnlockBoostLevel() const { return m_unlockBoostLevel; }
