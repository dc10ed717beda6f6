/*
 * Chooses the special offer to show and keeps its state in the cloud adapter's store: the trigger
 * name, offer id, start time and the shown and purchased flags are read from there on each query.
 * build must succeed before shouldShowOfferButton can return true. That call does the choosing: it
 * finds a candidate trigger, weighs it against the active one, takes the next offer of the
 * trigger's type and stores both. The getters then look the stored names up in the configuration,
 * and finishCurrentOfferIfExpired clears the state once the window is over.
 */
#include "code/pebblimoor/offers/SpecialOfferManager.h"

#include <algorithm>

#include "app/utils/cUtilities.h"
#include "code/pebblimoor/ConfigurationSection.h"
#include "code/pebblimoor/GameCharacterCallbacks.h"
#include "code/pebblimoor/offers/CustomTrigger.h"
#include "code/pebblimoor/offers/LevelUpTrigger.h"
#include "code/pebblimoor/offers/TimeConvertor.h"
#include "code/pebblimoor/offers/WeekendTrigger.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/UserDataService.h"
#include "kzs/diagnostics/Alert.h"
#include "nodes/HelperUtils.h"
#include "qxzorb/QXDictionary.h"

using ConfigurationSection::kRequiredKey;

namespace {
const char* const kLevelUp = "levelup";
const char* const kTriggeredByKey = "User_TriggeredBy";
// LevelUpTrigger reads its start from the same key by its own literal, so the two strings must
// stay equal.
const char* const kStartHourKey = "User_StartHour";
const char* const kOfferTypeKey = "User_OfferType";
const char* const kShownKey = "User_Offers_shown";
const char* const kPurchasedKey = "User_Offers_purchased";
// The offer type is appended to form one history key per type; a type named "_shown" or
// "_purchased" would collide with the flags above.
const char* const kHistoryPrefix = "User_Offers";
const char* const kYes = "Yes";
const char* const kNo = "No";
const char* const kNotAvailable = "N/A";

std::string stored(const std::string& key) { return KZS::UserDataCloudAdapter::instance()->get(key); }
void store(const std::string& key, const std::string& value, bool flag) {
    KZS::UserDataCloudAdapter::instance()->put(key, value, flag);
}
bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}
}  // namespace

SpecialOfferManager::SpecialOfferManager(GameCharacterCallbacks& callbacks)
    : m_built(false), m_minLevel(4), m_maxLevel(100), m_callbacks(callbacks) {}

bool SpecialOfferManager::build(qxzorb::QXDictionary* section) {
    // A failed build leaves m_built false, which keeps the button hidden even though the entries
    // that could be read stay in the maps.
    m_built = readConfiguration(section);
    return m_built;
}

// Missing level bounds are alerted but keep their defaults and do not fail the build.
bool SpecialOfferManager::readConfiguration(qxzorb::QXDictionary* section) {
    // Emptied first so that a second build does not mix old and new entries.
    m_triggers.clear();
    m_offers.clear();
    bool ok = readTriggersFromDictionary(section);
    ok &= readOffersFromDictionary(section);
    QXDictUtils::readIntFromDictionary(section, "SpecialOffers", "MinLevel", kRequiredKey, m_minLevel);
    QXDictUtils::readIntFromDictionary(section, "SpecialOffers", "MaxLevel", kRequiredKey, m_maxLevel);
    return ok;
}

// A trigger that fails its build is not kept, so no window is worked out from bad values.
bool SpecialOfferManager::readTriggersFromDictionary(qxzorb::QXDictionary* section) {
    qxzorb::QXObject* triggers = section->objectForKey("TriggeredBy");
    if (!triggers) {
        KZS::qx_assert(__FILE__, __LINE__, "Obj");
        // A missing section is asserted but not counted as a failure; there are then simply no
        // triggers.
        return true;
    }
    auto* triggerDicts = dynamic_cast<qxzorb::QXDictionary*>(triggers);
    if (!triggerDicts) return true;
    bool ok = true;
    for (const std::string& name : triggerDicts->keys()) {
        auto* triggerDict = dynamic_cast<qxzorb::QXDictionary*>(triggerDicts->objectForKey(name));
        if (!triggerDict) {
            KZS::qx_assert(__FILE__, __LINE__, "triggerDict");
            continue;
        }
        std::shared_ptr<BasicTrigger> trigger = createTrigger(name);
        // A name that createTrigger does not know is skipped without failing the build.
        if (!trigger) continue;
        const bool built = trigger->build(triggerDict);
        if (built) m_triggers[name] = trigger;
        ok &= built;
    }
    return ok;
}

std::shared_ptr<BasicTrigger> SpecialOfferManager::createTrigger(const std::string& name) {
    if (name == kLevelUp) return std::make_shared<LevelUpTrigger>();
    if (name == "weekend") return std::make_shared<WeekendTrigger>();
    if (name == "custom") return std::make_shared<CustomTrigger>();
    return nullptr;
}

bool SpecialOfferManager::readOffersFromDictionary(qxzorb::QXDictionary* section) {
    qxzorb::QXObject* offers = section->objectForKey("Offers");
    if (!offers) {
        KZS::qx_assert(__FILE__, __LINE__, "Obj");
        return true;
    }
    auto* offerTypes = dynamic_cast<qxzorb::QXDictionary*>(offers);
    if (!offerTypes) return true;
    bool ok = true;
    for (const std::string& offerType : offerTypes->keys()) {
        Offers& list = m_offers[offerType];
        auto* offersDict = dynamic_cast<qxzorb::QXDictionary*>(offerTypes->objectForKey(offerType));
        if (!offersDict) {
            KZS::qx_assert(__FILE__, __LINE__, "offersDict");
            continue;
        }
        // The order of the keys becomes the order in which getOfferAfterRules hands the offers
        // out.
        for (const std::string& id : offersDict->keys()) {
            qxzorb::QXDictionary* offerDict =
                ConfigurationSection::entry(offersDict, id, "SpecialOffers Configuration Error", "offer");
            if (!offerDict) {
                ok = false;
                continue;
            }
            boost::shared_ptr<Offer> offer(new Offer());
            // Unlike a trigger, an offer that fails its build is still added to the list, but it
            // makes the whole build fail.
            ok &= offer->build(offerDict, id);
            list.push_back(offer);
        }
    }
    return ok;
}

// More than a query: when a new offer wins, it is activated here, which overwrites the stored
// trigger, offer and flags and adds to the history.
bool SpecialOfferManager::shouldShowOfferButton(bool levelUp) {
    if (!m_built || !isLevelMatchingRequirements()) return false;
    const std::string candidate = getCandidateTrigger(levelUp);
    // With no window to open, the button stays only for an active offer that has not been bought.
    if (candidate.empty()) return isThereAlreadyActiveOffer() && !isAlreadyPurchased();
    // The lookup cannot give null, because getCandidateTrigger returns only names found in
    // m_triggers or an empty string.
    const int priority = findTrigger(candidate)->getTriggerPriority();
    // An unbought active offer stays unless the candidate is strictly better: active priority 2
    // stays against 3 or 2 and gives way to 1.
    if (isThereMorePriorityOffer(priority) && !isAlreadyPurchased()) return true;
    // After a purchase nothing new is offered until the active window has run out, except on a
    // level-up, which may replace it at once.
    if (candidate != kLevelUp && isThereAlreadyActiveOffer() && isAlreadyPurchased() &&
        getCurrentOfferRemainingSeconds() > 0)
        return false;
    // Asked for only now, since this call may reset the offer history and must not run when the
    // active offer stays.
    const std::string offer = getCandidateOffer(candidate);
    if (offer.empty()) return false;
    activateTriggerAndOffer(candidate, offer);
    return true;
}

// True only for an explicit No, which clearOffer writes, so each activation lets the dialog show
// once until specialOfferFirstTimeShown.
bool SpecialOfferManager::shouldShowOfferDialog() const { return stored(kShownKey) == kNo; }

void SpecialOfferManager::specialOfferFirstTimeShown() { store(kShownKey, kYes, true); }

bool SpecialOfferManager::isAlreadyPurchased() const { return stored(kPurchasedKey) == kYes; }

void SpecialOfferManager::purchaseCurrentOffer() { store(kPurchasedKey, kYes, true); }

// Goes by the stored name alone, so it is also true when the window has closed or the trigger is
// no longer configured.
bool SpecialOfferManager::isThereAlreadyActiveOffer() const { return !getActiveTrigger().empty(); }

bool SpecialOfferManager::isLevelMatchingRequirements() const {
    const int level = m_callbacks.getCurrentLevel();
    return m_minLevel <= level && level <= m_maxLevel;
}

bool SpecialOfferManager::isThereMorePriorityOffer(int priority) const {
    auto trigger = activeTrigger();
    // A closed active trigger reports kClosedPriority, so it loses to a candidate with an open
    // window.
    return trigger && trigger->getTriggerPriority() <= priority;
}

// A level-up needs a configured "levelup" trigger; otherwise the open window of the highest
// priority, the first in name order on ties.
std::string SpecialOfferManager::getCandidateTrigger(bool levelUp) const {
    if (levelUp) return findTrigger(kLevelUp) ? kLevelUp : "";
    std::string candidate;
    int best = BasicTrigger::kClosedPriority;
    for (const auto& [name, trigger] : m_triggers) {
        // Without a stored start a level-up window begins one second ago and would look open all
        // the time, so it may be chosen only on an actual level-up.
        if (name == kLevelUp) continue;
        const int priority = trigger->getTriggerPriority();
        // A closed trigger reports 10000 and best starts there, so it is never picked; neither is
        // an open one configured with 10000 or more.
        if (priority < best) {
            best = priority;
            candidate = name;
        }
    }
    return candidate;
}

std::string SpecialOfferManager::getCandidateOffer(const std::string& trigger) {
    auto found = findTrigger(trigger);
    return found ? getOfferAfterRules(found->getOfferType()) : std::string();
}

// The first offer of the type not given yet; once all were given the history starts again.
std::string SpecialOfferManager::getOfferAfterRules(const std::string& offerType) {
    const std::vector<std::string> history = historyOf(offerType);
    const Offers& offers = offersOf(offerType);
    // With offers A and B and history "A" the result is B. With history "A,B" the sizes are equal,
    // so the history is emptied and A comes again.
    if (history.size() < offers.size()) {
        for (const auto& offer : offers)
            if (!contains(history, offer->getId())) return offer->getId();
    }
    // The returned offer is not recorded here; addOfferToHistory does that when it is activated.
    store(kHistoryPrefix + offerType, "", true);
    return offers.empty() ? std::string() : offers.front()->getId();
}

void SpecialOfferManager::activateTrigger(const std::string& trigger) {
    store(kTriggeredByKey, trigger, true);
    // Only the level-up window depends on the moment of activation, so only it stores a start; a
    // custom trigger computes its own from the calendar.
    if (trigger == kLevelUp)
        store(kStartHourKey, TimeConvertor::stringFromTime(LevelUpTrigger::startingNow()), true);
}

void SpecialOfferManager::activateOffer(const std::string& offer) { store(kOfferTypeKey, offer, true); }

void SpecialOfferManager::activateTriggerAndOffer(const std::string& trigger, const std::string& offer) {
    // Clearing has to come first: it resets the purchased and shown flags for the new offer and
    // would otherwise wipe the names and start time written below.
    clearTrigger();
    clearOffer();
    activateTrigger(trigger);
    activateOffer(offer);
    addOfferToHistory(trigger, offer);
}

void SpecialOfferManager::forceTriggerAndOffer(const std::string& trigger, const std::string& offer) {
    activateTriggerAndOffer(trigger, offer);
}

void SpecialOfferManager::clearTrigger() {
    store(kTriggeredByKey, "", true);
    store(kStartHourKey, "", true);
}

void SpecialOfferManager::clearOffer() {
    // The flags go back to No together with the offer id, so a purchase or a shown dialog does not
    // carry over to the next offer.
    store(kOfferTypeKey, "", false);
    store(kPurchasedKey, kNo, false);
    store(kShownKey, kNo, true);
}

void SpecialOfferManager::clearTriggerAndOffer() {
    clearTrigger();
    clearOffer();
}

void SpecialOfferManager::addOfferToHistory(const std::string& trigger, const std::string& offer) {
    auto found = findTrigger(trigger);
    if (!found) return;
    const std::string offerType = found->getOfferType();
    std::vector<std::string> history = historyOf(offerType);
    // Removing the old entry before appending keeps each id once, so that the history size can be
    // compared with the number of offers: "A,B" plus A becomes "B,A".
    history.erase(std::remove(history.begin(), history.end(), offer), history.end());
    history.push_back(offer);
    std::string joined;
    HelperUtils::convertListToString(history, joined, ',');
    store(kHistoryPrefix + offerType, joined, true);
}

std::string SpecialOfferManager::getActiveTrigger() const { return stored(kTriggeredByKey); }

std::string SpecialOfferManager::getActiveOffer() const { return stored(kOfferTypeKey); }

boost::shared_ptr<Offer> SpecialOfferManager::getCurrentOffer() const {
    auto trigger = activeTrigger();
    if (!trigger) return nullptr;
    const std::string id = getActiveOffer();
    // Searches only the offer type of the active trigger; null when the stored id is no longer
    // among those offers.
    for (const auto& offer : offersOf(trigger->getOfferType()))
        if (offer->getId() == id) return offer;
    return nullptr;
}

std::string SpecialOfferManager::getCurrentOfferNotificationId() const {
    auto offer = getCurrentOffer();
    return offer ? offer->getNotificationId() : std::string();
}

int SpecialOfferManager::getCurrentOfferRemainingSeconds() const {
    auto trigger = activeTrigger();
    return trigger ? trigger->getRemainingTimeInSeconds() : 0;
}

void SpecialOfferManager::finishCurrentOffer() {
    KZS::UserDataService* local = KZS::UserDataService::instance();
    // Must run before the clearing, because firstTimeKey finds the notification id through the
    // stored trigger and offer.
    local->remove(firstTimeKey());
    local->save();
    clearTrigger();
    clearOffer();
}

bool SpecialOfferManager::finishCurrentOfferIfExpired() {
    // Zero seconds also results when the stored trigger is not configured, so such leftover state
    // is cleared too.
    if (!isThereAlreadyActiveOffer() || getCurrentOfferRemainingSeconds() > 0) return false;
    finishCurrentOffer();
    return true;
}

boost::shared_ptr<Offer> SpecialOfferManager::getInAppSpecialOffer(const std::string& productId) const {
    // Works without an active offer, but finds only offers whose type some configured trigger
    // gives; the first match in trigger order is returned.
    for (const auto& [name, trigger] : m_triggers)
        for (const auto& offer : offersOf(trigger->getOfferType()))
            if (offer->getProductId() == productId) return offer;
    return nullptr;
}

std::string SpecialOfferManager::getCurrentSpecialOfferTrigger() const { return getActiveTrigger(); }

std::string SpecialOfferManager::getCurrentSpecialOfferStartTime() const {
    auto trigger = activeTrigger();
    return trigger ? TimeConvertor::JSONStringFromTime(trigger->getNextScheduledDate()) : kNotAvailable;
}

std::string SpecialOfferManager::getCurrentSpecialOfferEndTime() const {
    auto trigger = activeTrigger();
    return trigger ? TimeConvertor::JSONStringFromTime(trigger->getEndDate()) : kNotAvailable;
}

std::string SpecialOfferManager::getCurrentSpecialOfferImpressionSource() const {
    return std::string(KZS::UserDataService::instance()->get(firstTimeKey())) == "no" ? "OfferTimer"
                                                                                      : "Uncontrolled";
}

std::shared_ptr<BasicTrigger> SpecialOfferManager::findTrigger(const std::string& name) const {
    auto found = m_triggers.find(name);
    return found == m_triggers.end() ? nullptr : found->second;
}

// The trigger of the active offer; null without one or when it is not configured.
std::shared_ptr<BasicTrigger> SpecialOfferManager::activeTrigger() const {
    const std::string name = getActiveTrigger();
    return name.empty() ? nullptr : findTrigger(name);
}

const SpecialOfferManager::Offers& SpecialOfferManager::offersOf(const std::string& offerType) const {
    // A shared empty list lets callers loop over an unknown type without a check, and being static
    // it outlives the returned reference.
    static const Offers none;
    auto found = m_offers.find(offerType);
    return found == m_offers.end() ? none : found->second;
}

std::vector<std::string> SpecialOfferManager::historyOf(const std::string& offerType) const {
    std::vector<std::string> history;
    qxUtils::cUtilities::splitCommaDelimitedText(stored(kHistoryPrefix + offerType), history);
    return history;
}

std::string SpecialOfferManager::firstTimeKey() const {
    // Changes with the active offer; without one the key is just "_FIRST_TIME".
    return getCurrentOfferNotificationId() + "_FIRST_TIME";
}
