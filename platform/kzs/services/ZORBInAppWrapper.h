#pragma once

#include <string>

namespace KZS {

class IZORBInAppDelegate;

// The framework's store wrapper: the SDK's campaigns reach the game's store through its
// delegate. A campaign offers a store product, or an exchange of an amount of a currency;
// it asks the delegate whether the offer is for sale and, when it is, buys it.
class ZORBInAppWrapper {
public:
    ZORBInAppWrapper();
    ~ZORBInAppWrapper();
    ZORBInAppWrapper(const ZORBInAppWrapper&) = delete;
    ZORBInAppWrapper& operator=(const ZORBInAppWrapper&) = delete;

    void setDelegate(IZORBInAppDelegate* delegate) { m_delegate = delegate; }
    IZORBInAppDelegate* getDelegate() const { return m_delegate; }

    // The campaign's purchase; false when there is no delegate or the offer is not for sale.
    bool runCampaign(const std::string& productId);
    bool runCampaign(const std::string& exchangeId, int amount, const std::string& currency);

    // The wrapper made last of those alive with a delegate (the running scene's store),
    // or null.
    static ZORBInAppWrapper* newest();

private:
    IZORBInAppDelegate* m_delegate = nullptr;
};

}  // namespace KZS
