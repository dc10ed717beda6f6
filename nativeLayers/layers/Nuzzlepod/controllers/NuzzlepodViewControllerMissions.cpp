/*
 * Serves the missions and daily-tasks dialogs, from their buttons and rewards to the movement of
 * the mission cards. Most button handlers close what is open and hand over to the mission or task
 * helper, while reward amounts come from the model. Each card carries its mission id as a dynamic
 * property, written by createMissionElement and used by animateMissions to find the cards again.
 * The regular refresh of both buttons does nothing until the playground tutorial is completed.
 */
#include <limits>

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/MoveTo.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLabelBMFont.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"
#include "nodes/DynamicScrollView.h"

namespace gc = GlobalConstants;

namespace {

const char* const kMissionId = "missionId";
const float kMissionSlideTime = 0.13f;
const float kMissionSlideRate = 0.9f;
const float kNoMissionGap = 1024.0f;

std::string textProperty(engine::Node* node, const std::string& name) {
    auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
    return properties && properties->hasProperty(name) ? properties->getStringProperty(name) : std::string();
}

engine::ActionInterval* slideTo(const engine::Vec2& position) {
    return engine::EaseIn::create(engine::MoveTo::create(kMissionSlideTime, position), kMissionSlideRate);
}

}  // namespace

// Mission and daily-tasks buttons

void NuzzlepodViewController::dailyMissionsLayerLoaded(engine::Node* layer) {
    engine::Node* scrollView = dynamicDialogLoader(layer);
    // Raised on load and lowered in the unload handler, so the helper knows whether there is a
    // dialog to update.
    m_dailyMissionHelper.setDialogOpen(true);
    m_dailyMissionHelper.updateMissionsStateOnDialog(scrollView);
}

void NuzzlepodViewController::dailyMissionsLayerUnloaded(engine::Node*) {
    m_dailyMissionHelper.setDialogOpen(false);
}

void NuzzlepodViewController::missionStackButtonPressed(engine::Node*) {
    stopCurrentHelpAnimation();
    closeCategory();
    missionStackShow({});
}

void NuzzlepodViewController::missionStackShow(const KZS::NotificationData&) {
    notify("MissionStack.dialog");
    m_dailyMissionHelper.updateMissionsState();
}

void NuzzlepodViewController::skipMissionPressed(engine::Node* button) {
    m_dailyMissionHelper.skipMissionPressed(button);
}

void NuzzlepodViewController::rewardMissionPressed(engine::Node* button) {
    auto* properties = dynamic_cast<CCBDynamicProperties*>(button);
    // The presence of the property doubles the reward; its value is not read.
    const bool doubled = properties && properties->hasProperty("onself.rvFinished");
    m_dailyMissionHelper.rewardMissionPressed(button, doubled ? 2 : 1);
}

void NuzzlepodViewController::gotoScenePressed(engine::Node* button) {
    m_dailyMissionHelper.gotoScenePressed(button);
}

void NuzzlepodViewController::dailyTasksDialogShow(const KZS::NotificationData&) {
    // The request is dropped, not postponed, while a mini-game is running. The handler does not
    // use its node, so null is fine here.
    if (!m_gamesManager.isMiniGameRunning()) dailyTasksButtonPressed(nullptr);
}

void NuzzlepodViewController::dailyTasksButtonPressed(engine::Node*) {
    stopCurrentHelpAnimation();
    closeCategory();
    notify(gc::Notifications::DailyTasksDialog);
    const int completed = m_dailyTasksHelper.updateTasksState();
    const bool allCompleted = m_model.isAllDailyTasksCompleted();
    // The video button is offered only when the whole set is done and its coin reward is above
    // zero.
    if (allCompleted && m_model.getDailyTasksReward("Coins") > 0) {
        updateDialogRewardedAdsButton("dailyTasks", isRewardedAdReady(), false);
    }
    showDailyTasksRewards();
    postEvent(gc::Notifications::LogAnalyticsEvent,
              {{"eventName", "Daily_Tasks_Dialog_Opened"},
               {"All_Daily_Tasks_Completed", allCompleted ? "True" : "False"},
               {"Number_Of_Daily_Tasks_Completed", std::to_string(completed)}});
    postComplexEvent({{"eventName", "dialogOpened"}, {"dialogName", "DailyTasks"}});
}

void NuzzlepodViewController::showDailyTasksRewards() {
    engine::Array* labels = engine::Array::create();
    KZLayer::getChildrenOfType<KZLabelBMFont>(labels, _dialogs);
    for (engine::Ref* object : labels->objects()) {
        auto* label = static_cast<KZLabelBMFont*>(object);
        // The search covers the labels of every open dialog, so the ones without this mark must be
        // left alone.
        if (!label->hasProperty("dailyTasksReward")) continue;
        // A label that names no currency shows coins.
        const std::string currency =
            label->hasProperty("currencyType") ? label->getStringProperty("currencyType") : "Coins";
        const int amount = m_model.getDailyTasksReward(currency);
        // A reward of zero leaves the label blank instead of showing "0".
        label->setString(amount < 1 ? std::string() : std::to_string(amount));
    }
}

void NuzzlepodViewController::collectDailyTasksRewardPressed(engine::Node*) {
    // A second press after the reward has been collected gives nothing.
    if (m_dailyTasksHelper.getAwardCollected()) return;
    // Both amounts are read before the reward is granted, so the coin effect, the label and the
    // analytics report the same numbers.
    const int coins = m_model.getDailyTasksReward("Coins");
    const int gems = m_model.getDailyTasksReward("Gems");
    m_prizeHelper.createGiftCoins(coins);
    showRewardLabel({{coins, "Coins"}, {gems, "Gems"}}, gc::Notifications::AwardRewardClaimed, "reward");
    grantDailyTasksReward();
    logBonusCollectedAnalytics(coins, "Coins", false, isRewardedAdReady(), "DailyTasks");
}

// Mission events

void NuzzlepodViewController::notifyMissionUpdate(const std::string& toolId) {
    const std::string category = m_model.getToolCategory(toolId);
    postMissionUpdate(gc::Notifications::Purchase, toolId, category,
                      std::to_string(m_model.getToolIncreaseUnits(toolId)));
    postMissionUpdate(gc::ConfigKeys::Currency, m_model.getToolPriceCurrency(toolId), category,
                      std::to_string(m_model.getToolPrice(toolId, 0)));
}

void NuzzlepodViewController::updateDailyTask(const std::string& toolId) {
    m_dailyTasksHelper.updateTasks(getCurrentLocation(), toolId);
}

void NuzzlepodViewController::updateMissionStackButton(float) {
    if (shouldShowMissionStackButton()) m_dailyMissionHelper.updateState();
}

void NuzzlepodViewController::updateDailyTasksButton(float) {
    if (shouldShowDailyTasksButton()) m_dailyTasksHelper.updateState();
}

bool NuzzlepodViewController::shouldShowMissionStackButton() const { return isPlaygroundTutorialCompleted(); }

bool NuzzlepodViewController::shouldShowDailyTasksButton() const { return isPlaygroundTutorialCompleted(); }

void NuzzlepodViewController::updateMissionStack() {}

void NuzzlepodViewController::closeCategory() {}

void NuzzlepodViewController::onNewDailyMissions() { m_seenDressupCategories.clear(); }

// Hands out the set itself, so what a caller adds is kept. It is emptied by new daily missions and
// by each move that initNewLocation accepts, after which the same entries can count again.
std::set<std::string>& NuzzlepodViewController::getCountedDressupItems() { return m_seenDressupCategories; }

// Mission cards

engine::Node* NuzzlepodViewController::getMissionNodeByProperty(const std::string& id) {
    // Gives null when the helper has no dialog node, when that node is not a DynamicScrollView, or
    // when it has no such card.
    auto* scrollView = dynamic_cast<DynamicScrollView*>(m_dailyMissionHelper.getDialogNode());
    return scrollView ? scrollView->getLayer(id) : nullptr;
}

void NuzzlepodViewController::createMissionElement(engine::Node* container, engine::Node* element,
                                                   const std::string& id, float y) {
    (void)container;
    if (!element) return;
    // Only the height is set; the card keeps its own horizontal position.
    element->setPosition(engine::Vec2(element->getPosition().x, y));
    if (auto* properties = dynamic_cast<CCBDynamicProperties*>(element)) {
        // Without this property animateMissions would not find the card, and it would stay still
        // while the others move.
        properties->setProperty(kMissionId, engine::String::create(id));
    }
}

// The cards below the rewarded one move up one slot each; the rewarded card comes up from
// below into the lowest slot.
void NuzzlepodViewController::animateMissions(const std::string& id) {
    // Keyed by mission id, so if two cards shared an id only the last one found would take part.
    std::map<std::string, engine::Node*> cards;
    engine::Array* found = KZLayer::getChildrenWithProperty(getView(), kMissionId);
    for (engine::Ref* object : found ? found->objects() : std::vector<engine::Ref*>()) {
        auto* card = static_cast<engine::Node*>(object);
        cards[textProperty(card, kMissionId)] = card;
    }
    auto rewarded = cards.find(id);
    // The rewarded card is not on screen, so no card is moved.
    if (rewarded == cards.end()) return;

    float gap = std::numeric_limits<float>::max();
    // Starts at the rewarded card and drops to the lowest one. With cards at 300, 200 and 100,
    // bottom ends at 100 and gap, the smallest distance above zero, at 100. Cards at equal height
    // do not make the gap zero.
    engine::Vec2 bottom = rewarded->second->getPosition();
    for (const auto& [firstId, first] : cards) {
        if (first->getPosition().y < bottom.y) bottom = first->getPosition();
        for (const auto& [secondId, second] : cards) {
            const float distance = first->getPosition().y - second->getPosition().y;
            if (distance > 0 && distance < gap) gap = distance;
        }
    }
    // With a single card, or with all at one height, there is no distance to measure, so a fixed
    // one is used.
    if (gap == std::numeric_limits<float>::max()) gap = kNoMissionGap;

    engine::Vec2 slot = rewarded->second->getPosition();
    for (;;) {
        engine::Node* next = nullptr;
        // Finds the highest card still below the free slot. The slot gets lower with each round,
        // so the loop ends when no card is left under it.
        for (const auto& [cardId, card] : cards) {
            if (cardId == id || card->getPosition().y >= slot.y) continue;
            if (!next || card->getPosition().y > next->getPosition().y) next = card;
        }
        if (!next) break;
        const engine::Vec2 freed = next->getPosition();
        // The action moves the card over later frames, so the heights compared in this loop remain
        // the starting ones. With the card at 300 rewarded, 200 goes to 300 and 100 goes to 200.
        next->runAction(slideTo(slot));
        slot = freed;
    }
    engine::Node* card = rewarded->second;
    // In the same example the rewarded card jumps to 0, one gap under the lowest slot, and slides
    // up to 100. If it was already the lowest, it dips by one gap and returns to its own place.
    card->setPosition(engine::Vec2(bottom.x, bottom.y - gap));
    card->runAction(slideTo(bottom));
}
