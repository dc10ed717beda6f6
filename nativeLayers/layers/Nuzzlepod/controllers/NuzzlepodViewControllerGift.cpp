/*
 * Handles the timed gift and the daily bonus, from showing the amounts to paying them. A gift
 * press picks the prize, fills the labels of the gift dialog and keeps a gem amount in
 * m_pendingGemPrize; payment waits for handleGiftPrize, which pays coins when that field is zero.
 * The daily bonus picks a day, fills its dialog and pays when the dialog's layer unloads. For gift
 * nodes that support gems, the number of gifts opened is kept in the cloud user data, because it
 * decides when gems can come up.
 */
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/nodes/Label.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/UserDataService.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/NodeProperties.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperPosts.h"
#include "nodes/GiftNode.h"

namespace gc = GlobalConstants;

namespace {

const char* const kGiftDialog = "ccb/CCBs/UI/dialogs/gift.ccbi";
const char* const kDailyBonusDialog = "ccb/CCBs/UI/dialogs/dailyBonus.ccbi";
const char* const kGiftCountKey = "giftCount";
const int kMaxGiftCount = 4;

bool hasProperty(engine::Node* node, const std::string& name) {
    CCBDynamicProperties* properties = propertiesOf(node);
    return properties && properties->hasProperty(name);
}

std::string textProperty(engine::Node* node, const std::string& name) {
    return hasProperty(node, name) ? propertiesOf(node)->getCCStringProperty(name)->getCString()
                                   : std::string();
}

// Every node of the tree under root (root included), depth first.
void forEachNode(engine::Node* root, const std::function<void(engine::Node*)>& visit) {
    if (!root) return;
    visit(root);
    for (engine::Node* child : root->getChildren()) forEachNode(child, visit);
}

// A missing property reads as an empty string, so value must not be empty or nodes without the
// property match too.
bool holdsNodeWith(engine::Node* root, const std::string& name, const std::string& value) {
    bool found = false;
    forEachNode(root, [&](engine::Node* node) { found = found || textProperty(node, name) == value; });
    return found;
}

}  // namespace

// The timed gift

void NuzzlepodViewController::giftPressed(engine::Node* node) {
    stopCurrentHelpAnimation();
    if (!_giftNode || !_giftNode->isReady()) return;
    giftPressedAddition(node);
    _giftNode->pressed();
    // A node with a boxId takes a short path without the dialog; getGiftPrize is not called, so
    // the gift does not count towards the gem prizes.
    if (hasProperty(node, "boxId")) {
        _giftNode->prizeGiftPressed();
        return;
    }
    // randPrize has to precede getGiftPrize, which reads the node's prize string for a coin prize.
    _giftNode->randPrize();
    onActivateTouchBlocker();
    loadDialogLayer(kGiftDialog, "Gift");
    std::string currency;
    const std::string prize = getGiftPrize(currency);
    const std::string sign = spacedCurrencySign(currency);
    m_pendingGemPrize = currency == "Gems" ? std::atoi(prize.c_str()) : 0;
    forEachNode(_dialogs, [&](engine::Node* node) {
        auto* label = dynamic_cast<engine::Label*>(node);
        const std::string role = textProperty(node, "giftPrize");
        if (label && role == "giftPrize") label->setString(prize + sign);
        if (label && role == "giftPrize2") label->setString(sign + prize);
    });
    if (currency != "Gems") updateDialogRewardedAdsButton("giftDialog", isRewardedAdReady(), false);
}

// Picks the prize and reports its currency through the argument. A call on a node with supportGems
// raises the stored count while it is below 4, so call it once per gift. _giftNode must not be
// null.
std::string NuzzlepodViewController::getGiftPrize(std::string& currency) {
    currency = "Coins";
    std::string prize = "0";
    auto* properties = propertiesOf(_giftNode);
    int before = 0;
    if (properties && properties->getBoolProperty("supportGems")) {
        KZS::UserDataCloudAdapter* cloud = KZS::UserDataCloudAdapter::instance();
        const int count = std::atoi(cloud->get(kGiftCountKey).c_str());
        if (count < kMaxGiftCount) {
            cloud->put(kGiftCountKey, std::to_string(count + 1), true);
            cloud->save();
        }
        before = std::min(count, kMaxGiftCount);
    }
    // before is the number of gifts opened earlier, capped at 4. Counts 0 and 1 give coins, 2
    // gives exactly one gem, and 3 or 4 go to the draw, so the third gift is the sure gem. A
    // missing count reads as 0, and without supportGems before stays 0.
    if (before == 2) {
        currency = "Gems";
        return "1";
    }
    if (before > 2) {
        const long draw = lrand48() % 100;
        // draw runs from 0 to 99: 97 to 99 give two gems, 94 to 96 one gem, and the remaining 94
        // values leave the coin prize, so gems come up 6 times in 100.
        if (draw > 96)
            currency = "Gems", prize = "2";
        else if (draw > 93)
            currency = "Gems", prize = "1";
    }
    return currency == "Gems" ? prize : _giftNode->getPrizeString();
}

void NuzzlepodViewController::handleGiftPrize(const KZS::NotificationData&) {
    if (!_giftNode) return;
    _giftNode->prizeGiftPressed();
    if (m_pendingGemPrize <= 0) {
        const int coins = _giftNode->getPrize();
        m_prizeHelper.createGiftCoins(coins);
        logBonusCollectedAnalytics(coins, "Coins", false, isRewardedAdReady(), "Gift");
    } else {
        const int gems = m_pendingGemPrize;
        m_model.generateCurrency("gift", gems, ConsumeDeferred, "Gems");
        // Cleared once paid. The boxId path in giftPressed does not set this field, so a leftover
        // amount would turn a later coin prize into gems.
        m_pendingGemPrize = 0;
        logBonusCollectedAnalytics(gems, "Gems", false, isRewardedAdReady(), "Gift");
    }
    m_rateUsHelper.arm();
}

void NuzzlepodViewController::updateGiftNode() {
    if (!_giftNode) return;
    const bool visible =
        isGiftVisibleInLocation() && isPlaygroundTutorialCompleted() && isTapFirstTutorialGiftVisible();
    if (visible) _giftNode->tick(0);
    _giftNode->setVisible(visible);
    if (_giftNode->isReady()) runAnimation(_giftNode->getReadyAnimation(), nullptr, false);
    if (_giftHand) _giftHand->setVisible(visible);
}

bool NuzzlepodViewController::isGiftVisibleInLocation() { return m_giftVisible; }

void NuzzlepodViewController::setGiftVisible(bool visible) { m_giftVisible = visible; }

bool NuzzlepodViewController::isTapFirstTutorialGiftVisible() const {
    const std::string state = KZS::UserDataCloudAdapter::instance()->get("currentTapFirstTutorialState");
    // No stored state counts as visible; "0" and "1" hide the gift, "2" and above show it.
    return state.empty() || std::atoi(state.c_str()) > 1;
}

// Takes the same path as a tap, so nothing is granted while the gift node is not ready.
void NuzzlepodViewController::grantGift(engine::Node* node) { giftPressed(node); }

void NuzzlepodViewController::createGiftCoins(int coins) { m_prizeHelper.createGiftCoins(coins); }

// A sign the edition draws with is set off from the amount by one space.
std::string NuzzlepodViewController::spacedCurrencySign(const std::string& currency) {
    const std::string sign = getCurrencySignChar(currency);
    return sign.empty() ? sign : sign + " ";
}

// The daily bonus

void NuzzlepodViewController::launchDailyBonus() {
    KZS::UserDataService* local = KZS::UserDataService::instance();
    const char* override = local->get("debugDailyRewards");
    // A stored debug day skips the checks below and is removed before the launch, so it works for
    // one start only. The number is parsed before the removal, while the text is still there.
    if (override && *override) {
        const int day = std::atoi(override);
        local->remove("debugDailyRewards");
        local->save();
        launchDailyBonusForDay(day);
        return;
    }
    const char* sessions = local->get("numOfSessions");
    if (sessions && std::string(sessions) == "1") return;
    if (!isPlaygroundTutorialCompleted() || m_freshStart) return;
    const int day = m_model.calculateDailyBonusDay();
    // Day 0 means that no bonus is due.
    if (day != 0) launchDailyBonusForDay(day);
}

void NuzzlepodViewController::launchDailyBonusForDay(const int& day) {
    KZLayer* dialog = loadDialogLayer(kDailyBonusDialog, "DailyBonus");
    if (!dialog) return;
    if (m_model.getBonusForDay(day, "Coins") > 0)
        updateDialogRewardedAdsButton("dailyBonus", isRewardedAdReady(), false);
    forEachNode(dialog, [&](engine::Node* node) {
        auto* label = dynamic_cast<engine::Label*>(node);
        if (!label || !hasProperty(node, "dailyBonusDay")) return;
        const std::string type = textProperty(node, "currencyType");
        const std::string currency = type.empty() ? "Coins" : type;
        // A label shows the amount for its own dailyBonusDay, not for the day being launched, so
        // one dialog can list several days. No currencyType means Coins, and an amount below 1
        // blanks the label.
        const int amount =
            m_model.getBonusForDay(propertiesOf(node)->getIntProperty("dailyBonusDay"), currency);
        label->setString(amount < 1 ? std::string() : spacedCurrencySign(currency) + std::to_string(amount));
    });
    notify("dailyBonus.show" + std::to_string(day));
    notify(gc::Notifications::LogAnalyticsEvent,
           HelperPosts::dictionary(
               {{"eventName", "Daily_Bonus_Received"}, {"Day_Number", std::to_string(day)}}));
}

void NuzzlepodViewController::dailyBonusLayerUnloaded(engine::Node* layer) {
    const int day = m_model.getDailyBonusDay();
    if (holdsNodeWith(layer, "rewardType", "plimboGift") && day != 1) return;
    const int coins = m_model.getBonusForDay(day, "Coins");
    const int gems = m_model.getBonusForDay(day, "Gems");
    // Starts at the layer itself and climbs to the nearest KZSubLayer, which is recorded as the
    // dialog that is closing.
    for (engine::Node* node = layer; node; node = node->getParent()) {
        if (auto* dialog = dynamic_cast<KZSubLayer*>(node)) {
            setClosingDialog(dialog);
            break;
        }
    }
    const bool ready = isRewardedAdReady();
    // m_bonusCoinsPaid says the coins have already been paid, so the coins and the reward label
    // are skipped; the gems are still granted here. The flag is cleared at the end for the next
    // bonus.
    if (!m_bonusCoinsPaid) {
        m_prizeHelper.createDailyBonusGiftCoins();
        logBonusCollectedAnalytics(coins, "Coins", false, ready, "DailyBonus");
        showRewardLabel({{coins, "Coins"}, {gems, "Gems"}}, gc::Notifications::AwardRewardClaimed, "reward");
    }
    m_model.generateCurrency("dailyBonusGems", gems, ConsumeDeferred, "Gems");
    logBonusCollectedAnalytics(gems, "Gems", false, ready, "DailyBonus");
    m_bonusCoinsPaid = false;
}
