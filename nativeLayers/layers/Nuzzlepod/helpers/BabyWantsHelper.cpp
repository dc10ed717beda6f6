/*
 * Opens and closes the pet's wants bubble on a scheduler tick and on the LaunchBabyWants
 * notification. Both routes meet in launchBabyWants: the tick waits for isDue(), while the
 * notification forces its way past that time check. m_showing splits the method: while it is set,
 * calls count toward closing, otherwise they try to open. m_lastTime marks the start of the
 * current wait for both halves.
 */
#include "nativeLayers/layers/Nuzzlepod/helpers/BabyWantsHelper.h"

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzs/NotificationCenter.h"
#include "kzs/SystemTime.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewControllerInterface.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperPosts.h"

namespace gc = GlobalConstants;

namespace {

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

}  // namespace

// The wait starts at construction, so the first unforced bubble needs a full period too. The
// observer and the tick both capture this, which is why the destructor removes both.
BabyWantsHelper::BabyWantsHelper(NuzzlepodViewControllerInterface& view, GameCharacterInterface& model)
    : m_lastTime(KZS::SystemTime::universalTime()), m_view(view), m_model(model) {
    KZS::NotificationCenter::sharedNotificationCenter()->addObserver(
        gc::Notifications::LaunchBabyWants, this,
        [this](const std::string&, const KZS::NotificationData&) { onViewLaunchBabyWants(); });
    scheduleTick();
}

BabyWantsHelper::~BabyWantsHelper() {
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
    scheduler()->unscheduleAllForTarget(this);
}

void BabyWantsHelper::scheduleTick() {
    scheduler()->schedule([this](float dt) { launchTimedBabyWants(dt); }, this, TICK_INTERVAL, false,
                          "babyWantsTick");
}

void BabyWantsHelper::onViewLaunchBabyWants() { launchBabyWants(true, true, ""); }

void BabyWantsHelper::launchTimedBabyWants(float) { launchBabyWants(false, false, ""); }

// Two ways to be due. With an "Idle" period of 20 and an "Active" period of 60, a player idle for
// 22 s gets a bubble 25 s after the last one; with an idle time of 0 it takes 60 s.
bool BabyWantsHelper::isDue() const {
    const double elapsed = (KZS::SystemTime::universalTime() - m_lastTime).total_microseconds() / 1e6;
    const float idle = m_view.getIdleTime();
    const float idlePeriod = m_view.getBabyWantsPeriod("Idle");
    if (idle > 0 && idle >= idlePeriod && elapsed >= idlePeriod) return true;
    return elapsed >= m_view.getBabyWantsPeriod("Active");
}

void BabyWantsHelper::launchBabyWants(bool force, bool ignoreNeedLimit, const std::string& room) {
    if (m_showing) {
        // A forced call counts here like a tick and opens nothing.
        if (++m_tickCount >= TICKS_TO_CLOSE) {
            closeBabyWants();
            // If the view refuses to close, the bubble stays up; closeBabyWants has reset the
            // count, so three more calls pass before the next try.
            if (m_view.shouldCloseBabyWants()) m_showing = false;
        }
        return;
    }
    // The view's veto comes before force, so it stops a forced bubble as well.
    if (m_view.shouldPreventBabyWants(ignoreNeedLimit)) return;
    if (!isDue() && !force) return;
    // The mark moves before a want is chosen, so finding no want also starts a new wait.
    m_lastTime = KZS::SystemTime::universalTime();
    const std::string want = room.empty() ? m_view.selectNeedForWants() : room;
    if (want.empty()) return;
    m_currentWant = want;
    m_showing = true;
    m_view.showBabyWants(want, false);
    logAppeared(want);
}

void BabyWantsHelper::logAppeared(const std::string& room) {
    HelperPosts::post(gc::Notifications::LogAnalyticsEvent,
                      {{"eventName", "Baby_Wants_Appeared"}, {"Location_Name", room}});
    const bool active = m_model.isDeltaDnaActive();
    HelperPosts::postComplex(active, {{"eventName", "babyWantsImpressions"},
                                      {"bubbleRoomName", room},
                                      {"roomName", m_view.getCurrentLocation()}});
    HelperPosts::postComplex(active, {{"eventName", "bubbleImpression"}, {"bubbleRoomName", room}});
}

void BabyWantsHelper::closeBabyWants(float) {
    m_lastTime = KZS::SystemTime::universalTime();
    if (m_view.shouldCloseBabyWants()) m_view.postNotification(gc::Notifications::BabyWantsExit, nullptr);
    m_tickCount = 0;
    scheduleTick();
}
