#pragma once

#include <boost/shared_ptr.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "code/pebblimoor/offers/BasicTrigger.h"
#include "code/pebblimoor/offers/Offer.h"

class GameCharacterCallbacks;
namespace qxzorb {
class QXDictionary;
}

// Time-limited store bundles behind the pet scene's offer button: the triggers that open an
// offer window (a level-up, a weekday, a calendar date), the offers of each offer type, which
// trigger and offer are active, and which offers were given already so each type's offers
// come in turn. The active offer and the history are kept in cloud user data.
class SpecialOfferManager {
public:
    explicit SpecialOfferManager(GameCharacterCallbacks& callbacks);
    virtual ~SpecialOfferManager() = default;

    bool build(qxzorb::QXDictionary* section);
    bool readConfiguration(qxzorb::QXDictionary* section);
    bool readTriggersFromDictionary(qxzorb::QXDictionary* section);
    bool readOffersFromDictionary(qxzorb::QXDictionary* section);

    // Whether the button shows; may activate the candidate trigger with its next offer.
    bool shouldShowOfferButton(bool levelUp);
    bool shouldShowOfferDialog() const;
    void specialOfferFirstTimeShown();
    bool isAlreadyPurchased() const;
    void purchaseCurrentOffer();
    bool isThereAlreadyActiveOffer() const;
    bool isLevelMatchingRequirements() const;
    // Whether the active offer's trigger is open at a priority as high as this one or higher.
    bool isThereMorePriorityOffer(int priority) const;

    std::string getCandidateTrigger(bool levelUp) const;
    std::string getCandidateOffer(const std::string& trigger);
    std::string getOfferAfterRules(const std::string& offerType);

    void activateTrigger(const std::string& trigger);
    void activateOffer(const std::string& offer);
    void activateTriggerAndOffer(const std::string& trigger, const std::string& offer);
    void forceTriggerAndOffer(const std::string& trigger, const std::string& offer);
    void clearTrigger();
    void clearOffer();
    void clearTriggerAndOffer();
    void addOfferToHistory(const std::string& trigger, const std::string& offer);

    std::string getActiveTrigger() const;
    std::string getActiveOffer() const;
    boost::shared_ptr<Offer> getCurrentOffer() const;
    std::string getCurrentOfferNotificationId() const;
    int getCurrentOfferRemainingSeconds() const;
    void finishCurrentOffer();
    bool finishCurrentOfferIfExpired();
    boost::shared_ptr<Offer> getInAppSpecialOffer(const std::string& productId) const;
    std::string getCurrentSpecialOfferTrigger() const;
    // The active window's start and end as "2016-03-05 18:00:00.000"; "N/A" without one.
    std::string getCurrentSpecialOfferStartTime() const;
    std::string getCurrentSpecialOfferEndTime() const;
    // "OfferTimer" when the offer dialog was closed by the player, else "Uncontrolled".
    std::string getCurrentSpecialOfferImpressionSource() const;

private:
    using Offers = std::vector<boost::shared_ptr<Offer>>;

    static std::shared_ptr<BasicTrigger> createTrigger(const std::string& name);
    std::shared_ptr<BasicTrigger> findTrigger(const std::string& name) const;
    std::shared_ptr<BasicTrigger> activeTrigger() const;
    const Offers& offersOf(const std::string& offerType) const;
    std::vector<std::string> historyOf(const std::string& offerType) const;
    std::string firstTimeKey() const;

    bool m_built;
    int m_minLevel;
    int m_maxLevel;
    std::map<std::string, Offers> m_offers;
    std::map<std::string, std::shared_ptr<BasicTrigger>> m_triggers;
    GameCharacterCallbacks& m_callbacks;
};
