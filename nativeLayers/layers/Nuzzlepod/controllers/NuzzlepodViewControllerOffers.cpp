/*
 * Runs the special-offer timer and passes presses, dialog events and purchases on to
 * m_specialOfferHelper. Scheduling first waits a second, then posts the offer notification once
 * and starts a tick that updates the helper every second until it is unscheduled. The helper's
 * test mode silences the normal press and close handling, while specialOfferTestHook works only in
 * that mode.
 */
#include "code/pebblimoor/GameCharacterInterface.h"
#include "code/pebblimoor/offers/Offer.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzs/UserDataService.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"

namespace {

const float kOfferTickDelay = 1.0f;
const float kOfferTickPeriod = 1.0f;
const int kOfferSelectorLevel = 4;

}  // namespace

// Special offers

void NuzzlepodViewController::scheduleSpecialOfferTick() {
    scheduleOnce(&NuzzlepodViewController::delayedScheduleSpecialOfferTick, kOfferTickDelay);
}

void NuzzlepodViewController::delayedScheduleSpecialOfferTick(float) {
    // Posted before the repeating tick is registered, so the notification goes out once per start
    // and not with each tick.
    m_specialOfferHelper.postOfferNotification(0);
    engine::Director::getInstance()->getScheduler()->schedule(
        &NuzzlepodViewController::specialOfferTick, this, kOfferTickPeriod, engine::kRepeatForever, 0, false);
}

void NuzzlepodViewController::specialOfferTick(float) { m_specialOfferHelper.update(0); }

void NuzzlepodViewController::unscheduleSpecialOfferTick() {
    // Target and selector must match those given to schedule, or the tick is not found.
    engine::Director::getInstance()->getScheduler()->unschedule(&NuzzlepodViewController::specialOfferTick,
                                                                this);
}

void NuzzlepodViewController::specialOfferPressed(engine::Node*) {
    if (m_specialOfferHelper.isTestMode()) return;
    // The offer's id doubles as the name of the notification that is posted, so an empty id means
    // there is nothing to open.
    const std::string id = m_model.getCurrentOfferNotificationId();
    if (id.empty()) return;
    notify(id);
    m_specialOfferHelper.logComplexSpecialOfferImpressionAnalytics();
}

void NuzzlepodViewController::closeSpecialOfferDialogPressed(engine::Node*) {
    if (!m_specialOfferHelper.isTestMode())
        m_specialOfferHelper.logComplexSpecialOfferClickAnalytics("X button");
}

void NuzzlepodViewController::buySpecialOfferDialogPressed(const KZS::NotificationData&) {
    m_specialOfferHelper.logComplexSpecialOfferClickAnalytics("Get Now");
}

void NuzzlepodViewController::specialOfferDialogLayerUnloaded(engine::Node*) {
    KZS::UserDataService* userData = KZS::UserDataService::instance();
    // The key is built from the current offer's id, so the mark is kept separately for each offer.
    // It is saved at once to outlast the session.
    userData->put(m_model.getCurrentOfferNotificationId() + "_FIRST_TIME", "no");
    userData->save();
}

void NuzzlepodViewController::onSpecialOfferPurchased(const std::string& productId) {
    m_specialOfferHelper.onPurchaseCompleted(productId);
}

// The id of the offer sold under the product, empty when the product is no offer.
std::string NuzzlepodViewController::getPurchasedSpecialOffer(const std::string& productId) {
    const boost::shared_ptr<Offer> offer = m_specialOfferHelper.getPurchasedSpecialOffer(productId);
    return offer ? offer->getId() : std::string();
}

bool NuzzlepodViewController::canGrantSpecialOffers() { return true; }

void NuzzlepodViewController::specialOfferTestHook(bool showSelector) {
    // Level 4 is still too low; the hook starts to work at level 5.
    if (!m_specialOfferHelper.isTestMode() || m_model.getCurrentLevel() <= kOfferSelectorLevel) return;
    notify(showSelector ? "SpecialOffersSelectorDialog" : "SpecialOffersSelectorButton");
}
