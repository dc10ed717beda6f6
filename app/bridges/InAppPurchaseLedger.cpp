/*
 * Moves a product id through two entries of the user data: started() writes it as under way,
 * sold() moves it to the comma-separated sold list, and takeSold() empties that list for
 * crediting. Each change is saved at once, so it does not depend on a later save.
 */
#include "app/bridges/InAppPurchaseLedger.h"

#include "kzs/UserDataService.h"
#include "nodes/HelperUtils.h"

namespace {

const char* const kUnderWay = "inAppPurchaseUnderWay";
const char* const kSold = "inAppPurchasesSold";

KZS::UserDataService* userData() { return KZS::UserDataService::instance(); }

std::vector<std::string> soldProducts() {
    std::vector<std::string> products;
    const std::string text = userData()->get(kSold);
    // The text "a,b" gives two products, so an id must not contain a comma itself. An empty text
    // is not split and gives an empty list.
    if (!text.empty()) HelperUtils::convertStringToList(text, products, ',');
    return products;
}

void storeSold(const std::vector<std::string>& products) {
    std::string text;
    HelperUtils::convertListToString(products, text, ',');
    userData()->put(kSold, text);
}

}  // namespace

void InAppPurchaseLedger::started(const std::string& productId) {
    // There is one entry only, so a second start replaces the product noted before.
    userData()->put(kUnderWay, productId);
    userData()->save();
}

void InAppPurchaseLedger::cancelled() {
    if (std::string(userData()->get(kUnderWay)).empty()) return;
    userData()->remove(kUnderWay);
    userData()->save();
}

void InAppPurchaseLedger::sold() {
    const std::string productId = userData()->get(kUnderWay);
    // A sale reported twice adds one product: the first report removes the entry, and the second
    // finds it empty and stops here.
    if (productId.empty()) return;
    std::vector<std::string> products = soldProducts();
    products.push_back(productId);
    storeSold(products);
    userData()->remove(kUnderWay);
    // One save covers both the longer list and the removed entry.
    userData()->save();
}

std::vector<std::string> InAppPurchaseLedger::takeSold() {
    std::vector<std::string> products = soldProducts();
    if (products.empty()) return products;
    // Taken out before anything is credited: a credit is never given twice.
    userData()->remove(kSold);
    userData()->save();
    return products;
}

void InAppPurchaseLedger::keepSold(const std::string& productId) {
    std::vector<std::string> products = soldProducts();
    // Appended at the end, after any sale that arrived since the list was taken.
    products.push_back(productId);
    storeSold(products);
    userData()->save();
}
