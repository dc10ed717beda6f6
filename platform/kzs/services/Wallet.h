#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace KZS {

// The framework's record of bought products: each credited purchase, in order.
class Wallet {
public:
    static Wallet* instance();

    // Credits the product once.
    void newPurchase(const std::string& productId);
    std::vector<std::string> purchases() const;
    void clear();

private:
    Wallet() = default;

    mutable std::mutex m_mutex;
    std::vector<std::string> m_purchases;
};

}  // namespace KZS
