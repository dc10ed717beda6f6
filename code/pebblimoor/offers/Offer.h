#pragma once

#include <map>
#include <string>

namespace qxzorb {
class QXDictionary;
}

// One special offer: the store product it is sold as, and the currencies and gift boxes the
// player receives for it.
class Offer {
public:
    virtual ~Offer() = default;

    virtual bool build(qxzorb::QXDictionary* offer, const std::string& id);
    bool readCurrenciesFromDictionary(qxzorb::QXDictionary* currencies);
    bool readGiftsFromDictionary(qxzorb::QXDictionary* gifts);

    std::string getId() const;
    std::string getProductId() const;
    std::string getNotificationId() const;
    // Gift-box name to count, currency name to amount.
    const std::map<std::string, int>& getGifts() const;
    const std::map<std::string, int>& getCurrencies() const;

private:
    std::string m_id;
    std::string m_productId;
    std::string m_notificationId;
    std::map<std::string, int> m_gifts;
    std::map<std::string, int> m_currencies;
};
