/*
 * Opens the places where currency is bought, earned or spent, and keeps their buttons in step with
 * the player's progress. Header presses and short purchases meet in launchInAppDialog, while free
 * coins come from a video or, without one, from a trip to the playground. The kitchen market opens
 * through a flag that each entry uses up, followed by a short delay. The award button's state is
 * worked out from the award items and from whether the button can be seen.
 */
#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "kzs/services/ConfigurationService.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"

namespace gc = GlobalConstants;

namespace {

const char* const kPlayground = "playground";
const char* const kGoToPlayDialog = "ccb/CCBs/UI/dialogs/goToPlay.ccbi";
const float kMarketDelay = 0.3f;
const int kMarketMinimumLevel = 3;
// The announcements' gem, once a run of the game.
bool s_announcementGemGiven = false;

std::string toolIdOf(engine::Node* node) {
    // A node without the property gives an empty id, which matches no branch in
    // generateGemsPressed.
    auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
    return properties && properties->hasProperty("toolId") ? properties->getStringProperty("toolId")
                                                           : std::string();
}

}  // namespace

// The store

void NuzzlepodViewController::launchInAppDialog(engine::Node* node, const std::string& kind) {
    stopCurrentHelpAnimation();
    m_inAppHelper.launchInAppDialog(node, kind);
    if (!isPlaygroundTutorialCompleted()) notify("openInAppDialogBeforePlaygroundTutorial");
    // The flag is cleared along with the closing timeline, so a second launch doesn't play it on a
    // closed menu.
    if (m_dropDownOn) {
        m_dropDownOn = false;
        runAnimation(gc::Timelines::DropDownMenuOff, nullptr, false);
    }
}

void NuzzlepodViewController::onInAppDialogLoaded(KZLayer* layer) { m_inAppHelper.handleInAppDialog(layer); }

void NuzzlepodViewController::currencyHeaderPressed(engine::Node* node) { launchInAppDialog(node, "Coins"); }

void NuzzlepodViewController::gemsHeaderPressed(engine::Node* node) { launchInAppDialog(node, "Gems"); }

// Free coins: a video when one is ready, else a trip to the playground to earn them.

void NuzzlepodViewController::freeCoinsPressed(engine::Node*) {
    stopCurrentHelpAnimation();
    launchGoEarnCoinsDialog();
}

void NuzzlepodViewController::launchGoEarnCoinsDialog() {
    // With a video ready the offer is shown and the player stays; the dialogs are closed only for
    // the trip.
    if (isRewardedAdReady()) {
        m_rewardedAdsHelper.logRewardedAdsAppearedAnalytics("showRewardedAdGetFreeCoins", "FixedPrize");
        notify("goEarnCoins");
        updateRewardedAdsLabel();
        return;
    }
    notify("GoToPlayDialogClose");
    notify("CloseMarketDialog");
    notify("gostoreDialogClose");
    // Before the tutorial is completed the dialogs still close, but the player is not moved.
    if (!isPlaygroundTutorialCompleted()) return;
    // Set before the move starts, so the source is in place while the location changes.
    m_locationChangeSource = "goPlay";
    moveToLocation(kPlayground, false, true, false);
}

void NuzzlepodViewController::launchGoToPlayDialog() {
    // An open dialog isn't loaded again, but its video button is refreshed either way.
    if (!isDialogLoaded(kGoToPlayDialog)) loadDialogLayer(kGoToPlayDialog, "GoPlay");
    updateDialogRewardedAdsButton("goPlay", isRewardedAdReady(), true);
}

void NuzzlepodViewController::moveToPlaygroundPressed(engine::Node* node) {
    m_locationChangeSource = "goPlay";
    setClosingDialog(KZLayer::getParentOfType<KZSubLayer>(node));
    moveToLocationOnPress(node, false, kPlayground);
}

// Gems for the tester, and the announcements' one gem

void NuzzlepodViewController::generateGemsPressed(engine::Node* node) {
    const std::string id = toolIdOf(node);
    if (id == "gemsCheat") {
        // Works in debug mode only; in other modes the press does nothing.
        if (isDebugMode()) m_model.generateCurrency("gemsCheat", 1, ConsumeDeferred, "Gems");
    } else if (id == "announcmentsGems") {
        // Later presses give nothing until resetAnnouncementGem or a new launch.
        if (s_announcementGemGiven) return;
        s_announcementGemGiven = true;
        m_model.generateCurrency("gemsCheat", 1, ConsumeDeferred, "Gems");
    }
}

void NuzzlepodViewController::resetAnnouncementGem() { s_announcementGemGiven = false; }

void NuzzlepodViewController::notifyStoreIcons() {
    const std::string store = KZS::ConfigurationService::instance()->getString("store");
    // A missing setting counts as the Apple store. An unknown name posts nothing and leaves the
    // icons as they are.
    if (store.empty() || store == "apple")
        notify("useAppleIcons");
    else if (store == "google")
        notify("useGoogleIcons");
    else if (store == "amazon")
        notify("useAmazonIcons");
}

// The kitchen market

void NuzzlepodViewController::setMarketReady(bool ready) { m_marketReady = ready; }

void NuzzlepodViewController::onEnterMarket(const KZS::NotificationData&) {
    // An entry before the tutorial is completed leaves the flag set, so it isn't used up by a
    // market that didn't open.
    if (!isPlaygroundTutorialCompleted() || !m_marketReady) return;
    // Cleared before the delay, so a second entry within those 0.3 seconds doesn't schedule
    // another opening. setMarketReady has to be called again for the next one.
    m_marketReady = false;
    scheduleOnce(&NuzzlepodViewController::onEnterMarketDelayed, kMarketDelay);
}

void NuzzlepodViewController::onEnterMarketDelayed(float) { openKitchenMarket(); }

void NuzzlepodViewController::updateMarketButtons(const std::string& location) {
    if (location != "kitchen") return;
    // Level 2 keeps the market closed and level 3 opens it, provided the tutorial is completed.
    const bool enabled = isPlaygroundTutorialCompleted() && m_model.getCurrentLevel() >= kMarketMinimumLevel;
    for (engine::Node* arrow : {_gotoMarket1, _gotoMarket2, _gotoMarket3}) {
        // Scaled to nothing rather than hidden, because onToolSliderNotification sets the
        // visibility of these same arrows and would otherwise bring a disabled one back.
        if (arrow) arrow->setScale(enabled ? 1.0f : 0.0f);
    }
    if (_gotoMarketBag) _gotoMarketBag->setVisible(enabled);
}

// The header's award button: lit while an award has a reward waiting and the button is
// not already on screen to show it.
void NuzzlepodViewController::updateRewardButton(float) { showRewardButtonState(buildAwardItems()); }

void NuzzlepodViewController::showRewardButtonState(engine::Dictionary* awardItems) {
    // The header is searched first and the whole view after it, so the button is found when there
    // is no header or when it sits elsewhere.
    engine::Node* button = _header ? KZLayer::getChildByProperty(_header, "name", "rewardButton") : nullptr;
    if (!button) button = KZLayer::getChildByProperty(getView(), "name", "rewardButton");
    if (!button) return;
    // Visible is not enough: the node's origin, in world coordinates, also has to lie inside the
    // view's box, which a button moved off the edge fails.
    const bool onScreen = button->isVisible() && getView() &&
                          getView()->getBoundingBox().containsPoint(button->convertToWorldSpace({0, 0}));
    // The unlit state is sent wherever the button is; the lit one is held back while the button is
    // on screen.
    if (!hasRewardWaiting(awardItems))
        notify("Award.noreward");
    else if (!onScreen)
        notify("Award.anyreward");
}

bool NuzzlepodViewController::hasRewardWaiting(engine::Dictionary* awardItems) {
    auto* items = awardItems ? dynamic_cast<engine::Array*>(awardItems->objectForKey("items")) : nullptr;
    // Null items end the loop at once and the answer is no. Entries that aren't dictionaries or
    // have no notifications are passed over.
    for (std::size_t index = 0; items && index < items->count(); ++index) {
        auto* award = dynamic_cast<engine::Dictionary*>(items->objectAtIndex(index));
        auto* notifications =
            award ? dynamic_cast<engine::Dictionary*>(award->objectForKey("notifications")) : nullptr;
        if (!notifications) continue;
        for (const char* key : {"Award.reward1", "Award.reward2", "Award.reward3"}) {
            // The key being present is what counts, not its value, and one reward of one award is
            // enough.
            if (notifications->objectForKey(key)) return true;
        }
    }
    return false;
}
