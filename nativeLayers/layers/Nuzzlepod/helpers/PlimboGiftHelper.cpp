/*
 * Steps through the items of a gift box, driven by presses, notifications and one timer that swaps
 * between two roles. Opening an item restarts the four-second hint timer; the hint then switches
 * to a three-second timer whose tick calls open(), so with an idle player an item opens about
 * every seven seconds. When a box is emptied and more remain, launchNextGift() prepares the next
 * one and stops the timers until "PlimboNextGiftLaunched" leads back to open(). The box is looked
 * up in the model by id at each use, and an id without a box makes the calls do nothing.
 */
#include "nativeLayers/layers/Nuzzlepod/helpers/PlimboGiftHelper.h"

#include <cstdlib>

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "code/pebblimoor/giftboxes/PlimboGift.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzs/NotificationCenter.h"
#include "kzs/SystemTime.h"
#include "kzs/diagnostics/Alert.h"

namespace gc = GlobalConstants;

namespace {

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

}  // namespace

PlimboGiftHelper::PlimboGiftHelper(GameCharacterInterface& model) : m_model(model) { init(); }

PlimboGiftHelper::~PlimboGiftHelper() {
    // The observers and timers hold a raw pointer to this object, so both must be gone before it
    // is.
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
    unschedule();
}

void PlimboGiftHelper::init() {
    auto* center = KZS::NotificationCenter::sharedNotificationCenter();
    center->addObserver("updatePlimboBox", this,
                        [this](const std::string&, const KZS::NotificationData&) { updateCurrentBox(); });
    center->addObserver("PlimboGiftBegan", this,
                        [this](const std::string&, const KZS::NotificationData&) { squeeze(); });
    center->addObserver("PlimboNextGiftLaunched", this,
                        [this](const std::string&, const KZS::NotificationData&) { onNextGiftLaunched(); });
    srand48(static_cast<long>(KZS::SystemTime::secondsSinceEpoch()));
}

PlimboGift* PlimboGiftHelper::getCurrentPlimboGift() { return m_model.getPlimboGift(m_currentBoxId); }

void PlimboGiftHelper::setCurrentBoxValue(const std::string& boxId, int level) {
    // Both ids are set, so the next box of a series has the same id unless setBoxValue() names
    // another one first.
    m_currentBoxId = m_boxValue = boxId;
    if (PlimboGift* box = getCurrentPlimboGift()) {
        box->initBox(m_model, level < 0 ? m_model.getCurrentLevel() : level);
        box->setOpenedCount(0);
    }
}

const std::string& PlimboGiftHelper::getCurrentBoxValue() const { return m_currentBoxId; }
void PlimboGiftHelper::setBoxValue(const std::string& boxId) { m_boxValue = boxId; }
const std::string& PlimboGiftHelper::getBoxValue() const { return m_boxValue; }
void PlimboGiftHelper::setBoxCount(int count) { m_boxCount = count; }
int PlimboGiftHelper::getBoxCount() const { return m_boxCount; }

void PlimboGiftHelper::open() {
    PlimboGift* box = getCurrentPlimboGift();
    if (!box) return;
    // The box count includes the current box, so 1 means the final one: a press on it once it is
    // empty ends the whole series.
    if (box->getNumberOfDecorations() <= 0) {
        if (m_boxCount == 1) notify(gc::Notifications::EndAllPlimbGift);
        return;
    }
    setHandScheduler();
    std::string position;
    // Alternates "1" and "2" from item to item; the toggle is not reset between boxes.
    const std::string index = m_indexToggle ? "2" : "1";
    if (box->isLastItemOnPress() && m_boxCount == 1) {
        position = "Last";
        // Cancels the hint timer restarted just above, so no hand appears after the final item of
        // the final box.
        unschedule();
    }
    if (box->isFirstItemOnPress()) position = "First";
    m_indexToggle = !m_indexToggle;
    if (GiftDecorator* item = box->nextGiftDecoration()) {
        item->open(m_model, box->getExpectedBoxValue(), position, index);
    }
    // Tested after the item has been taken, so the press that empties a box also launches the next
    // one.
    if (box->isCollected() && m_boxCount >= 2) launchNextGift();
}

void PlimboGiftHelper::squeeze() {
    PlimboGift* box = getCurrentPlimboGift();
    if (!box || box->isCollected()) return;
    std::string position;
    if (box->isFirstItemOnPress()) position = "First";
    if (box->isLastItemOnPress()) position = "Last";
    // Keeps a hint or an automatic opening from cutting into the press; the next open() that finds
    // an item starts the timer again.
    unschedule();
    notify(position + "PlimboGiftActionBegan");
}

void PlimboGiftHelper::openAllItems() {
    PlimboGift* box = getCurrentPlimboGift();
    if (!box) return;
    // The count is read once, before the loop: the last open() may switch to the next box, whose
    // items must not be opened as well.
    for (int left = box->getNumberOfDecorations(); left > 0; --left) open();
}

void PlimboGiftHelper::updateCurrentBox() {
    if (PlimboGift* box = getCurrentPlimboGift()) box->update();
}

void PlimboGiftHelper::initScheduler() { setHandScheduler(); }

void PlimboGiftHelper::scheduleEvery(void (PlimboGiftHelper::*selector)(float), float interval) {
    // Clearing first keeps a single timer alive, so the hint and the automatic opening never run
    // side by side. The plate is a separate scheduler target, so its own delay is not touched.
    unschedule();
    scheduler()->schedule(selector, this, interval, false);
}

void PlimboGiftHelper::setHandScheduler() { scheduleEvery(&PlimboGiftHelper::handHint, kHintDelay); }

void PlimboGiftHelper::handHint(float) {
    notify("PlimboHand");
    setOpenScheduler();
}

void PlimboGiftHelper::setOpenScheduler() { scheduleEvery(&PlimboGiftHelper::openTick, kOpenDelay); }

void PlimboGiftHelper::openTick(float) { open(); }

void PlimboGiftHelper::unschedule() { scheduler()->unscheduleAllForTarget(this); }
void PlimboGiftHelper::pauseScheduler() { scheduler()->pauseTarget(this); }
void PlimboGiftHelper::resumeScheduler() { scheduler()->resumeTarget(this); }

void PlimboGiftHelper::launchNextGift() {
    --m_boxCount;
    notify("PlimboLaunchNextGift");
    // Read after the post, so an observer that runs during it can still choose the next box with
    // setBoxValue().
    setCurrentBoxValue(m_boxValue, -1);
    unschedule();
}

void PlimboGiftHelper::onNextGiftLaunched() { open(); }

void PlimboGiftHelper::insertReward(const Reward& reward) { m_rewardQueue.push(reward); }

PlimboGiftHelper::Reward PlimboGiftHelper::getNextReward() {
    if (m_rewardQueue.empty()) {
        KZS::qx_assert("nativeLayers/layers/Nuzzlepod/PlimboGiftHelper", __LINE__, "!m_rewardQueue.empty()");
        return {};
    }
    // Copied out before pop(), which destroys the front element.
    Reward reward = m_rewardQueue.front();
    m_rewardQueue.pop();
    return reward;
}

bool PlimboGiftHelper::hasNextPendingReward() const { return !m_rewardQueue.empty(); }

void PlimboGiftHelper::notify(const std::string& name) { Plate::notify(name); }
