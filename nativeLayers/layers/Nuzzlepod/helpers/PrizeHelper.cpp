/*
 * Hands out gifts in small portions and fills the awards dialog from the model. Gift coins go into
 * the pool m_coinsPending, which a repeating timer drains by m_coinChunk per tick. Other gifts are
 * split by count and either created in one go or, in auto-collect mode, spaced out by an action
 * sequence on the view. Awards are read star by star under the award's name followed by 1, 2 or 3,
 * and each reading goes through status.
 */
#include "nativeLayers/layers/Nuzzlepod/helpers/PrizeHelper.h"

#include <algorithm>
#include <vector>

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewControllerInterface.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperPosts.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperUtilsText.h"
#include "nodes/HelperUtils.h"

namespace gc = GlobalConstants;

namespace {

// Seconds between two parts of an automatically collected gift.
const float kPartInterval = 0.075f;
const int kMostAutoParts = 7;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

}  // namespace

PrizeHelper::PrizeHelper(NuzzlepodViewControllerInterface& viewController, GameCharacterInterface& model)
    : m_viewController(viewController), m_model(model) {}

// The timer calls back into this object, so it must be gone before the object is.
PrizeHelper::~PrizeHelper() { scheduler()->unscheduleAllForTarget(this); }

void PrizeHelper::createGiftCoins(int coins) {
    if (coins < 1) return;
    // Up to 44 coins go out in fives, larger gifts in ninths: 23 gives 5, 5, 5, 5 and 3, while 100
    // gives nine times 11 and a last 1. A gift that arrives while another is pending joins the
    // same pool, and its chunk size then applies to all that is left.
    m_coinChunk = coins < 45 ? 5 : coins / 9;
    m_coinsPending += coins;
    scheduler()->schedule(&PrizeHelper::createNextGiftCoin, this, 0.05f, engine::kRepeatForever, 0.25f,
                          false);
}

void PrizeHelper::createDailyBonusGiftCoins() {
    createGiftCoins(m_model.getBonusForDay(m_model.getDailyBonusDay(), "Coins"));
}

void PrizeHelper::createNextGiftCoin(float) {
    // The timer ends on the tick after the last payment, when it finds the pool empty.
    if (m_coinsPending < 1) {
        scheduler()->unschedule(&PrizeHelper::createNextGiftCoin, this);
        return;
    }
    const int coins = std::min(m_coinsPending, m_coinChunk);
    m_model.createInfluence("Coins", coins);
    m_coinsPending -= coins;
}

void PrizeHelper::createPlimboGiftInfluence(const std::string& influencee, int amount) {
    // Nothing to cut: no part, and no division by a count of none.
    if (amount < 1) return;
    // The count is at least 1 and never above amount, so each part is worth at least 1. An amount
    // of 3 makes 3 parts of 1, 23 makes 5 parts of 4, and 100 makes 11 parts of 9.
    int count = std::max(std::min(amount, 5), amount / 9);
    if (!m_model.isPlimboGiftInAutoCollectMode()) {
        for (int part = 0; part < count; ++part)
            createNextPlimboGiftInfluence(m_model, influencee, amount / count);
        // What the division leaves over, 3 for 23 or 1 for 100, goes out as an extra part so that
        // the sum is exact; a remainder of 0 is dropped by the callee.
        createNextPlimboGiftInfluence(m_model, influencee, amount % count);
        return;
    }
    // Auto-collected parts run one after another, so their number is capped to keep the sequence
    // short: 100 becomes 7 parts of 14 and a remainder of 2, the last of them at 0.6 s.
    count = std::min(count, kMostAutoParts);
    GameCharacterInterface* model = &m_model;
    std::vector<engine::FiniteTimeAction*> steps;
    // The callbacks capture the model and copies of the values, not this, because the view's
    // action may still run after the helper is gone. The model has to outlive the action.
    auto part = [model, influencee](int value) {
        return engine::CallFunc::create(
            [model, influencee, value] { createNextPlimboGiftInfluence(*model, influencee, value); });
    };
    for (int index = 0; index < count; ++index) {
        steps.push_back(engine::DelayTime::create(kPartInterval));
        steps.push_back(part(amount / count));
    }
    steps.push_back(engine::DelayTime::create(kPartInterval));
    steps.push_back(part(amount % count));
    if (KZLayer* view = m_viewController.getView())
        view->runAction(engine::Sequence::createWithActions(steps));
}

void PrizeHelper::createNextPlimboGiftInfluence(GameCharacterInterface& model, const std::string& influencee,
                                                int amount) {
    if (amount < 1) return;
    // The mode is asked for each part, so a change during the sequence affects the parts still to
    // come.
    if (model.isPlimboGiftInAutoCollectMode()) {
        model.createAutoInfluence(influencee, amount);
    } else {
        model.createInfluence(influencee, amount);
    }
}

PrizeHelper::AwardStatus PrizeHelper::status(const std::string& milestone) {
    AwardStatus award;
    m_model.getAwardStatus(milestone, award.name, award.description, award.achieved, award.current,
                           award.target, award.fraction, award.rewarded, award.reward);
    return award;
}

engine::Dictionary* PrizeHelper::buildAwardItem(const std::string& award) {
    engine::Dictionary* notifications = engine::Dictionary::create();
    for (int star = 1; star <= 3; ++star) {
        const std::string milestone = award + std::to_string(star);
        const AwardStatus starStatus = status(milestone);
        // The caption comes from the first star, whether or not it has been achieved.
        if (star == 1)
            notifications->setObject(HelperPosts::dictionary({{"caption", starStatus.name}}), "Award.item");
        if (!starStatus.achieved) continue;
        notifications->setObject(engine::Dictionary::create(), "Award.star" + std::to_string(star));
        // A reward is shown only for a star that is achieved but not yet claimed. For each of
        // these AwardAchieved is posted too, so building an item has an effect beyond its result.
        if (starStatus.rewarded) continue;
        notifications->setObject(
            HelperPosts::dictionary({{"reward", HelperUtils::intToStr(starStatus.reward, "0")}}),
            "Award.reward" + std::to_string(star));
        m_viewController.postNotification(gc::Notifications::AwardAchieved,
                                          HelperPosts::dictionary({{"awardName", award + "Achieved"}}));
    }
    engine::Dictionary* item = HelperPosts::dictionary({{"name", award}});
    item->setObject(notifications, "notifications");
    return item;
}

void PrizeHelper::handleAwardItemPressed(const std::string& award) {
    AwardStatus shown;
    int toGo = 0;
    int reward = 0;
    bool allAchieved = true;
    // Stops at the first star not achieved, and the dialog describes that one. With star 1 done
    // and star 2 at 30 of 50, toGo is 20 and star 3 is not read. If all are achieved, the third
    // star is described and both numbers stay 0.
    for (int star = 1; star <= 3 && allAchieved; ++star) {
        shown = status(award + std::to_string(star));
        if (!shown.achieved) {
            allAchieved = false;
            toGo = shown.target - shown.current;
            reward = shown.rewarded ? 0 : shown.reward;
        }
    }
    m_viewController.postNotification("AwardsDescription.dialog", nullptr);
    engine::Array* items = engine::Array::create();
    items->addObject(buildAwardItem(award));
    engine::Dictionary* list = engine::Dictionary::create();
    list->setObject(items, "items");
    m_viewController.postNotification("AwardsDescription.item", list);
    m_viewController.postNotification(
        "AwardDescription",
        HelperPosts::dictionary({{"description", HelperUtils::wordWrap(shown.description, 25)},
                                 {"moreToGo", HelperUtils::intToStr(toGo, "0")},
                                 {"reward", HelperUtils::intToStr(reward, "0")}}));
    if (toGo == 0) m_viewController.postNotification("AwardDescription.noMoreToGo", nullptr);
    if (reward == 0) m_viewController.postNotification("AwardDescription.noReward", nullptr);
}

void PrizeHelper::handleClaimReward(const std::string& awardStar) {
    // Read before applyAwardRewards, so the amount announced is the one that stood before the
    // claim. awardStar already includes the star number.
    const AwardStatus claimed = status(awardStar);
    m_model.applyAwardRewards(awardStar);
    m_viewController.updateCurrency("Coins");
    m_viewController.postNotification(
        gc::Notifications::AwardRewardClaimed,
        HelperPosts::dictionary({{"reward", HelperUtils::intToStr(claimed.reward, "0") + "$"}}));
}
