/*
 * Runs the awards and profile dialogs and reacts to milestones and awards reached. Buttons in the
 * awards dialog find their award by climbing to the KZNode around them and reading its name, which
 * the prize helper then takes as the key. A milestone feeds analytics, the notifications for its
 * award, the reward button and the rate-us helper. Opening the profile sets m_profileOpen, which
 * also holds back baby wants, and stops the periodic spot timer; closing undoes this in two steps,
 * the flag on the close press and the timer when the layer unloads.
 */
#include "app/GlobalConstants.h"
#include "app/bridges/PopupsMgr.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzs/MilestoneObject.h"
#include "kzs/services/S3ServiceWrapper.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"
#include "nodes/KZNode.h"
#include "nodes/KZSpriteGroup.h"

namespace gc = GlobalConstants;

namespace {

const float kAwardNoticeDelay = 1.0f;
const float kSpotsPeriod = 5.0f;
const int kMilestoneMarketingLocation = 3;

std::string nameOf(engine::Node* node) {
    auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
    return properties ? properties->getStringProperty("name") : std::string();
}

// The award an awards-dialog button belongs to: the name of the framework node around it.
KZNode* awardItemOf(engine::Node* button) { return KZLayer::getParentOfType<KZNode>(button); }

}  // namespace

// The awards dialog

void NuzzlepodViewController::showAwardsDialog() {
    engine::Dictionary* items = buildAwardItems();
    notify("Awards.dialog");
    notify("Awards.items", items);
    if (KZS::S3ServiceWrapper::hasNetwork()) notifyStoreIcons();
}

void NuzzlepodViewController::awardItemPressed(engine::Node* node) {
    KZNode* item = awardItemOf(node);
    const std::string name = nameOf(item);
    // A group can mute single items through a flag built from the name: "ignoreHandleGoodListener"
    // set to true swallows presses on the item GoodListener. A missing flag lets the press
    // through.
    auto* group = item ? dynamic_cast<KZSpriteGroup*>(item->getParent()) : nullptr;
    if (group && group->hasProperty("ignoreHandle" + name) && group->getBoolProperty("ignoreHandle" + name))
        return;
    m_prizeHelper.handleAwardItemPressed(name);
}

void NuzzlepodViewController::awardRewardPressed(engine::Node* node) {
    const std::string name = nameOf(awardItemOf(node));
    auto* button = dynamic_cast<CCBDynamicProperties*>(node);
    // The claim key joins award name and reward number: GoodListener with rewardId 2 gives
    // "GoodListener2". A node without dynamic properties counts as number 0.
    m_prizeHelper.handleClaimReward(name + std::to_string(button ? button->getIntProperty("rewardId") : 0));

    engine::Node* item =
        KZLayer::getChildByProperty(KZLayer::getParentOfType<KZSpriteGroup>(node), "name", name);
    if (!item) return;
    int visibleRewards = 0;
    for (engine::Ref* reward : KZLayer::getChildrenWithProperty(item, "rewardId")->objects()) {
        // isVisible adds 1 or 0. With two or more reward buttons still visible the award is not
        // finished; at one or none the item is marked rewarded and its name with "Collected" is
        // sent.
        visibleRewards += static_cast<engine::Node*>(reward)->isVisible();
    }
    if (visibleRewards > 1) return;
    notifySpecificNode(item, "Award.rewarded", static_cast<engine::Dictionary*>(nullptr));
    notify(name + "Collected");
}

void NuzzlepodViewController::awardsLayerUnloaded(engine::Node*) { updateRewardButton(0.0f); }

void NuzzlepodViewController::closeAwardsDialogIfOpen() {
    // The cast gives null both for a missing child and for one that is not a sub-layer, so neither
    // starts the close timeline.
    if (dynamic_cast<KZSubLayer*>(KZLayer::getChildByProperty(getView(), "name", "awards"))) {
        runAnimation(gc::Timelines::DialogClose, nullptr, false);
    }
}

// Milestones and awards reached

void NuzzlepodViewController::onMilestoneAchieved(const KZS::NotificationData& data) {
    // Location 3 skips the rate-us and cloud prompts in showMarketingPopup and goes to the popup
    // manager. This runs even if the notification carries no milestone, as do the last two calls
    // below.
    showMarketingPopup(qxServices::PopupsMgr::ACTION_SCENE, kMilestoneMarketingLocation);
    auto* carried = data.dictionary
                        ? dynamic_cast<KZS::MilestoneObject*>(data.dictionary->objectForKey("object"))
                        : nullptr;
    if (KZS::Milestone* milestone = carried ? carried->getMilestone() : nullptr) {
        const std::string id = milestone->getID();
        postEvent(gc::Notifications::LogAnalyticsEvent,
                  {{"eventName", "Milestone_Reached"}, {"Milestone_ID", id}});
        std::string name, description;
        bool achieved = false, rewarded = false;
        int progress = 0, target = 0, reward = 0;
        float percent = 0;
        m_model.getAwardStatus(id, name, description, achieved, progress, target, percent, rewarded, reward);
        // awardLevel is the last character of the id, so "GoodListener3" reports "3". The empty
        // check matters because size() - 1 would wrap around and substr would throw.
        postComplexEvent({{"eventName", "achievement"},
                          {"achievementName", name},
                          {"awardLevel", id.empty() ? std::string() : id.substr(id.size() - 1)},
                          {"virtualCurrencyAmount", std::to_string(reward)},
                          {"virtualCurrencyName", "Coins"}});
        notify("MilestoneAchieved." + id);
        notify("MilestoneAchieved." + milestone->getBoundScore());
    }
    updateRewardButton(0.0f);
    m_rateUsHelper.arm();
}

void NuzzlepodViewController::onAwardAchieved(const KZS::NotificationData& data) {
    const std::string name = data.dictionary ? data.dictionary->valueForKey("awardName") : std::string();
    // The view runs the delay, so without one there is no notice. The lambda below keeps its own
    // copy of the name, since this local is gone when the second has passed.
    if (name.empty() || !getView()) return;
    getView()->runAction(engine::Sequence::create(
        engine::DelayTime::create(kAwardNoticeDelay),
        engine::createAutoreleased<engine::CallFunc>([this, name] { notifyAwardAchieved(name); }, this)));
}

void NuzzlepodViewController::notifyAwardAchieved(const std::string& name) { notify(name); }

// The pet's profile

void NuzzlepodViewController::profilePressed(engine::Node*) {
    if (KZLayer::getChildByProperty(getView(), "name", "profile")) return;
    m_profileOpen = true;
    stopCurrentHelpAnimation();
    notify(gc::Notifications::HideAllSpots);
    // Stopped here and started again in profileLayerUnloaded; a change to one needs the same in
    // the other.
    engine::Director::getInstance()->getScheduler()->unschedule(
        &NuzzlepodViewController::activateSpotsPeriodic, this);
    notify(gc::Notifications::ProfileDialog);
    initMuteButton();
    notifyStoreIcons();
    updateDebugButtons();
}

void NuzzlepodViewController::onCloseProfileDialogPressed(const KZS::NotificationData&) {
    notify(gc::Notifications::ShowAllSpots);
    notify(getCurrentLocation() + ".reloaded");
    notify(gc::NameParts::ProfilePrefix + getCurrentLocation() + ".exit");
    m_profileOpen = false;
}

void NuzzlepodViewController::profileLayerUnloaded(engine::Node*) {
    engine::Director::getInstance()->getScheduler()->schedule(&NuzzlepodViewController::activateSpotsPeriodic,
                                                              this, kSpotsPeriod, false);
}

void NuzzlepodViewController::closeProfileDialogIfOpen() {
    if (dynamic_cast<KZSubLayer*>(KZLayer::getChildByProperty(getView(), "name", "profile"))) {
        runAnimation("profileDialogClose", nullptr, false);
    }
}

bool NuzzlepodViewController::isProfileOpen() const { return m_profileOpen; }

void NuzzlepodViewController::onCharacterNameEditingDidEnd(const KZS::NotificationData& data) {
    const std::string name = data.dictionary ? data.dictionary->valueForKey("text") : std::string();
    // An empty name still reaches the model but is not reported. The event reads the name back
    // from the model, so it carries what the model holds rather than the raw input.
    m_model.setCharacterName(name);
    if (name.empty()) return;
    postComplexEvent({{"eventName", "updateName"},
                      {"isTutorial", isPlaygroundTutorialCompleted() ? "false" : "true"},
                      {"name", m_model.getCharacterName()}});
}
