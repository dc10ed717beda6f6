/*
 * Ties a countdown to one tool's count: updateState() starts counting when the model has none of
 * the tool left, and label updates ask endsCountdown() whether to stop early or refill. Skips are
 * tracked per period in two stored values, the index of the period last opened in the user data
 * adapter and the skips left in the character's data. The model is fetched in onEnter() and may be
 * null, so it is checked before the count is read.
 */
#include "nodes/SkipTimerNode.h"

#include <cstdlib>

#include "app/GlobalConstants.h"
#include "app/utils/cUtilities.h"
#include "code/pebblimoor/GameCharacterCallbacks.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "kzs/UserDataCloudAdapter.h"
#include "nodes/NodeSubscription.h"

namespace gc = GlobalConstants;

namespace {

constexpr char kDailyVar[] = "dailyVar";
constexpr char kNumberOfSkips[] = "numberOfSkips";

}  // namespace

SkipTimerNode* SkipTimerNode::create() { return CcbNode<SkipTimerNode, NodeLayoutLoader>::createDirect(); }

void SkipTimerNode::registerCcbNodeLoader(engine::NodeLoaderLibrary* library) {
    CcbNode<SkipTimerNode, NodeLayoutLoader>::registerCcbNodeLoader(library);
}

void SkipTimerNode::onEnter() {
    observe(key(".consume"), &SkipTimerNode::onTimerConsumed);
    observe(key(".updateState"), &SkipTimerNode::updateState);
    m_model = getGameCharacter();
    KZPressableNodeT<engine::Node>::onEnter();
}

void SkipTimerNode::onEnterTransitionDidFinish() {
    // Opens a new period before ".enter" is posted, so a listener that reads the skips left finds
    // the refilled number.
    if (isDailyVariableExpired(key(kDailyVar))) setDailyVariable(key(kDailyVar));
    KZTimerNode::onEnterTransitionDidFinish();
    postNotification(key(".enter"), nullptr, nullptr);
}

void SkipTimerNode::setTimerLabel(long seconds) {
    // endsCountdown() changes the tool count or the skips before anything is posted, so listeners
    // already see the new numbers.
    if (getCharacter() && m_model && endsCountdown(seconds)) {
        postNotification(key(".finishCounting"), nullptr, nullptr);
        postNotification(gc::Notifications::UpdateAllOverlays, nullptr, nullptr);
        forceFinish();
    }
    KZTimerNode::setTimerLabel(seconds);
}

bool SkipTimerNode::endsCountdown(long seconds) {
    // With 30 seconds left, no tool means go on and one tool means a skip; at 0 the count is not
    // asked and one unit is added.
    if (seconds != 0) {
        if (m_model->getToolCount(getToolId()) < 1) return false;
        if (seconds >= 1) {
            decreaseRemainingSkipMission();
            return true;
        }
    }
    m_model->increaseToolCount(getToolId(), 1);
    return true;
}

void SkipTimerNode::onTimerConsumed() { updateState(); }

void SkipTimerNode::updateState() {
    if (!m_model || m_model->getToolCount(getToolId()) != 0 || m_counting) return;
    postNotification(key(".startCounting"), nullptr, nullptr);
    countinueCounting();
}

bool SkipTimerNode::isDailyVariableExpired(const std::string& name) const {
    // Compares period indexes: with a period of 100, time 250 gives 2, so a stored 2 expires at
    // 300. Text that is no number reads as 0.
    return std::atol(KZS::UserDataCloudAdapter::instance()->get(name).c_str()) < currentPeriod();
}

void SkipTimerNode::setDailyVariable(const std::string& name) {
    // Without a character the period is not marked as opened, so a later call can still store the
    // allowance.
    if (!getCharacter()) return;
    KZS::UserDataCloudAdapter::instance()->put(name, std::to_string(currentPeriod()), true);
    setRemainingSkipMission(getNumberOfSkips());
}

int SkipTimerNode::getNumberOfSkips() const {
    return hasProperty("NumberOfSkips") ? getIntProperty("NumberOfSkips") : -1;
}

int SkipTimerNode::getSkipTime() const {
    return hasProperty("ResetSkipTime") ? getIntProperty("ResetSkipTime") : 86400;
}

int SkipTimerNode::getRemainingSkipMission() {
    const std::string stored =
        getCharacter() ? getGameCharacter()->loadData(key(kNumberOfSkips)) : std::string();
    // An empty entry means nothing is being counted, unlike a stored 0, which means no skips are
    // left.
    return stored.empty() ? kUncounted : std::atoi(stored.c_str());
}

void SkipTimerNode::setRemainingSkipMission(int skips) {
    // -1 is what getNumberOfSkips() gives without the property, and then no count is stored.
    if (skips == -1) return;
    if (getCharacter()) getGameCharacter()->setData(key(kNumberOfSkips), std::to_string(skips));
}

int SkipTimerNode::decreaseRemainingSkipMission() {
    if (!hasProperty("NumberOfSkips")) return -1;
    if (isDailyVariableExpired(key(kDailyVar))) {
        setDailyVariable(key(kDailyVar));
    } else if (const int left = getRemainingSkipMission(); left > 0) {
        setRemainingSkipMission(left - 1);
    }
    return getRemainingSkipMission();
}

long SkipTimerNode::currentPeriod() const {
    const int period = getSkipTime();
    // A "ResetSkipTime" of 0 or less would divide by nothing: it makes one endless period.
    return period > 0 ? qxUtils::cUtilities::getLocalTime() / period : 0;
}

void SkipTimerNode::observe(const std::string& name, void (SkipTimerNode::*handler)()) {
    subscribeOnce(this, name,
                  [this, handler](const std::string&, const KZS::NotificationData&) { (this->*handler)(); });
}
