/*
 * An in-memory store: purchase and restore requests are only logged and recorded, and price
 * queries are answered from products entered beforehand with setProduct. A purchase neither checks
 * that the product is known nor creates a receipt, which is set separately and handed out once.
 * All state sits in one shared instance and is used without a lock.
 */
#include "kzs/services/InAppPurchaseService.h"

#include "kzs/diagnostics/Log.h"

namespace KZS {

InAppPurchaseService* InAppPurchaseService::instance() {
    static InAppPurchaseService service;
    return &service;
}

void InAppPurchaseService::initService() { ++m_initServiceCount; }

void InAppPurchaseService::updateParams() { ++m_updateParamsCount; }

// Assigning a fresh object clears products, receipt, requests and counters together, while
// pointers from instance() stay valid.
void InAppPurchaseService::reset() { *this = InAppPurchaseService(); }

void InAppPurchaseService::purchase(const std::string& productId) {
    qxLog(kLogTrace, "KZS", "InAppPurchaseService::purchase %s", productId.c_str());
    m_purchases.push_back(productId);
}

void InAppPurchaseService::restore() {
    qxLog(kLogTrace, "KZS", "InAppPurchaseService::restore");
    ++m_restoreCount;
}

bool InAppPurchaseService::getProductPriceAndCurrencyString(const std::string& productId,
                                                            std::string& buffer) const {
    // find() leaves the map unchanged for an unknown id.
    auto product = m_products.find(productId);
    buffer = product == m_products.end() ? std::string() : product->second.priceText;
    return product != m_products.end();
}

float InAppPurchaseService::getProductPrice(const std::string& productId) const {
    auto product = m_products.find(productId);
    return product == m_products.end() ? 0 : product->second.price;
}

std::string InAppPurchaseService::getProductCurrencyCode(const std::string& productId) const {
    auto product = m_products.find(productId);
    return product == m_products.end() ? std::string() : product->second.currencyCode;
}

std::string InAppPurchaseService::getPurchaseReceiptAndClear() {
    std::string receipt;
    // Swapping with the empty local takes the receipt and empties the member in one step, so a
    // second call returns "".
    receipt.swap(m_receipt);
    return receipt;
}

void InAppPurchaseService::setProduct(const std::string& productId, float price,
                                      const std::string& currencyCode, const std::string& priceText) {
    m_products[productId] = Product{price, currencyCode, priceText};
}

void InAppPurchaseService::setPurchaseReceipt(const std::string& receipt) { m_receipt = receipt; }

}  // namespace KZS
