/*
 * Keeps three mission slots moving: events from the notification center raise counters held by the
 * model, and the slot cards are redrawn from those counters. missionUpdate handles an event slot
 * by slot and, for types no mission counts, first recounts the inventory. A counter that reaches
 * its target ends in onTaskCompleted, while updateMissionsState recounts and then refreshes bars
 * and labels. The card buttons enter through skipMission and rewardMissionPressed, which change
 * the model and then refresh the cards. A negative counter marks an empty slot, so a slot takes
 * part only once the model has a mission in it, which init sees to.
 */
#include "nativeLayers/layers/Nuzzlepod/helpers/MissionStackHelper.h"

#include <algorithm>
#include <cstdlib>

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzs/NotificationCenter.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZProgressBar.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewControllerInterface.h"
#include "nodes/HelperUtils.h"

namespace gc = GlobalConstants;

namespace {

// Types whose events add up: advance adds the step to the counter for these instead of comparing
// it with a best result.
bool isCumulative(const std::string& type) {
    return type == gc::Notifications::Purchase || type == gc::Notifications::Consume ||
           type == gc::Notifications::Need;
}

// A type outside this set makes missionUpdate recount the inventory, so a new event type that
// advance handles belongs here too.
bool isCountedType(const std::string& type) {
    return isCumulative(type) || type == "Minigame" || type == gc::ConfigKeys::Currency;
}

bool isCurrency(const std::string& name) { return name == "Gems" || name == "Coins"; }

// An empty filter accepts any value, so a mission without a tool, scene or category is not limited
// by it.
bool passes(const std::string& filter, const std::string& value) { return filter.empty() || filter == value; }

std::string valueOf(const engine::Dictionary* payload, const char* key) {
    return payload ? payload->valueForKey(key) : std::string();
}

std::string amount(int value) { return HelperUtils::intToStr(value, "0"); }

// Visits just the nodes that are both engine nodes and carriers of dynamic properties; a null
// result array means there is nothing to visit.
template <typename Visit>
void forEachWithProperty(engine::Node* root, const std::string& name, Visit visit) {
    engine::Array* nodes = KZLayer::getChildrenWithProperty(root, name);
    if (!nodes) return;
    for (std::size_t index = 0; index < nodes->count(); ++index) {
        auto* node = dynamic_cast<engine::Node*>(nodes->objectAtIndex(index));
        auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
        if (node && properties) visit(node, properties->getStringProperty(name));
    }
}

}  // namespace

MissionStackHelper::MissionStackHelper(NuzzlepodViewControllerInterface& view, GameCharacterInterface& model)
    : m_view(view), m_model(model) {
    // The callback holds this, so the destructor has to remove it. Events may arrive before
    // missions are shown; missionUpdate drops them itself.
    KZS::NotificationCenter::sharedNotificationCenter()->addObserver(
        gc::Notifications::MissionUpdate, this,
        [this](const std::string&, const KZS::NotificationData& data) { missionUpdate(data); });
}

// Both the observer and the touch lock timer call back into this object, so both must be gone
// before it is.
MissionStackHelper::~MissionStackHelper() {
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

// Fills just the empty slots, so calling it again leaves running missions and their counters
// alone.
void MissionStackHelper::init() {
    if (!shouldUpdateMissions()) return;
    for (const std::string& id : m_missionIds) {
        if (m_model.getMissionCounter(id) < 0) m_model.createMission(id);
    }
}

bool MissionStackHelper::shouldUpdateMissions() const { return m_model.shouldShowMissionStack(); }

bool MissionStackHelper::holdsMission(const std::string& id) const {
    return m_model.getMissionCounter(id) >= 0;
}

// Compares the two numbers only and does not tell whether the slot is filled, which is why the
// counting code asks holdsMission first.
bool MissionStackHelper::isMissionCompleted(const std::string& id) const {
    return m_model.getMissionCounter(id) >= m_model.getMissionCounterTarget(id);
}

// Decides whether a press on the reward button may pay out; being virtual, it lets a subclass set
// another condition.
bool MissionStackHelper::shouldCreateNewMission(const std::string& id) { return isMissionCompleted(id); }

// A target of 0 reads as done, not a division by zero; the share stays within 0..100.
float MissionStackHelper::percentOf(int counter, int target) {
    // With a target of 4, a counter of 3 gives 75, a counter of 5 is capped at 100 and the -1 of
    // an empty slot is raised to 0.
    if (target <= 0) return 100;
    return std::min(100.0f,
                    std::max(0.0f, 100.0f * static_cast<float>(counter) / static_cast<float>(target)));
}

std::string MissionStackHelper::missionIdOf(engine::Node* button) {
    auto* owner =
        dynamic_cast<CCBDynamicProperties*>(KZLayer::getNodeForInheritedProperty(button, "missionId"));
    return owner ? owner->getStringProperty("missionId") : std::string();
}

// An event of a type no mission counts re-counts the inventory once, not once per slot.
void MissionStackHelper::missionUpdate(const KZS::NotificationData& data) {
    if (!shouldUpdateMissions()) return;
    const std::string type = valueOf(data.dictionary, "type");
    const std::string toolId = valueOf(data.dictionary, "toolId");
    const std::string scene = valueOf(data.dictionary, "scene");
    const std::string category = valueOf(data.dictionary, gc::NameParts::Category);
    // A missing or non-numeric "times" reads as 0, and the step below then becomes 1; "times" of 5
    // gives a step of 5.
    const int times = std::atoi(valueOf(data.dictionary, "times").c_str());
    // Leaves before the recount and the closing hook, so this tool has no effect on missions at
    // all.
    if (toolId == "Wipe") return;
    const int step = times >= 2 ? times : 1;
    if (!isCountedType(type)) inventoryMissionsUpdate();
    for (const std::string& id : m_missionIds) {
        if (!holdsMission(id)) continue;
        // All three filters have to match. An event without a payload has empty values and so
        // passes only missions with no filters.
        const bool filtered = passes(m_model.getMissionTool(id), toolId) &&
                              passes(m_model.getMissionScene(id), scene) &&
                              passes(m_model.getMissionCategory(id), category);
        if (!filtered) continue;
        if (m_model.getMissionType(id) == type) advance(id, type, toolId, times, step);
        // Checked even when the type differs, so a mission that is already full announces itself
        // again on an event that passes its filters.
        if (isMissionCompleted(id)) onTaskCompleted(id, false);
    }
    completeMissionUpdate(false);
}

void MissionStackHelper::advance(const std::string& id, const std::string& type, const std::string& toolId,
                                 int times, int step) {
    const int counter = m_model.getMissionCounter(id);
    const int target = m_model.getMissionCounterTarget(id);
    // Adds the step but stops at the target: 4 of 5 with a step of 3 becomes 5, not 7. A currency
    // event counts only when its tool is one of the two currencies.
    if (isCumulative(type) || (type == gc::ConfigKeys::Currency && isCurrency(toolId))) {
        m_model.setMissionCounter(id, std::min(counter + step, target));
    } else if (type == "Minigame" && counter < times) {
        // Mini-games keep the highest "times" seen instead of a sum: a counter of 3 moves to 5 on
        // "times" 5 and stays at 3 on "times" 2.
        m_model.setMissionCounter(id, std::min(step, target));
    }
}

// The first filter that is set decides, in the order currency, tool, scene, category. With none
// set the current counter comes back, so the recount changes nothing.
int MissionStackHelper::heldAmount(const std::string& id) {
    const std::string tool = m_model.getMissionTool(id);
    const std::string scene = m_model.getMissionScene(id);
    const std::string category = m_model.getMissionCategory(id);
    if (isCurrency(tool)) return m_model.getCurrencyAmount(tool);
    if (!tool.empty()) return m_model.getToolCount(tool);
    if (!scene.empty()) return m_model.getTotalTools(m_model.getCurrentLevel(), "", scene);
    if (!category.empty()) return m_model.getTotalTools(m_model.getCurrentLevel(), category, "");
    return m_model.getMissionCounter(id);
}

void MissionStackHelper::inventoryMissionsUpdate() {
    if (!shouldUpdateMissions()) return;
    for (const std::string& id : m_missionIds) {
        // Completed missions are left out, so using up the items later cannot take a finished
        // mission back. An unfinished one follows the held amount down as well as up.
        if (!holdsMission(id) || m_model.getMissionType(id) != "Inventory" || isMissionCompleted(id))
            continue;
        m_model.setMissionCounter(id, std::min(heldAmount(id), m_model.getMissionCounterTarget(id)));
    }
    // A second pass, so that every counter is written before a completion is announced. It covers
    // completed missions of all types, not just inventory ones.
    for (const std::string& id : m_missionIds) {
        if (holdsMission(id) && isMissionCompleted(id)) onTaskCompleted(id, true);
    }
    completeMissionUpdate(true);
}

// The recount comes first because the bars and labels below are drawn from the counters it writes.
// Returns how many slots hold a completed mission.
int MissionStackHelper::updateMissionsState() {
    inventoryMissionsUpdate();
    updateMissionsProgress();
    int completed = 0;
    for (const std::string& id : m_missionIds) {
        updateSpecificMissionState(id);
        if (holdsMission(id) && isMissionCompleted(id)) ++completed;
    }
    return completed;
}

void MissionStackHelper::updateMissionsProgress() {
    for (const std::string& id : m_missionIds) {
        engine::Node* card = m_view.getMissionNodeByProperty(id);
        if (!card) continue;
        const float percent = percentOf(m_model.getMissionCounter(id), m_model.getMissionCounterTarget(id));
        forEachWithProperty(card, "missionProgressId", [&](engine::Node* node, const std::string& value) {
            auto* bar = dynamic_cast<KZProgressBar*>(node);
            // A card may contain bars bound to another mission; only the one naming this id is
            // set.
            if (bar && value == id) bar->setPercentage(percent, 0);
        });
    }
}

void MissionStackHelper::refreshCard(engine::Node* card, const std::string& id) {
    const bool hasScene = !m_model.getMissionScene(id).empty();
    const bool unskippable = m_model.getMissionSkipType(id) == "Unskippable";
    forEachWithProperty(card, "menuHandler", [&](engine::Node* node, const std::string& handler) {
        if (handler == "gotoScenePressed")
            node->setVisible(hasScene);
        else if (handler == "skipMissionPressed" && unskippable)
            node->setVisible(false);
    });
}

void MissionStackHelper::updateSpecificMissionState(const std::string& id) {
    engine::Node* card = m_view.getMissionNodeByProperty(id);
    if (!card) return;
    refreshCard(card, id);
    const std::string rewardType = m_model.getMissionRewardType(id);
    // The suffix tells the currency: 50 gems read "50#" and 50 coins "50$", while a gift shows no
    // amount.
    const std::string reward = rewardType == "Gift" ? std::string("Gift")
                                                    : amount(m_model.getMissionRewardAmmount(id)) +
                                                          (rewardType == "Gems" ? "#" : "$");
    const std::string skipType = m_model.getMissionSkipType(id);
    // The skip is free by video only while an ad is ready. Otherwise an "RV" skip gets a gem
    // price, the same choice paySkip makes when it charges.
    const bool videoSkip = skipType == "RV" && m_view.isRewardedAdReady();
    if (engine::Node* icon = KZLayer::getChildByProperty(card, "icon", "RV")) icon->setVisible(videoSkip);
    const std::string skip = videoSkip ? std::string()
                                       : amount(m_model.getMissionSkipAmmount(id)) +
                                             (skipType == "Gems" || skipType == "RV" ? "#" : "$");
    // The -1 of an empty slot is shown as 0.
    const std::string progress = amount(std::max(m_model.getMissionCounter(id), 0)) + " / " +
                                 amount(m_model.getMissionCounterTarget(id));
    engine::Dictionary* labels = engine::Dictionary::create();
    labels->setString(reward, "rewardLabel");
    labels->setString(skip, "skipLabel");
    labels->setString(progress, "progressLabel");
    labels->setString(m_model.getMissionTextDescription(id), "textLabel");
    postUpdateNotifications(labels, id);
}

// Listeners are addressed by slot id, such as "mission1Progress". A completed mission posts both
// events with the same labels.
void MissionStackHelper::postUpdateNotifications(engine::Dictionary* labels, const std::string& id) {
    m_view.postNotification(id + "Progress", labels);
    if (isMissionCompleted(id)) m_view.postNotification(id + "Completed", labels);
}

bool MissionStackHelper::paySkip(engine::Node* button, const std::string& id) {
    const std::string skipType = m_model.getMissionSkipType(id);
    const std::string currency = skipType == "Gems" || skipType == "RV" ? "Gems" : "Coins";
    const int price = m_model.getMissionSkipAmmount(id);
    // Too small a balance opens the store for the missing currency and changes nothing else; a
    // balance equal to the price is enough.
    if (m_model.getCurrencyAmount(currency) < price) {
        m_view.launchInAppDialog(button, currency);
        return false;
    }
    m_view.increaseCurrency(-price, currency);
    // A skip completes the mission by filling its counter. The reward is still collected through
    // rewardMissionPressed.
    m_model.setMissionCounter(id, m_model.getMissionCounterTarget(id));
    updateSpecificMissionState(id);
    return true;
}

void MissionStackHelper::skipMissionPressed(engine::Node* button) { skipMission(button); }

std::string MissionStackHelper::skipMission(engine::Node* button) {
    const std::string id = missionIdOf(button);
    if (id.empty() || !holdsMission(id) || isMissionCompleted(id)) return {};
    if (m_model.getMissionSkipType(id) == "RV" && m_view.isRewardedAdReady()) {
        // The id is stored before the ad starts, because onSkipMissionWithRV receives no argument
        // and reads it from here.
        m_pendingVideoMission = id;
        m_view.playMissionRewardedAd();
        return {};
    }
    return paySkip(button, id) ? id : std::string();
}

void MissionStackHelper::onSkipMissionWithRV() {
    if (m_pendingVideoMission.empty()) return;
    m_model.setMissionCounter(m_pendingVideoMission, m_model.getMissionCounterTarget(m_pendingVideoMission));
    updateMissionsState();
}

// A timer of the helper, not an action on the button: a button gone within 0.23 s kept it locked.
bool MissionStackHelper::takeTouchLock() {
    if (m_touchLock) return false;
    m_touchLock = true;
    engine::Director::getInstance()->getScheduler()->schedule([this](float) { unsetTouchBlocker(); }, this,
                                                              TOUCH_LOCK_TIME, 0, 0, false, "touchLock");
    return true;
}

void MissionStackHelper::rewardMissionPressed(engine::Node* button) {
    // Taken before the other checks, so a press that leads nowhere also blocks the next ones for
    // the lock time.
    if (!takeTouchLock()) return;
    const std::string id = missionIdOf(button);
    if (id.empty() || !holdsMission(id) || !shouldCreateNewMission(id)) return;
    // The reward has to be read and paid before createMission below puts a new mission into the
    // same slot.
    const std::string rewardType = m_model.getMissionRewardType(id);
    if (rewardType == "Gift") {
        m_view.grantGift(button);
    } else {
        const bool gems = rewardType == "Gems";
        m_model.generateCurrency("gift", m_model.getMissionRewardAmmount(id), ConsumeDeferred,
                                 gems ? "Gems" : "Coins");
        m_view.postNotification(gems ? "missionGems" : "missionCoins", nullptr);
    }
    m_view.animateMissions(id);
    m_model.createMission(id);
    updateMissionsState();
}

void MissionStackHelper::gotoScenePressed(engine::Node* button) {
    const std::string id = missionIdOf(button);
    if (id.empty()) return;
    const std::string scene = m_model.getMissionScene(id);
    if (!scene.empty()) m_view.gotoToLocation(scene);
}

void MissionStackHelper::updateState() {
    if (shouldUpdateMissions()) updateState(false);
}

void MissionStackHelper::updateState(bool completed) {
    m_view.postNotification(completed ? "missionCompleted" : "regularMissionSession", nullptr);
}

// Both arguments are ignored here; they serve overrides that need the mission or want to tell a
// recount from an event.
void MissionStackHelper::onTaskCompleted(const std::string&, bool) { updateState(true); }

// Empty hook for subclasses, called with true after a recount and false after an event. An event
// that triggers a recount reaches it twice.
void MissionStackHelper::completeMissionUpdate(bool) {}
