/*
 * Takes a timed offer from its start to its expiry or purchase. showSpecialOffer() schedules the
 * scene's tick, update() publishes the countdown or ends the offer, and onPurchaseCompleted()
 * credits what was bought. The two are linked by m_boughtOffer: while it holds an id, update()
 * stops the offer instead of counting on. Layout objects can also force an offer by its ids.
 */
#include "nativeLayers/layers/Nuzzlepod/helpers/SpecialOfferHelper.h"

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "code/pebblimoor/offers/Offer.h"
#include "engine/base/Dictionary.h"
#include "kzs/NotificationCenter.h"
#include "kzs/services/ZORBConfigurationMgrWrapper.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewControllerInterface.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/GamesManager.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperPosts.h"

namespace gc = GlobalConstants;

namespace {

bool isGiftBox(const std::string& item) {
    return item == "gold" || item == "silver" || item == "pink" || item == "ivory";
}

// Pads to two digits, 5 giving "05"; meant for values that are not negative.
std::string twoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

const char* const SpecialOfferHelper::kRemainingTimeLabel = "OFFER ENDS IN:";

SpecialOfferHelper::SpecialOfferHelper(NuzzlepodViewControllerInterface& view, GameCharacterInterface& model,
                                       GamesManager& games)
    : m_testMode(KZS::ZORBConfigurationMgrWrapper::isSpecialOfferTestMode()),
      m_offers(model.getSpecialOfferManager()),
      m_view(view),
      m_model(model),
      m_games(games) {
    // An offer that ran out earlier is finished before the scene can show it.
    m_model.finishCurrentOfferIfExpired();
}

// Reads the setting afresh, while the methods below go by the value captured at construction.
bool SpecialOfferHelper::isTestMode() const {
    return KZS::ZORBConfigurationMgrWrapper::isSpecialOfferTestMode();
}

void SpecialOfferHelper::showSpecialOffer(bool check) {
    if (m_testMode) return;
    if (!m_model.shouldShowOfferButton(check)) return;
    // An id left from an earlier purchase would make the next update() end the new offer at once.
    m_boughtOffer.clear();
    m_view.scheduleSpecialOfferTick();
}

// An expired or already purchased offer stops everything. Otherwise the start is announced, and a
// running or upcoming mini-game holds back only the dialog.
void SpecialOfferHelper::postOfferNotification(float) {
    // In test mode the expiry check is not even called, so an expired offer is not finished here.
    if (!m_testMode && m_model.finishCurrentOfferIfExpired()) return;
    if (m_model.isAlreadyPurchased()) return;
    m_view.postNotification("SpecialOfferStart", nullptr);
    if (m_games.isMiniGameRunning() || m_games.willStartMiniGame()) return;
    if (!m_model.shouldShowOfferDialog()) return;
    m_view.postNotification(m_model.getCurrentOfferNotificationId(), nullptr);
    logComplexSpecialOfferImpressionAnalytics();
    // Reached only after the dialog was requested, so a start during a mini-game does not count as
    // the first showing.
    m_model.specialOfferFirstTimeShown();
}

void SpecialOfferHelper::update(float) {
    const int seconds = m_model.getCurrentOfferRemainingSeconds();
    // Goes on ticking with at least one second left and nothing bought; expiry and purchase both
    // fall through to the same shutdown.
    if (seconds >= 1 && !m_model.isAlreadyPurchased() && m_boughtOffer.empty()) {
        m_view.postNotification("SpecialOfferTick",
                                HelperPosts::dictionary({{"remainingTime", getClearTimeLabel(seconds)},
                                                         {"remainingTimeLabel", kRemainingTimeLabel}}));
        return;
    }
    m_view.unscheduleSpecialOfferTick();
    m_model.finishCurrentOffer();
    m_view.postNotification("SpecialOfferStop", nullptr);
}

// Hours are neither padded nor capped: 3725 seconds give "1:02:05" and 90000 give "25:00:00". Zero
// or less gives an empty label.
std::string SpecialOfferHelper::getClearTimeLabel(int seconds) {
    if (seconds <= 0) return {};
    return std::to_string(seconds / 3600) + ":" + twoDigits(seconds % 3600 / 60) + ":" +
           twoDigits(seconds % 60);
}

// The offer credited is the one sold under the product; the running offer is marked bought
// only when it is that same offer, so a purchase never ends a different one.
void SpecialOfferHelper::onPurchaseCompleted(const std::string& productId) {
    const boost::shared_ptr<Offer> offer = m_model.getInAppSpecialOffer(productId);
    if (!offer) return;
    // Set before the crediting and the stop notification, so an update() from here on ends the
    // countdown.
    m_boughtOffer = offer->getId();
    for (const auto& currency : offer->getCurrencies()) {
        // In each pair the first member names the currency and the second is the amount; the scene
        // is refreshed right after each credit.
        m_model.increaseCurrency(currency.second, currency.first);
        m_view.updateCurrency(currency.first);
    }
    m_view.postNotification("SpecialOfferStop", nullptr);
    for (const auto& item : offer->getGifts()) {
        // Gift boxes go through the scene, other gifts raise a tool's count, and a name that is
        // neither is skipped.
        if (isGiftBox(item.first))
            m_view.plimboGiftGivenBySpecialOffer(item.first, item.second);
        else if (m_model.doesToolExists(item.first))
            m_model.increaseToolCount(item.first, item.second);
    }
    const boost::shared_ptr<Offer> current = m_model.getCurrentOffer();
    if (current && current->getId() == offer->getId()) m_model.purchaseCurrentOffer();
    m_view.unscheduleSpecialOfferTick();
}

boost::shared_ptr<Offer> SpecialOfferHelper::getPurchasedSpecialOffer(const std::string& productId) {
    return m_model.getInAppSpecialOffer(productId);
}

std::string SpecialOfferHelper::getCurrentSpecialOfferTrigger() {
    return m_model.getCurrentSpecialOfferTrigger();
}

void SpecialOfferHelper::forceSpecialOffer(const KZS::NotificationData& data) {
    auto* tool = data.dictionary
                     ? dynamic_cast<CCBDynamicProperties*>(data.dictionary->objectForKey("toolObj"))
                     : nullptr;
    if (!tool || tool->getStringProperty("action") != "forceSpecialOffer") return;
    std::string offerId = tool->getStringProperty("offerId");
    std::string triggerId = tool->getStringProperty("triggerId");
    // Both ids are needed; with either one empty the current offer stays untouched.
    if (offerId.empty() || triggerId.empty()) return;
    m_model.forceTriggerAndOffer(triggerId, offerId);
    // The notification id is optional: without it the offer is still forced, but nothing is
    // posted.
    postForcedOfferNotification(tool->getStringProperty("offerNotificationId"));
}

void SpecialOfferHelper::postForcedOfferNotification(const std::string& id) {
    if (!id.empty()) m_view.postNotification(id, nullptr);
}

// Builds the payload shared by the impression and click events. offerType is added only while
// there is a current offer, and clickResults only when a result was given, so receivers must
// expect either field to be absent.
void SpecialOfferHelper::logCampaign(const char* eventName, const std::string& clickResult) {
    if (!m_model.isDeltaDnaActive()) return;
    engine::Dictionary* data =
        HelperPosts::dictionary({{"eventName", eventName},
                                 {"campaignType", m_model.getCurrentSpecialOfferTrigger()},
                                 {"impressionSource", m_model.getCurrentSpecialOfferImpressionSource()},
                                 {"campaignStartTime", m_model.getCurrentSpecialOfferStartTime()},
                                 {"campaignEndTime", m_model.getCurrentSpecialOfferEndTime()},
                                 {"sceneName", m_view.getCurrentLocation()}});
    if (const boost::shared_ptr<Offer> current = m_model.getCurrentOffer())
        data->setString(current->getId(), "offerType");
    if (!clickResult.empty()) data->setString(clickResult, "clickResults");
    HelperPosts::post(gc::Notifications::LogComplexAnalyticsEvent, data);
}

void SpecialOfferHelper::logComplexSpecialOfferImpressionAnalytics() {
    logCampaign("campaignImpression", "");
}

void SpecialOfferHelper::logComplexSpecialOfferClickAnalytics(const std::string& clickResult) {
    logCampaign("campaignClick", clickResult);
}
