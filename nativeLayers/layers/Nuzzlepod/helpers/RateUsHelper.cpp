/*
 * Decides when the rate-us dialog opens and carries out the player's answer. arm() latches the
 * play time and level conditions, and showRateUs() uses that latch up when it posts the dialog.
 * Opening the store or mailing stores the current app version as a mark that holds back further
 * dialogs; after an update the mark no longer matches, so the dialog can return.
 */
#include "nativeLayers/layers/Nuzzlepod/helpers/RateUsHelper.h"

#include "app/GlobalConstants.h"
#include "app/bridges/MailComposerViewController.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "kzs/NotificationCenter.h"
#include "kzs/UserDataService.h"
#include "kzs/services/AppLauncher.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperPosts.h"

namespace gc = GlobalConstants;

// One string serves both as the notification that opens the dialog and as the user data key of the
// version mark.
const char* const RateUsHelper::kDontShow = gc::TesterControls::ShowRateUs;

RateUsHelper::RateUsHelper(GameCharacterInterface& model) : m_model(model) {}

bool RateUsHelper::shouldArmRateUs() const {
    return m_model.rateUsPlayTimeDelayExpired() && m_model.gotRateUsRequiredLevel();
}

void RateUsHelper::arm() {
    // Only sets the flag: conditions that do not hold leave an earlier arming in place.
    if (shouldArmRateUs()) m_armed = true;
}

bool RateUsHelper::shouldShowRateUs() const { return m_armed && !dontShowRateUsMarked(); }

bool RateUsHelper::showRateUs() {
    if (!shouldShowRateUs()) return false;
    KZS::NotificationCenter::sharedNotificationCenter()->post(gc::TesterControls::ShowRateUs, nullptr);
    m_model.onShowRateUs();
    // One arming pays for one dialog; the next needs arm() or setArmed(true) again.
    m_armed = false;
    logShowRateUsAnalytics();
    return true;
}

void RateUsHelper::markDontShowRateUs() const {
    KZS::UserDataService::instance()->put(kDontShow, KZS::AppLauncher::getAppVersion());
    KZS::UserDataService::instance()->save();
}

bool RateUsHelper::dontShowRateUsMarked() const {
    const std::string version = KZS::AppLauncher::getAppVersion();
    return !version.empty() && KZS::UserDataService::instance()->get(kDontShow) == version;
}

const char* RateUsHelper::toStringDontShowRateUsValue() const {
    return dontShowRateUsMarked() ? "true" : "false";
}

void RateUsHelper::resetDontShowRateUs() const {
    KZS::UserDataService::instance()->put(kDontShow, "");
    KZS::UserDataService::instance()->save();
}

void RateUsHelper::openStoreApp() const {
    KZS::AppLauncher::openStoreApp();
    // Going to the store counts as the answer, whatever the player does there.
    markDontShowRateUs();
    logRateUsClickedAnalytics();
}

// The composer is handed the mail and done with before SendMail returns.
void RateUsHelper::sendMail() const {
    MailComposerViewController composer;
    if (composer.Init()) {
        composer.m_flag = false;
        composer.SetRect(0, 0, 100, 100);
        composer.m_subject = m_model.getRateUsEmailSubject();
        composer.m_recipient = m_model.getRateUsEmailRecipient();
    }
    composer.SendMail();
    // The mark is set without looking at what became of the mail.
    markDontShowRateUs();
}

void RateUsHelper::logShowRateUsAnalytics() const {
    HelperPosts::post(gc::Notifications::LogAnalyticsEvent, {{"eventName", "Rate_Us_Dialog_Opened"}});
    // Read once so that both events below go out under the same answer.
    const bool active = m_model.isDeltaDnaActive();
    HelperPosts::postComplex(active, {{"eventName", "rateGameImpression"}});
    HelperPosts::postComplex(active, {{"eventName", "dialogOpened"}, {"dialogName", "Rate Us"}});
}

void RateUsHelper::logRateUsClickedAnalytics() const {
    HelperPosts::postComplex(m_model.isDeltaDnaActive(), {{"eventName", "rateGame"}});
}

// The event carries the don't-show mark as it stands at this moment, so an answer that sets the
// mark must do so before its result is logged to be reported with it.
void RateUsHelper::logResult(const char* result) const {
    HelperPosts::postComplex(m_model.isDeltaDnaActive(),
                             {{"eventName", "newRateGame"},
                              {"rateGameResults", result},
                              {"rateGameDontShowAgain", toStringDontShowRateUsValue()}});
}

void RateUsHelper::rateUsRated() const { logResult("RateGame"); }

void RateUsHelper::rateUsClose() const { logResult("X_Button"); }

void RateUsHelper::rateUsLater() const { logResult("Maybe Later"); }
