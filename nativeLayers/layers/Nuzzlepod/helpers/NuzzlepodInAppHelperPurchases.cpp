// The store's answers, the store wrapper's questions and the purchase analytics.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/GlobalConstants.h"
#include "app/bridges/InAppPurchaseLedger.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "code/pebblimoor/offers/Offer.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/services/ConfigurationService.h"
#include "kzs/services/InAppPurchaseService.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewControllerInterface.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperPosts.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/NuzzlepodInAppHelper.h"
#include "nodes/HelperUtils.h"

namespace gc = GlobalConstants;

namespace {

// The text as the inside of a JSON string: backslashes and quotes escaped.
std::string escapedForJson(const std::string& text) {
    // A quote or backslash gets a backslash in front, so a"b\c becomes a\"b\\c. A Google Play
    // receipt is itself JSON text, and without this its quotes would end the string that holds it.
    std::string escaped;
    for (char c : text) {
        if (c == '"' || c == '\\') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// Shared by the real-money reports, plain and special-offer. The four keys are written whatever
// the result; receipt and signature stay empty strings when there is nothing to show, as in a
// report with validated at 0.
void addValidationKeys(engine::Dictionary* payload, int validated) {
    std::string server, receipt, signature;
    NuzzlepodInAppHelper::getTransactionValidationParams(server, receipt, signature, validated);
    payload->setString(std::to_string(validated), "revenueValidated");
    payload->setString(server, "transactionServer");
    payload->setString(receipt, "transactionReceipt");
    payload->setString(signature, "transactionReceiptSignature");
}

// These gifts are named by colour alone, so the special-offer report has to recognise them to add
// "Box" to the name and to choose their type. The match is exact and case-sensitive.
bool isCampaignBox(const std::string& item) {
    return item == "gold" || item == "silver" || item == "pink" || item == "ivory";
}

}  // namespace

// The pending id is cleared after notify, so getPendingProductId() still names the product while
// notify runs. m_lastProductId is left alone here.
void NuzzlepodInAppHelper::inAppPurchaseCancelled() {
    notify("inAppPurchaseCancelled");
    m_productId.clear();
    InAppPurchaseLedger::cancelled();
}

// Ends like a cancellation: the ledger has one call for a purchase that led to no sale, and
// nothing is credited.
void NuzzlepodInAppHelper::inAppPurchaseFailed() {
    notify("inAppPurchaseFailed");
    m_productId.clear();
    InAppPurchaseLedger::cancelled();
}

// What to credit comes from the ledger and not from m_productId, which is why the id can be
// cleared before the loop. The list may be empty, or hold sales that this helper did not start.
void NuzzlepodInAppHelper::inAppPurchaseCompleted() {
    notify("inAppPurchaseCompleted");
    m_productId.clear();
    for (const std::string& productId : InAppPurchaseLedger::takeSold()) creditSoldPurchase(productId);
}

// A sold purchase, whichever helper heard of its sale; the ledger hands each out once.
void NuzzlepodInAppHelper::creditSoldPurchase(const std::string& productId) {
    // This test has to stay ahead of the analytics and the credit. A special offer that cannot be
    // granted yet goes back to the ledger untouched, so a later takeSold() can hand it out again;
    // had it been logged first, the same sale would be reported twice.
    if (m_model->getInAppSpecialOffer(productId) && !m_viewController->canGrantSpecialOffers()) {
        qxLog(kLogTrace, "QX", "NuzzlepodInAppHelper: offer %s waits for the pet scene", productId.c_str());
        InAppPurchaseLedger::keepSold(productId);
        return;
    }
    int price = 0;
    std::string code;
    getPriceAndCurrencyCodeOfProduct(productId, price, code);
    logPurchaseAnalytics(productId, m_storeEnteredSource, m_storeLocation);
    // The model is asked about the currency pack and about the special offer separately, not as
    // alternatives: a product known as both would receive both, and one known as neither is only
    // logged as a completed purchase.
    if (m_model->isInAppCurrencyProductExist(productId)) {
        updateCurrencyAfterPurchase(productId);
        // The closing 0 marks a sale whose validation has not been reported. With it the store's
        // receipt is not fetched here, but left for the report sent by inAppPurchaseValidated().
        logTransactionAnalytics(productId, price, code, m_model->getInAppCurrencyValue(productId),
                                m_model->getInAppCurrencyType(productId), "", "InAppConsumables", false, 0);
    }
    // The report reads the current offer's trigger, times and impression source from the model, so
    // it is sent before the controller hears through onSpecialOfferPurchased() that the offer is
    // bought.
    if (auto offer = m_model->getInAppSpecialOffer(productId)) {
        m_viewController->getPurchasedSpecialOffer(productId);
        logSpecialOfferTransactionAnalytics(price, code, *offer, "", "SpecialOffer", 0);
        m_viewController->onSpecialOfferPurchased(productId);
    }
}

// The result goes out as "revenueValidated": 1 for valid, 2 for invalid, beside the 0 of the
// report made at completion. Being above zero, both also let the receipt be read.
void NuzzlepodInAppHelper::inAppPurchaseValid() { inAppPurchaseValidated(1); }
void NuzzlepodInAppHelper::inAppPurchaseInvalid() { inAppPurchaseValidated(2); }

// Validation only reports. The goods were handled in creditSoldPurchase(), so an invalid result
// takes nothing back here.
void NuzzlepodInAppHelper::inAppPurchaseValidated(int result) {
    qxLog(kLogTrace, "QX", "NuzzlepodInAppHelper::inAppPurchaseValidated");
    // A validation can arrive when this helper has started no purchase. The placeholder keeps the
    // product fields of the report from being empty, and stays in the member until the next
    // purchase().
    if (m_lastProductId.empty()) m_lastProductId = "NULL";
    // Looked up once and used as a guard: the value and currency type are asked of the model only
    // for a currency pack. Other products are reported with 0, no currency and the type
    // "InAppNonConsumables".
    const bool pack = m_model->isInAppCurrencyProductExist(m_lastProductId);
    int price = 0;
    std::string code;
    getPriceAndCurrencyCodeOfProduct(m_lastProductId, price, code);
    logTransactionAnalytics(m_lastProductId, price, code,
                            pack ? m_model->getInAppCurrencyValue(m_lastProductId) : 0,
                            pack ? m_model->getInAppCurrencyType(m_lastProductId) : std::string(), "",
                            pack ? "InAppConsumables" : "InAppNonConsumables", false, result);
    qxLog(kLogTrace, "QX", "NuzzlepodInAppHelper::inAppPurchaseValidated END");
}

// Into the model itself, then shown: a screen that keeps no currency of its own (a tutorial)
// would drop the pack.
void NuzzlepodInAppHelper::updateCurrencyAfterPurchase(const std::string& productId) {
    // The currency type is needed twice, to raise the right balance and then to refresh that same
    // currency on screen. The refresh comes second so that it follows the new balance.
    const std::string currency = m_model->getInAppCurrencyType(productId);
    m_model->increaseCurrency(m_model->getInAppCurrencyValue(productId), currency);
    m_viewController->updateCurrency(currency);
}

void NuzzlepodInAppHelper::getPriceAndCurrencyCodeOfProduct(const std::string& productId, int& price,
                                                            std::string& code) {
    // The store is asked by full product id, while the model's lookups elsewhere in this class
    // take the short one. Mixing the two would miss the product.
    const std::string fullId = getFullProductId(productId);
    // Rounding matters because a decimal price is rarely exact in binary: 4.35 * 100.0 gives
    // 434.99999999999994, which a plain cast would cut to 434, while lround gives 435.
    price =
        static_cast<int>(std::lround(KZS::InAppPurchaseService::instance()->getProductPrice(fullId) * 100.0));
    code = KZS::InAppPurchaseService::instance()->getProductCurrencyCode(fullId);
}

// Sends the sale twice: once under a common event name with the product as a field, and once with
// the product in the event name itself. For a product "coins1" the second is
// "In_App_Purchase_Completed_coins1", and it carries no Product_ID.
void NuzzlepodInAppHelper::logPurchaseAnalytics(const std::string& productId, const std::string& buttonId,
                                                const std::string& location) {
    const std::string level = std::to_string(m_model->getCurrentLevel());
    HelperPosts::post(gc::Notifications::LogAnalyticsEvent, {{"eventName", "In_App_Purchase_Completed"},
                                                             {"Location_Name", location},
                                                             {"Button_ID", buttonId},
                                                             {"Level_Number", level},
                                                             {"Product_ID", productId}});
    HelperPosts::post(gc::Notifications::LogAnalyticsEvent,
                      {{"eventName", "In_App_Purchase_Completed_" + productId},
                       {"Location_Name", location},
                       {"Button_ID", buttonId},
                       {"Level_Number", level}});
}

// The meaning of amount depends on transactionType. For "Exchange" it is virtual currency spent;
// for the real-money types the callers pass hundredths of the store currency, so 4.99 arrives as
// 499.
void NuzzlepodInAppHelper::logTransactionAnalytics(const std::string& productId, int amount,
                                                   const std::string& currency, int receivedAmount,
                                                   const std::string& receivedCurrency, const std::string&,
                                                   const std::string& transactionType, bool incentivized,
                                                   int validated) {
    // Leaving here also means the receipt is not fetched, since that happens further down in
    // addValidationKeys().
    if (!m_model->isDeltaDnaActive()) return;
    // An exchange involves no store, so it gets "NA" as its product id and no validation keys. Its
    // own id still travels as "transactionName".
    const bool exchange = transactionType == "Exchange";
    engine::Dictionary* payload =
        HelperPosts::dictionary({{"eventName", "transaction"},
                                 {"incentivizedAd", incentivized ? "true" : "false"},
                                 {"transactionTypeInternal", transactionType},
                                 {"productID", exchange ? "NA" : productId},
                                 {"transactionName", productId},
                                 {"sceneName", m_viewController->getCurrentLocation()}});
    if (exchange) {
        payload->setString(currency, "spentVirtualCurrencyName");
        payload->setString(std::to_string(amount), "spentVirtualCurrencyAmount");
        payload->setString(receivedCurrency, "receivedVirtualCurrencyName");
        payload->setString(std::to_string(receivedAmount), "receivedVirtualCurrencyAmount");
    } else {
        addValidationKeys(payload, validated);
        payload->setString(currency, "realCurrencyType");
        payload->setString(std::to_string(amount), "realCurrencyAmount");
        // A consumable reports the currency it gave, a non-consumable reports itself as one item.
        // Another type would go out with the real-money fields alone.
        if (transactionType == "InAppConsumables") {
            payload->setString(receivedCurrency, "receivedVirtualCurrencyName");
            payload->setString(std::to_string(receivedAmount), "receivedVirtualCurrencyAmount");
        } else if (transactionType == "InAppNonConsumables") {
            payload->setString(productId, "itemName");
            payload->setString("InApp", "itemType");
            payload->setString("1", "itemAmount");
        }
    }
    HelperPosts::post(gc::Notifications::LogComplexAnalyticsEvent, payload);
}

// Builds one transaction with two nested lists, gifts and currencies. The transaction is named
// after the campaign and not the product: a trigger "LevelUp" gives "LevelUp Campaign".
void NuzzlepodInAppHelper::logSpecialOfferTransactionAnalytics(int price, const std::string& currencyCode,
                                                               const Offer& offer, const std::string&,
                                                               const std::string& transactionType,
                                                               int validated) {
    engine::Dictionary* payload =
        HelperPosts::dictionary({{"eventName", "transaction"},
                                 {"incentivizedAd", "false"},
                                 {"transactionTypeInternal", transactionType},
                                 {"productID", offer.getProductId()},
                                 {"transactionName", m_model->getCurrentSpecialOfferTrigger() + " Campaign"},
                                 {"sceneName", m_viewController->getCurrentLocation()},
                                 {"realCurrencyType", currencyCode},
                                 {"realCurrencyAmount", std::to_string(price)},
                                 {"campaignStartTime", m_model->getCurrentSpecialOfferStartTime()},
                                 {"campaignEndTime", m_model->getCurrentSpecialOfferEndTime()},
                                 {"impressionSource", m_model->getCurrentSpecialOfferImpressionSource()}});
    engine::Array* items = engine::Array::create();
    // The box test comes before the tool lookup, so a gift "gold" is always sent as "goldBox" of
    // type "CampaignBox". A gift that is neither a box nor a known tool keeps the type "N/A".
    for (const auto& [item, amount] : offer.getGifts()) {
        std::string type = "N/A";
        if (isCampaignBox(item)) {
            type = "CampaignBox";
        } else if (m_model->doesToolExists(item)) {
            type = m_model->getToolCategory(item);
        }
        items->addObject(HelperPosts::dictionary({{"itemName", isCampaignBox(item) ? item + "Box" : item},
                                                  {"itemAmount", std::to_string(amount)},
                                                  {"itemType", type}}));
    }
    engine::Array* currencies = engine::Array::create();
    for (const auto& [currency, amount] : offer.getCurrencies()) {
        currencies->addObject(
            HelperPosts::dictionary({{"receivedVirtualCurrencyName", currency},
                                     {"receivedVirtualCurrencyAmount", std::to_string(amount)}}));
    }
    // Both lists are attached even when empty.
    payload->setObject(items, "payloadItemsKey");
    payload->setObject(currencies, "payloadCurrenciesKey");
    addValidationKeys(payload, validated);
    HelperPosts::post(gc::Notifications::LogComplexSpecialOfferAnalyticsEvent, payload);
}

// The server name is always filled in. Receipt and signature are cleared first, so each early
// return leaves them empty and not holding the caller's old text.
void NuzzlepodInAppHelper::getTransactionValidationParams(std::string& server, std::string& receipt,
                                                          std::string& signature, int validated) {
    server = KZS::ConfigurationService::instance()->getString("store");
    // Upper case lets a configured "google" match the comparison below. The lambda takes unsigned
    // char because std::toupper is undefined for negative values, which a plain char may hold.
    std::transform(server.begin(), server.end(), server.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    if (server.empty()) server = "APPLE";
    receipt.clear();
    signature.clear();
    // Stops before the receipt is requested, so the report made at completion, with 0, does not
    // take it ahead of the validation report.
    if (validated <= 0) return;
    if (server == "APPLE") {
        receipt = "N/A";
    } else if (server == "GOOGLE") {
        std::vector<std::string> parts;
        HelperUtils::convertStringToList(KZS::InAppPurchaseService::instance()->getPurchaseReceiptAndClear(),
                                         parts, '$');
        // Exactly one '$' between two parts is expected: "data$sig" gives "data" and "sig". With
        // any other number of parts both outputs stay empty.
        if (parts.size() != 2) return;
        receipt = escapedForJson(parts[0]);
        signature = parts[1];
    }
}

std::string NuzzlepodInAppHelper::getSceneName() { return m_viewController->getCurrentLocation(); }

int NuzzlepodInAppHelper::getCurrencyBalance(const std::string& currency) {
    return m_model->getCurrencyAmount(currency);
}

// Answers for currency packs only; a product that is just a special offer gets false.
bool NuzzlepodInAppHelper::isReadyForSale(const std::string& productId) {
    return m_model->isInAppCurrencyProductExist(productId);
}

// A balance equal to the amount is enough: 100 held against 100 asked is ready. The amount is the
// caller's and is not compared with the exchange's own price until purchase().
bool NuzzlepodInAppHelper::isReadyForSale(const std::string& exchangeId, int amount,
                                          const std::string& currency) {
    return m_model->isCurrencyExchangeProductExist(exchangeId) &&
           m_model->getCurrencyAmount(currency) >= amount;
}

// Number and currency are joined without a space or decimal point. A pack at 4.99 USD reads
// "499USD", an exchange costing 50 Gems reads "50Gems", and an unknown id gives an empty string.
std::string NuzzlepodInAppHelper::getPriceString(const std::string& productId) {
    if (m_model->isInAppCurrencyProductExist(productId)) {
        int price = 0;
        std::string code;
        getPriceAndCurrencyCodeOfProduct(productId, price, code);
        return std::to_string(price) + code;
    }
    if (m_model->isCurrencyExchangeProductExist(productId)) {
        return std::to_string(m_model->getCurrencyExchangeFromValue(productId)) +
               m_model->getCurrencyExchangeFromType(productId);
    }
    return {};
}

// The ledger keeps the purchase under way beyond this helper's screen and process.
void NuzzlepodInAppHelper::purchase(const std::string& productId) {
    // The two ids part ways later: m_productId is cleared by the store's answer, while
    // m_lastProductId remains for the validation that may follow it.
    m_productId = m_lastProductId = productId;
    // The ledger is told before the store is called, so that it already knows the purchase however
    // quickly the answer comes.
    InAppPurchaseLedger::started(productId);
    KZS::InAppPurchaseService::instance()->purchase(getFullProductId(productId));
}

// The caller states the currency and amount it believes the exchange costs, and both are checked
// against the model before payment. An unknown id returns at once, as there is no price to compare
// with.
void NuzzlepodInAppHelper::purchase(const std::string& exchangeId, int amount, const std::string& currency) {
    if (!m_model->isCurrencyExchangeProductExist(exchangeId)) {
        qxLog(kLogTrace, "QX", "NuzzlepodInAppHelper::Purchase Campaign: unknown exchange %s ",
              exchangeId.c_str());
        return;
    }
    // A flag and not an early return, so that a request wrong in both currency and amount logs
    // both mismatches.
    bool matches = true;
    if (currency != m_model->getCurrencyExchangeFromType(exchangeId)) {
        qxLog(kLogTrace, "QX", "NuzzlepodInAppHelper::Purchase Campaign: fromCurrencyType != currencyId %s ",
              exchangeId.c_str());
        matches = false;
    }
    if (amount != m_model->getCurrencyExchangeFromValue(exchangeId)) {
        qxLog(kLogTrace, "QX", "NuzzlepodInAppHelper::Purchase Campaign: fromCurrency != amount %s ",
              exchangeId.c_str());
        matches = false;
    }
    // Only the exchange's own price buys it.
    if (matches) payExchange(exchangeId);
}
