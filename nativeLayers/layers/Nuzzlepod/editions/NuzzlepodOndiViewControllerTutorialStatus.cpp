/*
 * Stores tutorial progress in the cloud-backed user data, turns it into notifications, and reports
 * tutorial steps as analytics events. Statuses are plain strings compared with "passed" or
 * "active", so a change of spelling would change the outcome of those checks. Analytics numbering
 * comes from a stage file loaded on the first event that gets past the completion check. The rest
 * runs repeating timers that point at bedroom controls; each timer callback just posts a
 * notification, and the matching handlers start or stop it.
 */
#include <cstdio>

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzs/CMService.h"
#include "kzs/KZDictionary.h"
#include "kzs/UserDataCloudAdapter.h"
#include "nativeLayers/layers/Nuzzlepod/editions/NuzzlepodOndiViewController.h"

namespace gc = GlobalConstants;

namespace {

struct RoomTutorial {
    const char* room;
    const char* statusKey;
    const char* tutorialName;
};

// Each row ties a room, whose required level gates the check, to its status key and to the prefix
// of the notification posted for it.
const RoomTutorial kRoomTutorials[] = {
    {"garden", "GardenTutorialStatus", "gardenTutorial"},
    {"petCare", "PetCareTutorialStatus", "petCareTutorial"},
    {"danceroom", "DanceroomTutorialStatus", "danceroomTutorial"},
    {"clinic", "ClinicTutorialStatus", "clinicTutorial"},
    {"hairSalon", "HairSalonTutorialStatus", "hairSalonTutorial"},
    {"spa", "SpaTutorialStatus", "spaTutorial"},
};

const char* const kBathroomStatus = "BathroomTutorialStatus";

std::string cloud(const std::string& key) { return KZS::UserDataCloudAdapter::instance()->get(key); }

}  // namespace

void NuzzlepodOndiViewController::notifyPendingTutorials() {
    for (const RoomTutorial& row : kRoomTutorials)
        notifyPendingTutorial(row.room, row.statusKey, row.tutorialName);
}

void NuzzlepodOndiViewController::notifyPendingTutorial(const std::string& room, const std::string& statusKey,
                                                        const std::string& tutorialName) {
    // Reaching exactly the required level is enough. Any status other than "passed" is announced
    // as pending, so the spa row gives either "spaTutorialPassed" or "spaTutorialPending".
    if (m_model.getCurrentLevel() < m_model.getLocationRequiredLevel(room)) return;
    notify(tutorialName + (cloud(statusKey) == "passed" ? "Passed" : "Pending"));
}

// The stage file is read once per scene; its three values do not change while the game runs.
void NuzzlepodOndiViewController::sendTutorialEvent(const std::string& eventName, int step,
                                                    const std::string& missionName) {
    // Once the playground tutorial is completed, just step 5 and the steps of an active tap-first
    // tutorial are still reported. The test uses the caller's step, before the stage file can
    // replace it below.
    if (isPlaygroundTutorialCompleted() && step != 5 && !isTapFirstTutorialActive()) return;
    if (!m_tutorialFileRead) {
        // Set before the load, so a missing or empty stage file is not looked up again on each
        // event.
        m_tutorialFileRead = true;
        const KZDictionary root =
            KZDictionary::createWithContentsOfFile(KZS::CMService::lookForFile("tutorial.plist"));
        if (!root.isEmpty()) {
            engine::Array* stages = root.getArray("stages");
            m_tutorialStages = stages ? static_cast<int>(stages->count()) : 0;
            m_tutorialEndStage = root.getInt("tutorialEndStageNumber", 6);
            const KZDictionary numbers = root.getDictionary("stageAnalyticsNumber");
            if (!numbers.isEmpty())
                for (const std::string& key : numbers.getRaw()->allKeys())
                    m_stageAnalyticsNumbers[key] = numbers.getInt(key);
        }
    }
    // A number listed for the event in the stage file wins over the step the caller passed.
    const auto number = m_stageAnalyticsNumbers.find(eventName);
    if (number != m_stageAnalyticsNumbers.end()) step = number->second;
    if (!m_model.isDeltaDnaActive()) return;
    // With 4 stages, step 2 gives 4 + 2 + 3 = 9 completed and the name prefix "09". With the
    // default end stage 6, the required count is 4 + 6 + 2 = 12, which step 5 reaches exactly.
    const int completed = m_tutorialStages + step + 3;
    char stepName[16];
    std::snprintf(stepName, sizeof stepName, "%02d", completed);
    engine::Dictionary* payload = engine::Dictionary::create();
    // The dictionary takes the value first and the key second.
    payload->setString("tutorial", "eventName");
    payload->setString(std::to_string(completed), "tutorialStepsCompleted");
    payload->setString(std::to_string(m_tutorialStages + m_tutorialEndStage + 2), "tutorialStepsRequired");
    payload->setString(std::string(stepName) + "." + eventName, "tutorialStepName");
    payload->setString(missionName, "missionName");
    payload->setString("MainTutorial", "tutorialID");
    notify(gc::Notifications::LogComplexAnalyticsEvent, payload);
}

// Everything but "active" counts as completed, an empty status included. This is the reverse of
// notifyPendingTutorial, where everything but "passed" is pending.
bool NuzzlepodOndiViewController::isBathroomTutorialCompleted() { return cloud(kBathroomStatus) != "active"; }

void NuzzlepodOndiViewController::setBathroomTutorialCompleted() {
    KZS::UserDataCloudAdapter::instance()->put(kBathroomStatus, "passed", true);
}

void NuzzlepodOndiViewController::setBathroomTutorialActive() {
    KZS::UserDataCloudAdapter::instance()->put(kBathroomStatus, "active", true);
}

void NuzzlepodOndiViewController::activateInGameTutorials() {
    setBathroomTutorialActive();
    setPlaygroundTutorialActive();
}

void NuzzlepodOndiViewController::onIntroPetTutorialFinished(const KZS::NotificationData&) {
    if (!isPetTutorialCompleted()) notify("playPetTutorial");
}

// Once the pet tutorial counts as completed, a repeated finish neither posts the outro again nor
// writes the status again.
void NuzzlepodOndiViewController::onPlayPetTutorialFinished(const KZS::NotificationData&) {
    if (isPetTutorialCompleted()) return;
    notify("outroPetTutorial");
    setPetTutorialCompleted();
}

// Bedroom pointers

void NuzzlepodOndiViewController::scheduleRepeating(void (NuzzlepodOndiViewController::*timer)(float),
                                                    const std::string& helpId) {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // Dropping the old timer first means a second call starts over with the initial delay and
    // freshly read periods. The help id selects the delays and nothing else.
    scheduler->unschedule(timer, this);
    scheduler->schedule(timer, this, static_cast<float>(m_model.getAutoHelpToolPeriodicDelay(helpId)),
                        engine::kRepeatForever,
                        static_cast<float>(m_model.getAutoHelpToolInitialDelay(helpId)), false);
}

void NuzzlepodOndiViewController::unscheduleTimer(void (NuzzlepodOndiViewController::*timer)(float)) {
    engine::Director::getInstance()->getScheduler()->unschedule(timer, this);
}

void NuzzlepodOndiViewController::onShowBedroomLampPointer() {
    loadHelp();
    // The pointer is held back only when the pet is awake and its energy is above the limit. With
    // a limit of 80, energy 81 returns here while 80 goes on to schedule, and a sleeping pet gets
    // the pointer at any energy.
    if (m_model.getNeedValueInPercents("Energy") > m_model.getBabyWantsUpperNeedLimit("Energy") &&
        !m_model.isInSleepingMode())
        return;
    scheduleBedroomLampPointer();
}

void NuzzlepodOndiViewController::scheduleBedroomLampPointer() {
    scheduleRepeating(&NuzzlepodOndiViewController::showBedroomLampPointer, "Mobile");
}

void NuzzlepodOndiViewController::showBedroomLampPointer(float) { notify("showLampHelp"); }

// At full energy the lamp pointer timer is restarted. Below that, pressing on has the same effect
// as pressing off: the timer stops and the pointer is hidden.
void NuzzlepodOndiViewController::onMobileOnPressed() {
    if (m_model.getNeedValueInPercents("Energy") >= 100) {
        scheduleBedroomLampPointer();
        return;
    }
    onMobileOffPressed();
}

void NuzzlepodOndiViewController::onMobileOffPressed() {
    unscheduleTimer(&NuzzlepodOndiViewController::showBedroomLampPointer);
    notify("hideLampPointer");
}

void NuzzlepodOndiViewController::onShowBedroomRushButtonPointer() {
    // Ad readiness is read once, here, and decides which of the two timers starts. Each branch
    // replaces just its own timer, and each of the two hide handlers below stops one of them.
    if (isRewardedAdReady())
        scheduleRepeating(&NuzzlepodOndiViewController::showBedroomRushButtonPointer, "rushButtonRv");
    else
        scheduleRepeating(&NuzzlepodOndiViewController::showBedroomSkipSleepPointer, "SkipSleep");
}

void NuzzlepodOndiViewController::showBedroomRushButtonPointer(float) { notify("showRushButtonHelp"); }
void NuzzlepodOndiViewController::showBedroomSkipSleepPointer(float) { notify("showSkipSleepHelp"); }

void NuzzlepodOndiViewController::onHideBedroomRushButtonPointer() {
    unscheduleTimer(&NuzzlepodOndiViewController::showBedroomRushButtonPointer);
}

void NuzzlepodOndiViewController::onHideBedroomSkipSleepPointer() {
    unscheduleTimer(&NuzzlepodOndiViewController::showBedroomSkipSleepPointer);
}
