/*
 * Answers the pet scene's announcement, rate-us, marketing, local-notification and promotion
 * events. Announcement state lives in two stores: the version whose news was seen sits in the
 * local user data, while the read mark of a single item goes through the cloud adapter.
 * updateAnnouncements compares the stored version with the running one to choose what to show,
 * markAnnouncementDone marks one item, and markAnnouncementsDone closes the round once the items
 * are read. Marketing popups follow a fixed order of prompts in which the first one shown ends the
 * call.
 */
#include "app/GlobalConstants.h"
#include "app/bridges/PopupsMgr.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/UserDataService.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/CloudHelper.h"

namespace gc = GlobalConstants;

namespace {

const char* const kAnnouncementSeen = "announcementSeen";
const char* const kFirstInstallPrefix = "fip-";
const char* const kAnnouncementId = "announcementId";
const char* const kPushNotificationPromotion = "PushNotification";
const float kRateUsDelay = 1.0f;

std::string announcementKey(const std::string& id) { return "Announcements." + id; }

// Yields an empty string for a null node, for one without dynamic properties and for one lacking
// the id; dynamic_cast turns the first two into null.
std::string announcementIdOf(engine::Node* node) {
    auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
    return properties && properties->hasProperty(kAnnouncementId)
               ? properties->getStringProperty(kAnnouncementId)
               : std::string();
}

// Tests for the property itself, not its value, so a node with an empty id still counts. Comparing
// announcementIdOf with an empty string would not tell the two cases apart.
bool hasAnnouncementId(engine::Node* node) {
    auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
    return properties && properties->hasProperty(kAnnouncementId);
}

}  // namespace

// Announcements: the news of an update, shown until every item of it was read.

bool NuzzlepodViewController::showAnnouncements() {
    // Besides answering, a call on an empty store can write to it. Installed at 1.2, the store
    // gets "fip-1.2" and the answer is false; after an update to 1.3 neither "1.3" nor "fip-1.3"
    // matches, so the answer is true until markAnnouncementsDone stores "1.3".
    const std::string version = appVersion();
    KZS::UserDataService* local = KZS::UserDataService::instance();
    const std::string seen = local->get(kAnnouncementSeen);
    // A first run has nothing to announce; outside debug mode it records the version the
    // game was installed at, so the next update shows its news.
    if (seen.empty()) {
        // In debug mode nothing is stored here, so the answer stays false until
        // markAnnouncementsDone writes a version.
        if (!isDebugMode()) {
            local->put(kAnnouncementSeen, kFirstInstallPrefix + version);
            local->save();
        }
        return false;
    }
    return seen != version && seen != kFirstInstallPrefix + version;
}

void NuzzlepodViewController::updateAnnouncements(float) {
    // Once markAnnouncementsDone has cleared m_announcementsShown, this returns early and does not
    // bring the hidden announcements back.
    if (!m_model.gotAnnouncmentRequiredLevel() || !m_announcementsShown) return;
    if (showAnnouncements()) {
        notify("Announcements.show");
        logAnnouncementsAppearedAnalytics();
    } else {
        notify("Announcements.showNoLabel");
    }
}

void NuzzlepodViewController::showAnnouncementsPressed(engine::Node*) {
    stopCurrentHelpAnimation();
    closeCategory();
    notify("Announcements.dialog");
}

void NuzzlepodViewController::announcementsLayerLoaded(engine::Node*) {
    markAnnouncementsDone();
    for (const std::string& room : m_locationsHelper.getLocations()) {
        if (isLocationLocked(room)) notify("Announcements." + room + "Locked");
    }
}

void NuzzlepodViewController::markAnnouncementDone(engine::Node* node) {
    // Without this check a node lacking an id would write the bare key "Announcements.".
    if (!hasAnnouncementId(node)) return;
    KZS::UserDataCloudAdapter* cloud = KZS::UserDataCloudAdapter::instance();
    cloud->put(announcementKey(announcementIdOf(node)), "true", true);
    cloud->save();
}

bool NuzzlepodViewController::isMovingToLocationByAnnoncement(engine::Node* node) {
    return hasAnnouncementId(node);
}

void NuzzlepodViewController::markAnnouncementsDone() {
    engine::Node* dialog = KZLayer::getChildByProperty(_dialogs, "name", "announcements");
    if (dialog) {
        // Starts true, so a dialog without items counts as read; with no dialog at all the version
        // is recorded straight away.
        bool allRead = true;
        engine::Array* items = KZLayer::getChildrenWithProperty(dialog, kAnnouncementId);
        for (engine::Ref* object : items->objects()) {
            auto* item = static_cast<engine::Node*>(object);
            const bool read =
                KZS::UserDataCloudAdapter::instance()->get(announcementKey(announcementIdOf(item))) == "true";
            if (read)
                notifySpecificNode(item, "Announcement.done", static_cast<engine::Dictionary*>(nullptr));
            // The loop goes on past an unread item, because later ones that were read still need
            // their done notification.
            allRead = allRead && read;
        }
        if (!allRead) return;
    }
    KZS::UserDataService* local = KZS::UserDataService::instance();
    local->put(kAnnouncementSeen, appVersion());
    local->save();
    notify("Announcements.hide");
    m_announcementsShown = false;
}

// Rate-us

void NuzzlepodViewController::rateUsShowSendMailPressed(engine::Node*) {
    notify("RateUsLessThan5Stars.dialog");
}

void NuzzlepodViewController::rateUs5StarsPressed(engine::Node*) {
    m_rateUsHelper.openStoreApp();
    m_rateUsHelper.rateUsRated();
}

void NuzzlepodViewController::rateUsSendMailPressed(engine::Node*) { m_rateUsHelper.sendMail(); }

void NuzzlepodViewController::dontShowRateUsAgainPressed(engine::Node*) {
    m_rateUsHelper.markDontShowRateUs();
}

void NuzzlepodViewController::showRateUsAgainPressed(engine::Node*) { m_rateUsHelper.resetDontShowRateUs(); }

void NuzzlepodViewController::onShowRateUs(const KZS::NotificationData&) { notify("RateUs.dialog"); }

void NuzzlepodViewController::onRatePressedClose(const KZS::NotificationData&) {
    m_rateUsHelper.rateUsClose();
}

void NuzzlepodViewController::onRatePressedLater(const KZS::NotificationData&) {
    m_rateUsHelper.rateUsLater();
}

void NuzzlepodViewController::armRateUs() { m_rateUsHelper.arm(); }

void NuzzlepodViewController::showRateUs(float) {
    // The tutorial is checked when the timer fires, a second after showMarketingPopup set it, not
    // when the prompt was chosen.
    if (isPlaygroundTutorialCompleted()) m_rateUsHelper.showRateUs();
}

// Marketing popups: at the scene's own places the rate-us and cloud prompts come first.

void NuzzlepodViewController::showMarketingPopup(int sceneIndex, int location) {
    // True for 2 and for values outside 1 to 5: locations 0, 2 and 6 try the prompts first, while
    // 1, 3, 4 and 5 go straight to the popup manager.
    const bool sceneFirst = location < 1 || location > 5 || location == 2;
    if (sceneFirst) {
        if (m_rateUsHelper.shouldShowRateUs()) {
            scheduleOnce(&NuzzlepodViewController::showRateUs, kRateUsDelay);
            return;
        }
        // Both cloud calls report whether they showed something; a false lets the next candidate
        // try, and the popup manager comes last.
        if (showCloudConnectDialog(CloudHelper::kHookLevel)) return;
        if (m_cloudHelper && m_cloudHelper->showUseDialog(CloudHelper::kHookLevel)) return;
    }
    qxServices::PopupsMgr::instance()->showPopup(sceneIndex, location);
}

// Taps on the game's local notifications: the notification names the room to open.

void NuzzlepodViewController::onLocalNotification(const KZS::NotificationData& data) {
    const std::string room = data.dictionary ? data.dictionary->valueForKey("extraParams") : std::string();
    if (!m_gamesManager.isMiniGameRunning()) {
        // The room comes from outside the game: one the edition does not have moves nowhere.
        if (isKnownRoom(room, "onLocalNotification")) {
            setLocationChangeSource("LocalNotificationMessage");
            moveToLocation(room, false, true, false);
        }
    }
    // Logged whether or not the move took place, so the event also covers taps during a mini-game
    // and unknown rooms, with the room name as received.
    postEvent(gc::Notifications::LogAnalyticsEvent,
              {{"eventName", "Opened_On_Local_Notification"}, {"Location_Name", room}});
}

// Promotions

void NuzzlepodViewController::promotionLayerUnloaded(engine::Node*) { onPromotion(); }

void NuzzlepodViewController::onPromotion() {
    // Other promotions leave no mark; this one stores "yes" under
    // "PushNotificationPromotionFinished".
    if (m_promotionName == kPushNotificationPromotion) {
        KZS::UserDataCloudAdapter* cloud = KZS::UserDataCloudAdapter::instance();
        cloud->put(std::string(kPushNotificationPromotion) + "PromotionFinished", "yes", true);
        cloud->save();
    }
}

void NuzzlepodViewController::setPromotionName(const std::string& name) { m_promotionName = name; }

const std::string& NuzzlepodViewController::getPromotionName() const { return m_promotionName; }

void NuzzlepodViewController::showPushNotificationDialog() {}

void NuzzlepodViewController::onPromotionFinished() {}

// Options

void NuzzlepodViewController::showOptionsPressed(engine::Node*) {
    if (m_cloudHelper) m_cloudHelper->notifyProfileOptionsDialogState();
}
