/*
 * Picks and plays the hint for a room when help is asked for or starts on its own, choosing it
 * from the pet's state, the nodes on screen and the tools' targets. Plain hints go through
 * runHelpAnimation, which loads the room's help layer before playing a timeline. Bathroom and
 * clinic hints go through a search by tool priority that aims a hand node from a tool to its
 * target, while salon-style rooms send notifications instead. The kitchen and tool paths share
 * m_toolButtonsInPlace: when the tool row has to slide first, they flip it and schedule another
 * call one second later.
 */
#include <algorithm>

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Array.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Node.h"
#include "kzs/NotificationCenter.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/NodeProperties.h"
#include "nativeLayers/layers/Nuzzlepod/editions/NuzzlepodOndiViewController.h"
#include "nodes/KZDynamicPositionNode.h"

namespace gc = GlobalConstants;

namespace {

constexpr float kHelpRetryDelay = 1.0f;
constexpr float kBathHelpRepeatDelay = 4.0f;
// First level that gets "bathHelp"; level 5 still gets "bathHelpTooYoung".
constexpr int kBathHelpLevel = 6;
constexpr int kWipeMiddleState = 4;
// Both hunger limits are inclusive. At a value of 95 young mode still shows the bottle hint, while
// the other mode shows nothing until the value is 94 or less.
constexpr int kBottleHungerPercent = 95;
constexpr int kSliderHungerPercent = 94;

const char* const kBathroomTools[] = {"Sponge", "WaterTap", "Towel"};

// The node's anchor point in world space.
engine::Vec2 getAnchorPointWorldPosition(engine::Node* node) {
    // The anchor is a fraction of the content size, so it is scaled to local units before the
    // conversion: an anchor of (0.5, 0.5) on a 100 by 40 node gives the local point (50, 20).
    const engine::Vec2 anchor = node->getAnchorPoint();
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(anchor.x * size.width, anchor.y * size.height));
}

// Strict less-than, as std::sort requires of its comparator. Nodes with the same x may come out in
// either order.
bool compareNodeXPosition(engine::Node* a, engine::Node* b) {
    return a->getPosition().x < b->getPosition().x;
}

// Depth-first search: a child is tested before its own descendants, and a whole branch is searched
// before the next sibling. The first match wins, so the order of nodes in a help layer decides
// which hand is used when it holds several.
KZDynamicPositionNode* findHand(engine::Node* root) {
    if (!root) return nullptr;
    for (engine::Node* child : root->getChildren()) {
        if (auto* hand = dynamic_cast<KZDynamicPositionNode*>(child)) return hand;
        if (KZDynamicPositionNode* hand = findHand(child)) return hand;
    }
    return nullptr;
}

}  // namespace

void NuzzlepodOndiViewController::runHelpAnimation(const std::string& name, engine::Node* node, bool flag) {
    setCurrentHelpAnimation(name);
    loadHelp();
    runAnimation(name, node, flag);
}

// Can be called before every hint: a room whose help layer is already attached is recognised by
// its "name" property and is not loaded twice. Without a _help parent nothing is loaded.
void NuzzlepodOndiViewController::loadHelp() {
    const std::string room = getCurrentLocation();
    if (!_help || KZLayer::getChildByProperty(_help, "name", room)) return;
    tryLoadLayer(_help, "ccb/CCBs/Scenes/" + room + "Help.ccbi", -1, false, false);
}

void NuzzlepodOndiViewController::launchAutoHelp(float dt) {
    // Automatic help stays silent during the playground tutorial; help started by a button press
    // does not pass through this check.
    if (isPlaygroundTutorialRunning()) return;
    NuzzlepodViewController::launchAutoHelp(dt);
}

// The help buttons of the rooms

void NuzzlepodOndiViewController::kitchenHelpPressed(engine::Node*) {
    if (!m_toolButtonsInPlace) {
        runAnimation(gc::Timelines::ToolButtonsShiftBack, nullptr, false);
        // Set as soon as the slide starts, not when it ends, so the delayed call skips this branch
        // and goes on to choose a hint.
        m_toolButtonsInPlace = true;
        scheduleOnce(&NuzzlepodOndiViewController::_kitchenHelpPressed, kHelpRetryDelay);
        return;
    }
    // Mouth dirt outranks hunger: while its level is 1 or more a wipe hint is shown and the hunger
    // checks below are not reached.
    if (m_model.getSpotLevel("MouthDirt") >= 1) {
        const int state = m_model.getVisualState();
        // The wipe timeline depends on the visual state: 3 gives "KitchenHelpWipe", 4 gives
        // "KitchenHelpWipe3" and 5 gives "KitchenHelpWipe2".
        const char* wipe = state < kWipeMiddleState    ? "KitchenHelpWipe"
                           : state == kWipeMiddleState ? "KitchenHelpWipe3"
                                                       : "KitchenHelpWipe2";
        runHelpAnimation(wipe, nullptr, false);
        return;
    }
    const int hunger = m_model.getNeedValueInPercents("Hunger");
    if (isYoungMode()) {
        if (hunger <= kBottleHungerPercent) runHelpAnimation("KitchenHelpBottle", nullptr, false);
        return;
    }
    if (hunger > kSliderHungerPercent) return;
    if (isCategoryOpen())
        runHelpAnimation("KitchenHelpCategory", nullptr, false);
    else
        showToolSliderHint();
}

void NuzzlepodOndiViewController::_kitchenHelpPressed(float) { kitchenHelpPressed(nullptr); }

// The slider's hints are timelines of the room's help layer.
void NuzzlepodOndiViewController::showToolSliderHint() {
    loadHelp();
    std::vector<engine::Node*> slots;
    if (_toolSlider) {
        for (engine::Node* child : _toolSlider->getChildren()) {
            // Children without this property are not slots and would shift the numbering of the
            // hint timelines.
            if (hasDynamicProperty(child, "toolDynamicOrder")) slots.push_back(child);
        }
    }
    // Child order need not match screen order, and the index used below has to count slots from
    // left to right.
    std::sort(slots.begin(), slots.end(), compareNodeXPosition);
    // The first and last slots are skipped. With five slots, indexes 1 to 3 are tried, and a match
    // in the third slot from the left plays "KitchenHelpTool2". Writing i + 1 rather than size() -
    // 1 keeps the unsigned test correct for an empty list.
    for (std::size_t i = 1; i + 1 < slots.size(); ++i) {
        if (KZLayer::getChildByProperty(slots[i], "groupMoveLock", "KitchenTable")) {
            runAnimation("KitchenHelpTool" + std::to_string(i), nullptr, false);
            return;
        }
    }
    // Reached when no inner slot holds a node locked to the kitchen table, which includes a
    // missing or empty slider.
    runAnimation("PurchaseGroceries", nullptr, false);
}

void NuzzlepodOndiViewController::playgroundHelpPressed(engine::Node*) {
    if (m_model.isInTheMoodToPlay()) runHelpAnimation("playgroundHelp", nullptr, false);
}

void NuzzlepodOndiViewController::bathroomHelpPressed(engine::Node*) { runBathRoomHelpAnimation(0); }
void NuzzlepodOndiViewController::clinicHelpPressed(engine::Node*) { runClinicHelpAnimation(0); }
void NuzzlepodOndiViewController::salonHelpPressed(engine::Node*) { runSalonHelpAnimation(false); }

void NuzzlepodOndiViewController::gardenHelpPressed(engine::Node*) {
    runSalonHelpAnimation(false);
    m_plotsHelper.startStateDependentTooltip();
}

void NuzzlepodOndiViewController::bedroomHelpPressed(engine::Node*) {
    runHelpAnimation("bedroomHelp", nullptr, false);
}

void NuzzlepodOndiViewController::diaperHelpPressed(engine::Node*) {
    // A missing phase 1 node counts as phase 2.
    const bool phase1 = _diaperPhase1 && _diaperPhase1->isVisible();
    runHelpAnimation(phase1 ? "diaperHelpPhase1" : "diaperHelpPhase2", nullptr, false);
}

// The restroom, the small sink and the dance room have no help of their own.
void NuzzlepodOndiViewController::noHelpPressed(engine::Node*) {}

void NuzzlepodOndiViewController::salonToolBlocker(engine::Node*) { runSalonCapeHelpAnimation(); }

// Tool-priority help

void NuzzlepodOndiViewController::_bathroomHelpPressed(float) { runBathRoomHelpAnimation(0); }

// Putting a bathroom tool back shows the help again while the tutorial lasts; each tool's
// put-back is observed once however often the help runs.
void NuzzlepodOndiViewController::runBathRoomHelpAnimation(float) {
    const std::vector<std::string> tools(std::begin(kBathroomTools), std::end(kBathroomTools));
    const bool tutorial = !isBathroomTutorialCompleted();
    if (tutorial) {
        KZS::NotificationCenter* centre = KZS::NotificationCenter::sharedNotificationCenter();
        for (const std::string& tool : tools) {
            const std::string name = tool + ".backInPlace";
            // Removing before adding keeps one observer per tool, since this method runs again
            // after each put-back and would otherwise stack up callbacks.
            centre->removeObserver(this, name);
            centre->addObserver(name, this, [this](const std::string&, const KZS::NotificationData& data) {
                onBathroomToolBackInPlace(data);
            });
        }
    }
    runHelpAnimationByToolPriority("bathroomHelp", tools, "Sponge",
                                   &NuzzlepodOndiViewController::runBathRoomHelpAnimation, tutorial);
}

void NuzzlepodOndiViewController::onBathroomToolBackInPlace(const KZS::NotificationData&) {
    // The observers are not removed when the tutorial ends, so the state is checked again at the
    // time of each put-back.
    if (!isBathroomTutorialCompleted()) runBathRoomHelpAnimation(0);
}

void NuzzlepodOndiViewController::runClinicHelpAnimation(float) {
    runHelpAnimationByToolPriority("clinicHelp", {"Tweezers", "Bandage", "Polidin", "Lice"}, "Tweezers",
                                   &NuzzlepodOndiViewController::runClinicHelpAnimation, false);
}

// Walks the tools in the order given and shows the hint for the first one that is present and has
// an active target, so the list order is the priority. m_toolHelpFinished silences the search
// until finishLocationChange clears it on the next room change. If no tool qualifies, useFallback
// decides between the default notification and a hint on fallbackTool.
void NuzzlepodOndiViewController::runHelpAnimationByToolPriority(const std::string& help,
                                                                 const std::vector<std::string>& tools,
                                                                 const std::string& fallbackTool,
                                                                 HelpRetry retry, bool useFallback) {
    if (help.empty() || m_toolHelpFinished) return;
    for (const std::string& id : tools) {
        engine::Node* tool = _tools ? KZLayer::getChildByProperty(_tools, "toolId", id) : nullptr;
        engine::Node* target = tool ? getToolActiveTarget(id) : nullptr;
        if (!target) continue;
        runHelpAnimationOnTool(help, tool, target, retry);
        m_toolHelpFinished = isToolHelpLimiter(id);
        return;
    }
    if (!useFallback) {
        notify("DefaultHelpAnimation");
        return;
    }
    engine::Node* fallback = _tools ? KZLayer::getChildByProperty(_tools, "toolId", fallbackTool) : nullptr;
    if (!fallback) return;
    const std::string ids = stringProperty(fallback, "toolTargetIds");
    // Takes the first id of a comma-separated list: "a,b" gives "a". Without a comma find returns
    // npos and the whole string is used.
    const std::string firstTarget = ids.substr(0, ids.find(','));
    engine::Node* target =
        firstTarget.empty() ? nullptr : KZLayer::getChildByProperty(getView(), "targetId", firstTarget);
    if (target) runHelpAnimationOnTool(help, fallback, target, retry);
}

void NuzzlepodOndiViewController::runHelpAnimationOnTool(const std::string& help, engine::Node* tool,
                                                         engine::Node* target, HelpRetry retry) {
    loadHelp();
    KZDynamicPositionNode* hand = findHand(_help);
    if (!hand) return;
    const float width = getView()->getContentSize().width;
    const engine::Vec2 p = getAnchorPointWorldPosition(tool);
    // With the row in place, a tool past the right edge needs ToolButtonsShift; with the row
    // shifted, a tool left of zero needs the shift back. For a view 1000 wide, a tool at x 1200
    // with the row in place starts the shift and clears m_toolButtonsInPlace.
    const bool offRight = m_toolButtonsInPlace && p.x > width;
    const bool offLeft = !m_toolButtonsInPlace && p.x < 0;
    if (offRight || offLeft) {
        runAnimation(offRight ? gc::Timelines::ToolButtonsShift : gc::Timelines::ToolButtonsShiftBack,
                     nullptr, false);
        m_toolButtonsInPlace = offLeft;
        scheduleOnce(retry, kHelpRetryDelay);
        return;
    }
    // The hand's path is set before the timeline starts, from the tool's anchor to the target's,
    // both in world space.
    hand->setWorldPoints({p, getAnchorPointWorldPosition(target)});
    setCurrentHelpAnimation(help);
    runAnimation(help, nullptr, true);
}

bool NuzzlepodOndiViewController::isToolHelpLimiter(const std::string& toolId) const {
    engine::Node* tool = _tools ? KZLayer::getChildByProperty(_tools, "toolId", toolId) : nullptr;
    return hasDynamicProperty(tool, "helpFinisher");
}

// Salon, spa, bath, sink and garden

void NuzzlepodOndiViewController::runSalonHelpAnimation(bool capeOnly) {
    loadHelp();
    const std::string room = getCurrentLocation();
    engine::Node* cape = _foreground ? KZLayer::getChildByProperty(_foreground, "toolId", "cape") : nullptr;
    // A cape with the general id "cape" is preferred; otherwise the room's own is looked up, such
    // as "spaCape" in the spa.
    if (!cape && _foreground) cape = KZLayer::getChildByProperty(_foreground, "toolId", room + "Cape");
    std::string suffix;
    // A visible cape comes first. Without one, capeOnly leaves the suffix empty and nothing is
    // sent; otherwise the hint points at the side panel or the category button, for example
    // "spaHelp.sidePanel" while a category is open.
    if (cape && isNodeSeen(cape))
        suffix = "Help.cape";
    else if (!capeOnly)
        suffix = isCategoryOpen() ? "Help.sidePanel" : "Help.categoryButton";
    if (!suffix.empty()) notify(room + suffix);
}

void NuzzlepodOndiViewController::runSalonCapeHelpAnimation() {
    // Repeated blocker taps would otherwise request the cape hint again while it is still playing.
    if (!isAnimationRunning("capeHelp" + getCurrentLocation())) runSalonHelpAnimation(true);
}

void NuzzlepodOndiViewController::onCapeEntered() { runSalonCapeHelpAnimation(); }

// The bath help repeats 4 s after each run while the pet stays in the bath.
void NuzzlepodOndiViewController::runBathHelpAnimation(float) {
    runHelpAnimation(m_model.getCurrentLevel() < kBathHelpLevel ? "bathHelpTooYoung" : "bathHelp", nullptr,
                     false);
}

void NuzzlepodOndiViewController::onBathHelpAnimationCompleted() {
    scheduleOnce(&NuzzlepodOndiViewController::runBathHelpAnimation, kBathHelpRepeatDelay);
}

void NuzzlepodOndiViewController::onEnergyFull() {
    notify(gc::Notifications::EnergyFullReached);
    runHelpAnimation("bedroomHelp", nullptr, false);
    scheduleBedroomLampPointer();
}
