#pragma once

#include <string>
#include <vector>

// The purchases between the store button and their credit, kept in the local user data so
// that a result arriving while no store helper listens (another screen, no scene, a
// restart in between) is credited later, and exactly once. Engine thread only.
class InAppPurchaseLedger {
public:
    // The product the store was asked for: the store's next sale is this product.
    static void started(const std::string& productId);
    // The store ended the purchase under way without a sale.
    static void cancelled();
    // The store sold the purchase under way: it waits for its credit.
    static void sold();
    // The sold products not credited yet, each handed out once.
    static std::vector<std::string> takeSold();
    // A sold product taken out that this screen cannot credit: it waits for the next one.
    static void keepSold(const std::string& productId);
};
