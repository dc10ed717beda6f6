/*
 * Runs a campaign's offer through one wrapper's delegate and keeps a process-wide list of the
 * wrappers alive, in the order they were made. The constructor and destructor maintain that list
 * and newest() searches it. A campaign asks the delegate first, then traces the offer, then buys,
 * so a refused offer is neither traced nor bought.
 */
#include "kzs/services/ZORBInAppWrapper.h"

#include <algorithm>
#include <vector>

#include "kzs/diagnostics/Log.h"
#include "kzs/services/IZORBInAppDelegate.h"

namespace KZS {

namespace {
// Built on first use, so it exists even for a wrapper constructed during static initialization.
std::vector<ZORBInAppWrapper*>& wrappers() {
    static std::vector<ZORBInAppWrapper*> alive;
    return alive;
}

// What the SDK's campaign shows before it buys: where the player is, the price and the balance.
void traceOffer(IZORBInAppDelegate& delegate, const std::string& offer, const std::string& currency) {
    qxLog(kLogTrace, "KZS", "ZORBInAppWrapper campaign %s in %s: price %s, balance %d", offer.c_str(),
          delegate.getSceneName().c_str(), delegate.getPriceString(offer).c_str(),
          delegate.getCurrencyBalance(currency));
}
}  // namespace

ZORBInAppWrapper::ZORBInAppWrapper() { wrappers().push_back(this); }

ZORBInAppWrapper::~ZORBInAppWrapper() {
    wrappers().erase(std::remove(wrappers().begin(), wrappers().end(), this), wrappers().end());
}

bool ZORBInAppWrapper::runCampaign(const std::string& productId) {
    if (!m_delegate || !m_delegate->isReadyForSale(productId)) return false;
    traceOffer(*m_delegate, productId, "Coins");
    m_delegate->purchase(productId);
    return true;
}

bool ZORBInAppWrapper::runCampaign(const std::string& exchangeId, int amount, const std::string& currency) {
    if (!m_delegate || !m_delegate->isReadyForSale(exchangeId, amount, currency)) return false;
    traceOffer(*m_delegate, exchangeId, currency);
    m_delegate->purchase(exchangeId, amount, currency);
    return true;
}

ZORBInAppWrapper* ZORBInAppWrapper::newest() {
    const auto& alive = wrappers();
    // Searched from the back: with A made before B and only A holding a delegate, B is passed over
    // and A is returned.
    auto found = std::find_if(alive.rbegin(), alive.rend(),
                              [](const ZORBInAppWrapper* wrapper) { return wrapper->getDelegate(); });
    return found == alive.rend() ? nullptr : *found;
}

}  // namespace KZS
