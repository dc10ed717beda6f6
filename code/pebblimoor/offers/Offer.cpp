/*
 * Reads one offer from its configuration dictionary and holds it for lookup by id or product.
 * build passes the currency and gift sections to the two readers, which share readAmounts, and
 * then reads the two ids.
 */
#include "code/pebblimoor/offers/Offer.h"

#include "app/GlobalConstants.h"
#include "code/pebblimoor/ConfigurationSection.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/diagnostics/Alert.h"
#include "qxzorb/QXDictionary.h"

namespace gc = GlobalConstants;

using ConfigurationSection::kOptionalKey;
using ConfigurationSection::kRequiredKey;

namespace {
// Each key's number into the map, 0 when it cannot be read; true when all could.
bool readAmounts(qxzorb::QXDictionary* amounts, const std::string& label, std::map<std::string, int>& out) {
    bool ok = true;
    for (const std::string& key : amounts->keys()) {
        int amount = 0;
        // The &= does not short-circuit, so one unreadable amount does not stop the rest: with 50
        // and an unreadable entry the map gets 50 and 0, and the result is false.
        ok &= QXDictUtils::readIntFromDictionary(amounts, label, key, kRequiredKey, amount);
        out[key] = amount;
    }
    return ok;
}
}  // namespace

bool Offer::build(qxzorb::QXDictionary* offer, const std::string& id) {
    m_id = id;
    bool ok = true;
    auto* currencies = dynamic_cast<qxzorb::QXDictionary*>(offer->objectForKey(gc::ConfigKeys::Currency));
    // A missing currency section is asserted but does not fail the build; an unreadable amount
    // inside it does.
    if (currencies)
        ok = readCurrenciesFromDictionary(currencies);
    else
        KZS::qx_assert(__FILE__, __LINE__, "currObj");
    auto* gifts = dynamic_cast<qxzorb::QXDictionary*>(offer->objectForKey("Gifts"));
    // The result is dropped, so an unreadable gift count becomes 0 without failing the offer.
    if (gifts)
        readGiftsFromDictionary(gifts);
    else
        KZS::qx_assert(__FILE__, __LINE__, "giftsObj");
    ok &= QXDictUtils::readStringFromDictionary(offer, id, "ProductId", kOptionalKey, m_productId);
    ok &= QXDictUtils::readStringFromDictionary(offer, id, "NotificationId", kOptionalKey, m_notificationId);
    return ok;
}

bool Offer::readCurrenciesFromDictionary(qxzorb::QXDictionary* currencies) {
    return readAmounts(currencies, gc::ConfigKeys::Currency, m_currencies);
}

bool Offer::readGiftsFromDictionary(qxzorb::QXDictionary* gifts) {
    return readAmounts(gifts, "Gifts", m_gifts);
}

std::string Offer::getId() const { return m_id; }

std::string Offer::getProductId() const { return m_productId; }

std::string Offer::getNotificationId() const { return m_notificationId; }

const std::map<std::string, int>& Offer::getGifts() const { return m_gifts; }

const std::map<std::string, int>& Offer::getCurrencies() const { return m_currencies; }
