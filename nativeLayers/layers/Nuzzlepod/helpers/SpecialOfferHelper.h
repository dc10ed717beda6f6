#pragma once

#include <boost/shared_ptr.hpp>
#include <string>

class GameCharacterInterface;
class GamesManager;
class NuzzlepodViewControllerInterface;
class Offer;
class SpecialOfferManager;

namespace KZS {
struct NotificationData;
}

// The pet scene's time-limited special offers: starts one when the model says it is due,
// shows its dialog once (never over a mini-game), ticks its countdown every second until it
// expires or is bought, credits a bought offer, lets a tester tool force one and reports the
// campaign analytics. The model's offer engine decides which offer runs and when.
class SpecialOfferHelper {
public:
    static const char* const kRemainingTimeLabel;

    SpecialOfferHelper(NuzzlepodViewControllerInterface& view, GameCharacterInterface& model,
                       GamesManager& games);
    SpecialOfferHelper(const SpecialOfferHelper&) = delete;
    SpecialOfferHelper& operator=(const SpecialOfferHelper&) = delete;

    bool isTestMode() const;
    void showSpecialOffer(bool check);
    void postOfferNotification(float dt);
    void update(float dt);
    static std::string getClearTimeLabel(int seconds);
    // Called once the store has validated the purchase of an offer's product.
    void onPurchaseCompleted(const std::string& productId);
    boost::shared_ptr<Offer> getPurchasedSpecialOffer(const std::string& productId);
    std::string getCurrentSpecialOfferTrigger();
    // Tester mode only.
    void forceSpecialOffer(const KZS::NotificationData& data);
    void postForcedOfferNotification(const std::string& id);
    void logComplexSpecialOfferImpressionAnalytics();
    void logComplexSpecialOfferClickAnalytics(const std::string& clickResult);
    void onLevelUp() {}
    void onBackToForeground() {}

    const std::string& getBoughtOfferName() const { return m_boughtOffer; }

private:
    void logCampaign(const char* eventName, const std::string& clickResult);

    std::string m_boughtOffer;
    bool m_testMode;
    SpecialOfferManager* m_offers;
    NuzzlepodViewControllerInterface& m_view;
    GameCharacterInterface& m_model;
    GamesManager& m_games;
};
