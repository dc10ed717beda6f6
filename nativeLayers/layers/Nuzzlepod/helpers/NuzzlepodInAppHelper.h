#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kzs/services/IZORBInAppDelegate.h"

namespace engine {
class Array;
class Node;
}  // namespace engine
namespace KZS {
class ZORBInAppWrapper;
}
class GameCharacterInterface;
class KZLayer;
class KZSubLayer;
class NuzzlepodViewControllerInterface;
class Offer;

// The pet scene's store: opens the coins and gems store dialogs, writes prices and amounts
// on their buttons, handles the store buttons (buy, exchange, restore, switch store, go
// play), credits each completed purchase once (from the purchase ledger, whichever screen
// was up when it completed), and reports purchases, validations, exchanges and special-offer
// purchases to analytics. Engine thread only.
class NuzzlepodInAppHelper : public KZS::IZORBInAppDelegate {
public:
    NuzzlepodInAppHelper(NuzzlepodViewControllerInterface& viewController, GameCharacterInterface& model);
    ~NuzzlepodInAppHelper() override;
    NuzzlepodInAppHelper(const NuzzlepodInAppHelper&) = delete;
    NuzzlepodInAppHelper& operator=(const NuzzlepodInAppHelper&) = delete;

    void addObservers();
    void removeObservers();

    // Store dialogs and buttons.
    void launchInAppDialog(engine::Node* node);
    void launchInAppDialog(engine::Node* node, const std::string& kind);
    void handleInAppDialog(KZLayer* layer);
    void InAppButtonPressed(engine::Node* node, const std::string& location);
    void closeInAppDialog(KZSubLayer* subLayer, const std::string& dialogId);
    void restore(const std::string& location);
    void notify(const std::string& name);

    // Labels.
    void addPriceLabelsToInAppDialog(engine::Node* layer);
    void addPriceLabelToButton(engine::Node* button);
    void addExchangeLabelToButton(engine::Node* button);
    static void addLabelToButton(engine::Node* button, const std::string& first, const std::string& second);
    static void alignPriceLabelForInAppDialog(const std::vector<engine::Node*>& buttons);
    void updatecurrencyLabel(engine::Node* layer);

    // Purchase results.
    void inAppPurchaseCancelled();
    void inAppPurchaseFailed();
    void inAppPurchaseCompleted();
    void inAppPurchaseValid();
    void inAppPurchaseInvalid();
    void inAppPurchaseValidated(int result);

    static std::string getFullProductId(const std::string& productId);
    // The price in hundredths of the store currency, rounded, and the currency's code.
    static void getPriceAndCurrencyCodeOfProduct(const std::string& productId, int& price, std::string& code);
    void updateCurrencyAfterPurchase(const std::string& productId);

    // Analytics.
    void logPurchaseAnalytics(const std::string& productId, const std::string& buttonId,
                              const std::string& location);
    void logTransactionAnalytics(const std::string& productId, int amount, const std::string& currency,
                                 int receivedAmount, const std::string& receivedCurrency,
                                 const std::string& text, const std::string& transactionType,
                                 bool incentivized, int validated);
    void logSpecialOfferTransactionAnalytics(int price, const std::string& currencyCode, const Offer& offer,
                                             const std::string& text, const std::string& transactionType,
                                             int validated);
    static void getTransactionValidationParams(std::string& server, std::string& receipt,
                                               std::string& signature, int validated);

    // The store wrapper's questions.
    std::string getSceneName() override;
    int getCurrencyBalance(const std::string& currency) override;
    bool isReadyForSale(const std::string& productId) override;
    bool isReadyForSale(const std::string& exchangeId, int amount, const std::string& currency) override;
    std::string getPriceString(const std::string& productId) override;
    void purchase(const std::string& productId) override;
    void purchase(const std::string& exchangeId, int amount, const std::string& currency) override;

    KZS::ZORBInAppWrapper* getInAppWrapper() const { return m_inAppWrapper.get(); }
    const std::string& getPendingProductId() const { return m_productId; }

private:
    void observe(const std::string& name, void (NuzzlepodInAppHelper::*handler)());
    void exchange(engine::Node* node, KZSubLayer* subLayer, const std::string& dialogId);
    void creditSoldPurchase(const std::string& productId);
    bool payExchange(const std::string& exchangeId);

    // The purchase under way, from its button until the store's answer.
    std::string m_productId;
    // The last purchase started, reported with its validation.
    std::string m_lastProductId;
    std::string m_storeLocation;
    std::string m_storeEnteredSource;
    NuzzlepodViewControllerInterface* m_viewController;
    GameCharacterInterface* m_model;
    std::unique_ptr<KZS::ZORBInAppWrapper> m_inAppWrapper;
};
