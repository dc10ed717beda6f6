/*
 * Drives the pet's restroom need from the timer that raises it to the trip that settles it. Once
 * the need is set, shouldGoToRestroom decides whether the pet leaves its room, and the layouts'
 * notifications then lead it through the toilet, the small sink and back. m_restroomReturnLocation
 * is both the way back and the sign that the trip came from the pet's want; when it is empty,
 * several steps behave as for a manual visit.
 */
#include "code/pebblimoor/GameCharacterInterface.h"
#include "kzs/UserDataService.h"
#include "kzs/view/RandomRange.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"

namespace {

const char* const kRestroom = "restroom";
const char* const kRestroomPeriod = "Restroom";
const char* const kDebugDryPants = "debugDryPants";
const float kDebugRestroomDelay = 1.0f;
const float kToiletHelpDelay = 1.0f;
const int kCertainIntensity = 100;

}  // namespace

// The pet's need of the restroom comes back one period after each trip.
void NuzzlepodViewController::scheduleRestroom() {
    // The debug setting replaces the model's period with a one second wait, even where no period
    // is configured.
    if (shouldGoToRestroomDebug()) {
        scheduleOnce(&NuzzlepodViewController::setRestroomNeeded, kDebugRestroomDelay);
    } else if (m_model.doesBabyWantsPeriodExists(kRestroomPeriod)) {
        scheduleOnce(&NuzzlepodViewController::setRestroomNeeded,
                     m_model.getBabyWantsPeriod(kRestroomPeriod));
    }
}

void NuzzlepodViewController::setRestroomNeeded(float) {
    // The debug path can schedule this without a period, so the period is checked again before the
    // need is raised.
    if (!m_model.doesBabyWantsPeriodExists(kRestroomPeriod)) return;
    m_restroomNeeded = true;
    m_babyWantsHelper.launchBabyWants(true, true, std::string());
}

bool NuzzlepodViewController::isRestroomNeeded() {
    if (shouldGoToRestroomDebug()) return true;
    // A need raised below the restroom's level is kept, and counts once the level is reached.
    return m_restroomNeeded && m_model.getCurrentLevel() >= m_model.getLocationRequiredLevel(kRestroom);
}

bool NuzzlepodViewController::shouldGoToRestroom() {
    // These checks come before the intensity is touched: asking while there is no need, or while
    // the pet is at the toilet or sink, doesn't make the need more pressing.
    if (!m_model.doesBabyWantsPeriodExists(kRestroomPeriod) || !isRestroomNeeded()) return false;
    const std::string location = getCurrentLocation();
    if (location == kRestroom || location == "sinkSmall") return false;
    return shouldGoToRestroomIntensity();
}

// Each ask makes the need more pressing, until the pet must go.
bool NuzzlepodViewController::shouldGoToRestroomIntensity() {
    m_model.increaseBabyWantsIntensity(kRestroomPeriod);
    const int intensity = m_model.getBabyWantsIntensityPercentage(kRestroomPeriod);
    if (intensity >= kCertainIntensity || shouldGoToRestroomDebug()) {
        setRestroomWants(true);
        // Turns the debug setting off, so that it forces one trip and not a trip at each ask.
        resetRestroomDebug();
        return true;
    }
    // Below 100 the intensity is a chance: at 30 a draw of 29 sends the pet and a draw of 30 does
    // not.
    return getRandomIntInRange(0, 100) < intensity;
}

bool NuzzlepodViewController::shouldGoToRestroomDebug() {
    return isDebugMode() && std::string(KZS::UserDataService::instance()->get(kDebugDryPants)) == "yes" &&
           m_model.getCurrentLevel() >= m_model.getLocationRequiredLevel(kRestroom);
}

void NuzzlepodViewController::resetRestroomDebug() {
    KZS::UserDataService::instance()->put(kDebugDryPants, "no");
    KZS::UserDataService::instance()->save();
}

bool NuzzlepodViewController::didComeFromBabyWant() const { return !m_restroomReturnLocation.empty(); }
bool NuzzlepodViewController::isRestroomMarkedNeeded() const { return m_restroomNeeded; }
const std::string& NuzzlepodViewController::getRestroomReturnLocation() const {
    return m_restroomReturnLocation;
}

// The trip's phases, announced by the restroom's layouts.

void NuzzlepodViewController::onRestroomFromBabyWant(const KZS::NotificationData&) {
    const std::string location = getCurrentLocation();
    // If the pet is already in the restroom, that is no place to return to, so the previous
    // location is kept.
    m_restroomReturnLocation = location == kRestroom ? m_locationsHelper.getPreviousLocation() : location;
}

void NuzzlepodViewController::onRestroomPhase1Started(const KZS::NotificationData&) {
    if (didComeFromBabyWant()) notify("HideRestroomArrow");
    setRestroomWants(false);
    m_babyWantsHelper.closeBabyWants(0);
    scheduleOnce(&NuzzlepodViewController::runRestroomToiletHelp, kToiletHelpDelay);
}

void NuzzlepodViewController::runRestroomToiletHelp(float) {
    runHelpAnimation("sitOnToiletHelp", nullptr, false);
}

void NuzzlepodViewController::onRestroomPhase1Completed(const KZS::NotificationData&) {
    // The need is met at the toilet, so its intensity starts afresh before the pet moves on to
    // wash.
    m_model.resetBabyWantsIntensity(kRestroomPeriod);
    moveToLocation("sinkSmall", false, true, false);
}

void NuzzlepodViewController::onRestroomPhase2Started(const KZS::NotificationData&) {
    // A manual visit stops here and neither clears a raised need nor starts a new period.
    if (!didComeFromBabyWant()) return;
    scheduleRestroom();
    m_restroomNeeded = false;
    notify("HideTools");
}

void NuzzlepodViewController::onRestroomPhase2Completed(const KZS::NotificationData&) {
    if (didComeFromBabyWant()) notify("HideSoap");
}

void NuzzlepodViewController::onRestroomFinished(const KZS::NotificationData&) {
    // A copy, so the name stays valid for the move even if the member changes meanwhile.
    const std::string returnLocation = m_restroomReturnLocation;
    if (!returnLocation.empty())
        moveToLocation(returnLocation, false, true, false);
    else
        m_babyWantsHelper.launchBabyWants(true, true, std::string());
    m_restroomReturnLocation.clear();
}

void NuzzlepodViewController::onRestroomFinishedManual(const KZS::NotificationData&) {
    // Forgets the way back without moving the pet.
    m_restroomReturnLocation.clear();
}

void NuzzlepodViewController::onRestroomHelpManual(const KZS::NotificationData&) {
    runHelpAnimation("restroomHelp", nullptr, false);
    m_currentHelpAnimation = "restroomHelp";
}

void NuzzlepodViewController::cancelRestroomToiletHelpAnimation(const KZS::NotificationData&) {
    stopAnimationIfRunning("sitOnToiletHelp");
}

void NuzzlepodViewController::cancelRestroomHelpAnimation(const KZS::NotificationData&) {
    stopCurrentHelpAnimation();
}

void NuzzlepodViewController::cancelSinkSmallHelpAnimation(const KZS::NotificationData&) {
    stopAnimationIfRunning("sinkSmallHelp");
}
