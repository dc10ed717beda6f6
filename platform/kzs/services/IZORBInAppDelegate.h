#pragma once

#include <string>

namespace KZS {

// What the framework's store wrapper asks of the game: where the player is, what they hold,
// what is for sale at what price, and to buy it.
class IZORBInAppDelegate {
public:
    virtual std::string getSceneName() = 0;
    virtual int getCurrencyBalance(const std::string& currency) = 0;
    virtual bool isReadyForSale(const std::string& productId) = 0;
    virtual bool isReadyForSale(const std::string& productId, int amount, const std::string& currency) = 0;
    virtual std::string getPriceString(const std::string& productId) = 0;
    virtual void purchase(const std::string& productId) = 0;
    virtual void purchase(const std::string& productId, int amount, const std::string& currency) = 0;

protected:
    virtual ~IZORBInAppDelegate() = default;
};

}  // namespace KZS
