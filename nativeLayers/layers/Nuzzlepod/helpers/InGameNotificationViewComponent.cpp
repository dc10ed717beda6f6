/*
 * Drives the in-game message banner from notifications: a dialog request opens it, fills in its
 * label and starts a closing timer. m_open and the timer key kCloseKey together describe the one
 * banner, so a new message takes over the open one instead of stacking. A touch asks for a move to
 * the message's location and closes the banner early. Another trigger posts a made-up request with
 * random values.
 */
#include "nativeLayers/layers/Nuzzlepod/helpers/InGameNotificationViewComponent.h"

#include <cstdlib>

#include "app/GlobalConstants.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Label.h"
#include "kzs/NotificationCenter.h"
#include "kzs/SystemTime.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewControllerInterface.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperPosts.h"

namespace gc = GlobalConstants;

namespace {

const char* const kCloseKey = "inGameNotificationClose";

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

std::string valueOf(const engine::Dictionary* payload, const char* key) {
    return payload ? payload->valueForKey(key) : std::string();
}

// lrand48 never returns a negative number, so the result lies between 0 and bound - 1. The bound
// must be above zero.
long randomBelow(long bound) { return lrand48() % bound; }

}  // namespace

// The view is kept by reference and must outlive this component.
InGameNotificationViewComponent::InGameNotificationViewComponent(NuzzlepodViewControllerInterface& view)
    : m_view(view) {
    init();
}

// The timer and the observers call back through this, so both are removed here.
InGameNotificationViewComponent::~InGameNotificationViewComponent() {
    scheduler()->unscheduleAllForTarget(this);
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
}

void InGameNotificationViewComponent::init() {
    KZS::NotificationCenter* center = KZS::NotificationCenter::sharedNotificationCenter();
    center->addObserver(
        gc::Notifications::InGameNotificationDialog, this,
        [this](const std::string&, const KZS::NotificationData& data) { inGameNotificationTrigger(data); });
    center->addObserver(
        "inGameNotificationTouchAreaPressed", this,
        [this](const std::string&, const KZS::NotificationData&) { inGameNotificationTouchAreaPressed(); });
    center->addObserver("inGameTriggerPressed", this,
                        [this](const std::string&, const KZS::NotificationData&) { inGameTriggerPressed(); });
}

void InGameNotificationViewComponent::notify(const std::string& name) { HelperPosts::postWithId(name); }

void InGameNotificationViewComponent::inGameNotificationTrigger(const KZS::NotificationData& data) {
    // With the banner already open, the old timer is cancelled so that it cannot close the new
    // message early, and no second open notification is sent.
    if (m_open) {
        scheduler()->unschedule(kCloseKey, this);
    } else {
        m_open = true;
        notify("InGameNotificationOpen");
    }
    m_location = valueOf(data.dictionary, "inGameNotificationLocation");
    const int duration = std::atoi(valueOf(data.dictionary, "inGameNotificationDuration").c_str());
    // atoi gives 0 for an empty or non-numeric duration. No timer is then started, and the banner
    // stays until it is touched or a later message brings a timer.
    if (duration > 0) {
        scheduler()->schedule([this](float dt) { inGameNotificationScheduleFinish(dt); }, this,
                              static_cast<float>(duration), 0, 0, false, kCloseKey);
    }
    showText(valueOf(data.dictionary, "inGameNotificationText"));
}

void InGameNotificationViewComponent::showText(const std::string& text) {
    // An empty text leaves the label as it was.
    if (text.empty()) return;
    engine::Node* node = KZLayer::getChildByProperty(m_view.getView(), "name", "inGameNotificationTextLabel");
    if (auto* label = dynamic_cast<engine::Label*>(node)) label->setString(text);
}

// The room comes from stored user data: the scene checks it against its rooms before moving.
void InGameNotificationViewComponent::inGameNotificationTouchAreaPressed() {
    HelperPosts::post(gc::Notifications::MoveToLocationNotification, {{"location", m_location}});
    // The close follows directly, so the timer is cancelled first; otherwise it would send a
    // second close later.
    scheduler()->unschedule(kCloseKey, this);
    inGameNotificationScheduleFinish(0);
}

void InGameNotificationViewComponent::inGameNotificationScheduleFinish(float) {
    notify("InGameNotificationClose");
    m_open = false;
}

void InGameNotificationViewComponent::inGameTriggerPressed() {
    // The expiry lies 5 to 14 seconds ahead: a draw of 3 gives now + 8.
    const long long expiry = KZS::SystemTime::secondsSinceEpoch() + 5 + randomBelow(10);
    // The request takes the normal path through InGameNotificationController. Only five ids can be
    // drawn, so a repeated one replaces the message still waiting under it.
    HelperPosts::post(
        gc::Notifications::PrepareInGameNotification,
        {{"inGameNotificationText", "This is a notification " + std::to_string(randomBelow(100))},
         {"inGameNotificationDuration", std::to_string(5 + randomBelow(5))},
         {"inGameNotificationLocation", "bathroom"},
         {"inGameNotificationId", "thisIsNotif" + std::to_string(randomBelow(5))},
         {"inGameNotificationExpirationTime", std::to_string(expiry)}});
}
