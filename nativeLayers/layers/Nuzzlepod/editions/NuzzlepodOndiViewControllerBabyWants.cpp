/*
 * Picks the next want of the pet and decides when the wants bubble may appear. Both selectors
 * honour a forced want, then gather a set of excluded names and leave the draw to the model. One
 * flag, m_wantsAllowed, lets a single bubble through and is set again when the bubble ends or its
 * layer is unloaded. In washing rooms the tool check refills m_usableRoomTools, which holds back
 * alternative wants while it has entries and starts a delayed bubble when it has none.
 */
#include <set>

#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/nodes/Sprite.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/editions/NuzzlepodOndiViewController.h"

namespace {

bool isWashingRoom(const std::string& room) {
    return room == "sink" || room == "bathroom" || room == "sinkSmall";
}

// Rooms a want may not name while they are above the pet's level.
void excludeAboveLevel(GameCharacterInterface& model, std::set<std::string>& excluded,
                       std::initializer_list<const char*> rooms) {
    // A room that needs exactly the current level stays available: at level 5 a room requiring 5
    // is kept and one requiring 6 is excluded.
    const int level = model.getCurrentLevel();
    for (const char* room : rooms)
        if (model.getLocationRequiredLevel(room) > level) excluded.insert(room);
}

}  // namespace

// A forced answer comes first: a dirty diaper, then a restroom trip.
std::string NuzzlepodOndiViewController::forcedWant() {
    if (shouldChangeDiaper()) return "diaper";
    if (shouldGoToRestroom()) return "restroom";
    return {};
}

// An alternative want for the current room's need is returned even ahead of a dirty diaper. The
// forced want comes second, and the exclusions matter only when both are empty.
std::string NuzzlepodOndiViewController::selectNeedForWants() {
    const std::string room = getCurrentLocation();
    std::string want = m_model.selectAlternativeWant(room, getNeedFromLocation(room));
    if (!want.empty()) return want;
    want = forcedWant();
    if (!want.empty()) return want;
    std::set<std::string> excluded = {room};
    // Up to and including level 2 the playground is out whatever the mood; from level 3 the mood
    // alone decides.
    if (!m_model.isInTheMoodToPlay() || m_model.getCurrentLevel() <= 2) excluded.insert("playground");
    if (allClinicInjuriesHealed()) excluded.insert("clinic");
    if (room == "sinkSmall") excluded.insert("sink");
    excludeAboveLevel(m_model, excluded, {"spa", "petCare", "danceroom"});
    return m_model.selectBabyWants(excluded);
}

std::string NuzzlepodOndiViewController::selectNeedForExtraEnergy() {
    const std::string forced = forcedWant();
    if (!forced.empty()) return forced;
    std::set<std::string> excluded;
    // The exclusion set holds want names, so each need the model flags is translated by
    // findNeedBabyWants before it goes in.
    for (const std::string& need : m_model.getNeedsList())
        if (m_model.isExcludeFromRefuseToPlay(need)) excluded.insert(m_model.findNeedBabyWants(need));
    excluded.insert(getCurrentLocation());
    if (allClinicInjuriesHealed()) excluded.insert("clinic");
    excludeAboveLevel(m_model, excluded, {"spa", "petCare"});
    // These rooms are left out at every level, unlike the two checked just above.
    for (const char* room : {"bath", "sink", "sinkSmall", "restroom", "hairSalon", "garden"})
        excluded.insert(room);
    return m_model.selectBabyWants(excluded);
}

float NuzzlepodOndiViewController::getBabyWantsPeriod(const std::string& name) {
    return m_model.getBabyWantsPeriod(name);
}

bool NuzzlepodOndiViewController::shouldCloseBabyWants() { return !isRestroomWantsPending(); }

void NuzzlepodOndiViewController::extraEnergyLayerLoaded(engine::Node* node) {
    // The want forms the tail of the notification name, so a dirty diaper posts
    // "ExtraEnergydiaper".
    notifySpecificNode(node, "ExtraEnergy" + selectNeedForExtraEnergy(),
                       static_cast<engine::Dictionary*>(nullptr));
}

void NuzzlepodOndiViewController::startShowingBabyWants() {
    if (!m_wantsAllowed || m_wantsBubbleDisabledOnClick || m_wantsBubbleBlocked) return;
    // Cleared before the launch, so a repeated call stops at the test above until
    // endShowingBabyWants or unloadWantsLayer sets it again.
    m_wantsAllowed = false;
    m_babyWantsHelper.launchBabyWants(true, true, "");
}

void NuzzlepodOndiViewController::endShowingBabyWants() { m_wantsAllowed = true; }

void NuzzlepodOndiViewController::unloadWantsLayer() {
    m_wantsAllowed = true;
    if (_babyWants) tryUnloadLayer(_babyWants, "BabyWants");
    m_babyWantsHelper.setShowing(false);
}

// Relies on the list left by the last checkBabyWantsOnToolsUsed run. A room without a need, or an
// empty list, prevents nothing.
bool NuzzlepodOndiViewController::shouldPreventAlternativeBabyWants() {
    const std::string need = getNeedFromLocation(getCurrentLocation());
    if (need.empty()) return false;
    return m_model.getNeedValueInPercents(need) < m_model.getBabyWantsUpperNeedLimit(need) &&
           !m_usableRoomTools.empty() && m_model.hasAlternativeWant(need);
}

// A washing room's tools the pet can still use; with none left, the bubble shows by itself.
void NuzzlepodOndiViewController::checkBabyWantsOnToolsUsed(float) {
    // Cleared before the room test, so tools from a washing room do not linger once the pet is
    // elsewhere.
    m_usableRoomTools.clear();
    const std::string room = getCurrentLocation();
    if (!isWashingRoom(room)) return;
    const std::string need = getNeedFromLocation(room);
    engine::Array* tools = _tools ? KZLayer::getChildrenWithProperty(_tools, "toolId") : nullptr;
    for (std::size_t i = 0; tools && i < tools->count(); ++i) {
        auto* node = dynamic_cast<engine::Node*>(tools->objectAtIndex(i));
        auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
        if (!node || !properties) continue;
        if (properties->hasProperty("isCategory") && properties->getBoolProperty("isCategory")) continue;
        // A tool scaled to zero on either axis still reports itself visible, hence the separate
        // scale tests.
        if (!node->isVisible() || node->getScaleX() == 0 || node->getScaleY() == 0) continue;
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        if (sprite && sprite->getOpacity() == 0) continue;
        const std::string tool = properties->getStringProperty("toolId");
        // The alternative want depends on the room's need and not on the tool, so when there is
        // none every tool drops out and the bubble gets scheduled.
        if (tool == "BubbleMaking" || !m_model.doesToolExists(tool) || !m_model.hasAlternativeWant(need))
            continue;
        if (m_model.getCurrentLevel() < m_model.getToolRequiredLevel(tool)) continue;
        // The tap and the soap count as usable even without an active target.
        if (!getToolActiveTarget(tool) && tool != "WaterTap" && tool != "Soap") continue;
        m_usableRoomTools.push_back(tool);
    }
    if (m_usableRoomTools.empty())
        scheduleOnce(&NuzzlepodOndiViewController::launchBabyWantsOnToolsUsedDelayed, 2.0f);
}

void NuzzlepodOndiViewController::launchBabyWantsOnToolsUsedDelayed(float) {
    m_babyWantsHelper.launchBabyWants(true, true, "");
}
