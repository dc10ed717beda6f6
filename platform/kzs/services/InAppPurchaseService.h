#pragma once

#include <map>
#include <string>
#include <vector>

namespace KZS {

// The framework's store service: it counts what it was asked, keeps the purchases and
// restores requested, and answers prices, currency codes and receipts as set.
class InAppPurchaseService {
public:
    static InAppPurchaseService* instance();

    void initService();
    // Reads the store's parameters from the current configuration again.
    void updateParams();

    int initServiceCount() const { return m_initServiceCount; }
    int updateParamsCount() const { return m_updateParamsCount; }
    void reset();

    // Products are known by their full id.
    void purchase(const std::string& productId);
    void restore();
    // The store's price text with its currency ("$1.99"); false, buffer emptied, for an
    // unknown product.
    bool getProductPriceAndCurrencyString(const std::string& productId, std::string& buffer) const;
    // The price in the store's currency; 0 for an unknown product.
    float getProductPrice(const std::string& productId) const;
    // The store currency's code ("USD"); "" for an unknown product.
    std::string getProductCurrencyCode(const std::string& productId) const;
    // The receipt of the last purchase, "" once read.
    std::string getPurchaseReceiptAndClear();

    // What the store answers.
    void setProduct(const std::string& productId, float price, const std::string& currencyCode,
                    const std::string& priceText);
    void setPurchaseReceipt(const std::string& receipt);
    // What it was asked.
    const std::vector<std::string>& purchases() const { return m_purchases; }
    int restoreCount() const { return m_restoreCount; }

private:
    struct Product {
        float price = 0;
        std::string currencyCode;
        std::string priceText;
    };

    InAppPurchaseService() = default;

    int m_initServiceCount = 0;
    int m_updateParamsCount = 0;
    std::map<std::string, Product> m_products;
    std::string m_receipt;
    std::vector<std::string> m_purchases;
    int m_restoreCount = 0;
};

}  // namespace KZS
