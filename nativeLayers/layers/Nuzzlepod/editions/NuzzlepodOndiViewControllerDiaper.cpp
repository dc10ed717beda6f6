/*
 * Runs the diaper cycle and the clothes and props that change with the room. A timer marks the
 * diaper dirty, updateDiaperNode turns that mark into visible nodes and a single announcement, and
 * onChangeDiaper clears the mark and restarts the timer. Whether the diaper can be seen depends on
 * the room, the cape and a flag in cloud user data that the pants handlers write. The bathroom
 * part offers help until its tutorial has been passed.
 */
#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Node.h"
#include "kzs/NotificationCenter.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/UserDataService.h"
#include "nativeLayers/layers/Nuzzlepod/editions/NuzzlepodOndiViewController.h"
#include "nodes/HelperUtils.h"

namespace gc = GlobalConstants;

namespace {

// Dirt is tested by equality with kDirty, so this value only has to differ from it.
constexpr int kClean = 101;
constexpr int kDirty = -1;
constexpr int kReachedHints = 2;
constexpr float kDiaperDoneRetry = 1.0f;
constexpr float kBathroomHelpDelay = 1.0f;

const char* const kUsingDiaper = "using diaper";

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

}  // namespace

// The diaper's dirt

void NuzzlepodOndiViewController::scheduleDiaper() {
    if (!m_model.doesBabyWantsPeriodExists("Diaper")) return;
    float period = m_model.getBabyWantsPeriod("Diaper");
    KZS::UserDataService* local = KZS::UserDataService::instance();
    if (std::string(local->get("debugDirtyPants")) == "yes") {
        // The debug switch works once: it is turned off and saved before use, so the following
        // call goes back to the model's period.
        local->put("debugDirtyPants", "no");
        local->save();
        period = 0;
    }
    auto dirt = &NuzzlepodOndiViewController::dirtDiaper;
    // Removing a pending timer first keeps a single one, counted from the latest call.
    scheduler()->unschedule(dirt, this);
    scheduleOnce(&NuzzlepodOndiViewController::dirtDiaper, period);
}

// Only the mark changes here; the nodes follow at the next updateDiaperNode.
void NuzzlepodOndiViewController::dirtDiaper(float) { m_diaperDirtLevel = kDirty; }

bool NuzzlepodOndiViewController::isDiaperMode() const {
    return !m_model.isBabyWantsExpired("diaper", m_model.getCurrentLevel());
}

bool NuzzlepodOndiViewController::isDiaperDirty() {
    // The bathroom masks the dirt without clearing the mark, so the diaper counts as dirty again
    // once the pet leaves.
    return isDiaperMode() && m_diaperDirtLevel == kDirty && getCurrentLocation() != "bathroom";
}

bool NuzzlepodOndiViewController::shouldChangeDiaper() {
    // In the changing room this is false, so neither a tap nor a forced want sends the pet where
    // it already is.
    return isDiaperDirty() && getCurrentLocation() != "diaper";
}

bool NuzzlepodOndiViewController::isBareDiaper() const {
    return KZS::UserDataCloudAdapter::instance()->get("usingDiaperVisible") == kUsingDiaper;
}

// Three rooms show the diaper whatever the pants do, the spa shows it until the cape is on, and
// elsewhere the saved flag decides.
bool NuzzlepodOndiViewController::isBareDiaperVisible() {
    const std::string room = getCurrentLocation();
    if (room == "diaper" || room == "clinic" || room == "bathroom") return true;
    if (room == "spa") return !m_capeOn;
    return isBareDiaper();
}

void NuzzlepodOndiViewController::updateDiaperNode() {
    if (!_diaper || !_dirtyDiaper || m_profileOpen) return;
    if (!isDiaperMode()) {
        if (_diaper->isVisible()) _diaper->setVisible(false);
        return;
    }
    const bool dirty = isDiaperDirty();
    // The notified flag limits the announcement to once per dirtying, and an open home dialog puts
    // it off to a later update.
    if (dirty && !_dirtyDiaper->isVisible() && !m_diaperDirtNotified && !isHomeDialogOpen()) {
        m_diaperDirtNotified = true;
        notify("diaperBecomeDirty");
        ++m_dirtyDiaperCount;
        KZS::UserDataCloudAdapter::instance()->put("dirtyDiaperOccasionCount",
                                                   HelperUtils::intToStr(m_dirtyDiaperCount, "0"), true);
        // The count is raised before this test, so from zero the first and second dirty diapers
        // post the hint and the third does not.
        if (m_dirtyDiaperCount <= kReachedHints) notify("dirtyDiaperReach");
    }
    // A dirt not yet told (the map is open) stays hidden, so it is told once the map closes.
    const bool bare = isBareDiaperVisible();
    _diaper->setVisible(bare);
    _dirtyDiaper->setVisible(dirty && bare && m_diaperDirtNotified);
    // The particles follow the dirt alone, so they show even while pants cover the diaper.
    show(_dirtyDiaperParticles, dirty);
}

void NuzzlepodOndiViewController::diaperPressed(engine::Node*) {
    stopCurrentHelpAnimation();
    if (!shouldChangeDiaper()) return;
    setLocationChangeSource("DiaperTap");
    moveToLocation("diaper", false, true, false);
}

void NuzzlepodOndiViewController::onChangeDiaper(const KZS::NotificationData&) {
    m_diaperDirtLevel = kClean;
    // Must be reset together with the level; left set, the next dirt would appear without being
    // announced or counted.
    m_diaperDirtNotified = false;
    scheduleDiaper();
    updateDiaperNode();
}

// The change's end takes the pet back; a second end of the timeline keeps the one retry timer.
void NuzzlepodOndiViewController::diaperDone(float) {
    setLocationChangeSource("DiaperSceneClosed");
    m_model.onLocationRefusalRVSuccess();
    // A refused move leaves the timer in place, so the move is tried again on its next call.
    if (moveToLocation(m_returnLocation, false, true, false)) {
        scheduler()->unschedule(&NuzzlepodOndiViewController::diaperDone, this);
    }
}

void NuzzlepodOndiViewController::showDirtyDiaperParticles(float) {
    if (_dirtyDiaperParticles) _dirtyDiaperParticles->setScale(1.0f);
}

// Pants over the diaper

void NuzzlepodOndiViewController::setIsBareDiaper(const std::string& value) {
    KZS::UserDataCloudAdapter::instance()->put("usingDiaperVisible", value, true);
}

void NuzzlepodOndiViewController::pantsAreVisible() {
    // Repeated posts end here without another cloud write. In a room such as the clinic the diaper
    // stays visible anyway and only the saved flag changes.
    if (!_diaper || !_diaper->isVisible()) return;
    setIsBareDiaper("not using diaper");
    updateDiaperNode();
}

void NuzzlepodOndiViewController::pantsAreNotVisible() {
    if (!_diaper || _diaper->isVisible()) return;
    setIsBareDiaper(kUsingDiaper);
    updateDiaperNode();
}

// Cape, shower cap, wipe and bottle

void NuzzlepodOndiViewController::onCapeOn() {
    const std::string room = getCurrentLocation();
    // Set before the node update, because in the spa the diaper's visibility is read from this
    // flag.
    m_capeOn = true;
    updateDiaperNode();
    stopAnimationIfRunning("capeHelp" + room);
    if (room == "hairSalon") notify("hairNeedBarBlocker1Gone");
    handleDressUpShirtsNode(room);
}

void NuzzlepodOndiViewController::handleShowerCap(const std::string& room) {
    // Cap and hair are swapped as a pair; with either one absent both keep their state.
    if (!_hairNode || !_showerCap) return;
    const bool bathroom = room == "bathroom";
    _showerCap->setVisible(bathroom);
    _hairNode->setVisible(!bathroom);
    show(_hairBack, !bathroom);
}

// Young means below the level at which the "Veg" category opens; such a pet gets the bottle in the
// kitchen and an older one the wipe.
bool NuzzlepodOndiViewController::isYoungMode() {
    return m_model.getCurrentLevel() < getRequiredLevel("Veg", OVERLAY_TYPE_CATEGORY, false);
}

void NuzzlepodOndiViewController::updateWipeAndBottle() {
    if (!_wipe || getCurrentLocation() != "kitchen") return;
    const bool young = isYoungMode();
    _wipe->setVisible(!young);
    show(_wipebg, !young);
    show(_bottle, young);
}

// The bathroom

void NuzzlepodOndiViewController::onBathroomEnter(const KZS::NotificationData&) {
    if (isBathroomTutorialCompleted()) return;
    scheduleOnce(&NuzzlepodOndiViewController::_bathroomHelpPressed, kBathroomHelpDelay);
    KZS::NotificationCenter* centre = KZS::NotificationCenter::sharedNotificationCenter();
    // The bathroom may be entered many times before the tutorial is passed, and removing the old
    // observer first keeps one handler instead of one per visit.
    centre->removeObserver(this, gc::Notifications::TowelAllvisited);
    centre->addObserver(
        gc::Notifications::TowelAllvisited, this,
        [this](const std::string&, const KZS::NotificationData& data) { onTowelAllVisited(data); });
}

void NuzzlepodOndiViewController::onTowelAllVisited(const KZS::NotificationData&) {
    KZS::UserDataCloudAdapter::instance()->put("BathroomTutorialStatus", "passed", true);
}

void NuzzlepodOndiViewController::onSpongeFull() { notify(gc::Notifications::SpongeTowelAdapter); }
