/*
 * Keeps purchased product ids in order of arrival, duplicates included, under one mutex;
 * purchases() returns a copy that later changes don't touch.
 */
#include "kzs/services/Wallet.h"

namespace KZS {

Wallet* Wallet::instance() {
    static Wallet wallet;
    return &wallet;
}

void Wallet::newPurchase(const std::string& productId) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_purchases.push_back(productId);
}

std::vector<std::string> Wallet::purchases() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_purchases;
}

void Wallet::clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_purchases.clear();
}

}  // namespace KZS
