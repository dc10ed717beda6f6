/*
 * Carries out the single steps of a guided tutorial: showing, scaling, dimming and blocking nodes,
 * running timelines, sending notifications, setting bars and playing sounds. A step that names a
 * node has its text turned into a live pointer by getNode, which reads one table built from a
 * macro list. Failed checks go to report; some end the step there, while others only leave a
 * message and let it go on. Steps share state on the controller, such as the current stage with
 * its help flag, the tutorial character's level and xp, the influence size and the room to enter,
 * so their order matters.
 */
#include <algorithm>
#include <functional>
#include <map>

#include "engine/base/Dictionary.h"
#include "engine/nodes/Label.h"
#include "kzs/CMService.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZProgressBar.h"
#include "kzs/view/QXSimpleAudioEngine.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodFroskTutorialViewController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialAction.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialBlink.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialCommon.h"
#include "nodes/GiftNode.h"
#include "nodes/HelperUtils.h"
#include "nodes/KZNode.h"
#include "nodes/KZPressableNode.h"
#include "nodes/KZPressableSprite.h"
#include "nodes/KZSprite.h"

using Tutorial = NuzzlepodFroskTutorialViewController;

namespace {

// Stands for a number the guide left out. The need, level and xp steps compare against it so that
// a missing number gets its own message.
constexpr int kNoValue = TutorialAction::kNoValue;
// Inclusive bound for setLevel: 48 passes without a report and 49 is reported.
constexpr int kHighestLevel = 48;

std::string failed(const std::string& stage) { return "Tutorial action failed: Stage= " + stage; }

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The guide's numbers as the reports write them.
std::string number(int value) { return HelperUtils::intToStr(value, "0"); }
std::string seconds(float value) { return HelperUtils::floatToStr(static_cast<int>(value), "0.0"); }

// Looks at direct children only and takes the first bar in child order, so a bar nested deeper is
// not found. A null parent gives nullptr, which lets callers pass an outlet without checking it
// first.
KZProgressBar* firstBar(engine::Node* parent) {
    if (!parent) return nullptr;
    for (engine::Node* child : parent->getChildren()) {
        if (auto* bar = dynamic_cast<KZProgressBar*>(child)) return bar;
    }
    return nullptr;
}

// Tries the parents in the order given and stops at the first match, so the caller's list sets the
// priority. For the node "_homeButton" the toolId searched for is "_homeButtonBlocker". Null
// parents are skipped, and nullptr means that none of them holds the blocker.
engine::Node* findBlocker(const std::string& node, std::initializer_list<engine::Node*> parents) {
    for (engine::Node* parent : parents) {
        if (!parent) continue;
        if (engine::Node* blocker = KZLayer::getChildByProperty(parent, "toolId", node + "Blocker"))
            return blocker;
    }
    return nullptr;
}

// The rooms' dress-up categories.
bool isRoomCategory(const std::string& room, const std::string& category) {
    // Built once on first use and shared by later calls. Room and category are compared exactly,
    // case included, so "Beds" fits "bedroom" while "beds" does not.
    static const std::map<std::string, std::vector<std::string>> categories = {
        {"kitchen", {"Tools", "Tables", "Counter", "Plants", "kitchenWall"}},
        {"livingroom", {"burnts", "feathers", "speakers", "guitars", "livingroomWalls"}},
        {"bedroom", {"Moons", "Beds", "Alarms", "Lamps", "BedroomWalls"}},
        {"bathroom", {"Soap", "Towel", "Baths", "Animal", "BathWall"}},
        {"dressup", {"Outfits", "Hats", "Accessories", "Beards"}},
    };
    const auto found = categories.find(room);
    // A room without an entry accepts no category at all, so the caller reports whatever it was
    // given.
    if (found == categories.end()) return false;
    return std::find(found->second.begin(), found->second.end(), category) != found->second.end();
}

// Ids count up from 0 for as long as the program runs and are shared by all controllers, so a
// restarted tutorial goes on from the last number. The increment is not synchronised, which ties
// it to one thread.
int nextInfluenceId() {
    static int counter = 0;
    return counter++;
}

}  // namespace

// The node table

// clang-format off
#define FROSK_TABLE_NODES(X)                                                                                   \
    X(_background) X(_foreground) X(_character) X(_header) X(_footer) X(_headerForMiniGame) X(_tools)           \
    X(_categories) X(_help) X(_babyWants) X(_dialogs) X(_miniGame) X(_mouthNode) X(_camera) X(_giftNode)         \
    X(_dressupPanel) X(_levelLabel) X(_currencyLabel) X(_highScoreLabel) X(_coinsLabel) X(_levelProgress)        \
    X(_levelProgressParent) X(_currencyParent) X(_hungerInfluence) X(_hygineInfluence) X(_funInfluence)          \
    X(_energyInfluence) X(_xpInfluence) X(_currencyInfluence) X(_influenceLendingNode)                           \
    X(_influenceLendingTutorialNode) X(_influenceDepartureNode) X(_needParentFun) X(_needParentHunger)           \
    X(_needParentHygiene) X(_needParentEnergy) X(_nodeFeathers) X(_nodeGuitars) X(_nodeSpeakers) X(_nodeBurnt)   \
    X(_nodeDecorations) X(_nodeMapBank) X(_nodeMapCinema) X(_nodeMapHome) X(_nodeMapMarket)                      \
    X(_nodeMapPlayground) X(_nodeMapSalon) X(_homeButton) X(_homeCloseButton) X(_touchBlocker)
// clang-format on

#define FROSK_TABLE_ENTRY(member) {#member, [](const Tutorial& t) -> engine::Node* { return t.member; }},
// The trailing comma lets the expanded list run straight into a further hand-written entry.
#define FROSK_TABLE_NAME(member) #member,

// Comes from the same macro list as the table in getNode, so a node added there becomes both
// listed and readable. "_tempXpNode" has no member of that name and is written by hand in both
// places; change the two together.
const std::vector<std::string>& Tutorial::nodeNames() {
    static const std::vector<std::string> names = {FROSK_TABLE_NODES(FROSK_TABLE_NAME) "_tempXpNode"};
    return names;
}

// A flying influence that has landed and gone from the header no longer answers.
engine::Node* Tutorial::getNode(const std::string& name) const {
    using Reader = std::function<engine::Node*(const Tutorial&)>;
    // The table stores readers, not pointers: it is built once, yet each lookup reads the member
    // of the controller it was called on as it stands at that moment. Turning a KZSprite or
    // GiftNode member into an engine::Node pointer needs the full class, so the node headers above
    // have to stay included.
    static const std::map<std::string, Reader> table = {FROSK_TABLE_NODES(FROSK_TABLE_ENTRY){
        "_tempXpNode", [](const Tutorial& t) -> engine::Node* {
            // The sprite pointer alone is not enough: without a parent it counts as gone, and the
            // name resolves to nullptr like an unset outlet.
            return t.m_lastInfluenceSprite && t.m_lastInfluenceSprite->getParent() ? t.m_lastInfluenceSprite
                                                                                   : nullptr;
        }}};
    const auto found = table.find(name);
    // An unknown name and a known name whose member is null both come back as nullptr, so callers
    // report the two cases with the same "illegal node" message.
    return found == table.end() ? nullptr : found->second(*this);
}

// Visibility and scale

void Tutorial::tutorialActionSetVisibleOn(std::string stage, std::string node) {
    engine::Node* target = getNode(node);
    if (!target) return report(failed(stage) + " action=setVisibleOn illegal node=" + quoted(node));
    // Changes the visible flag only. A node that scale0 has shrunk still needs scale1 before it
    // can be seen.
    target->setVisible(true);
    qxLog(kLogTrace, "QX", "Tutorial action: Stage= %s action=setVisibleOn node=%s\n", stage.c_str(),
          node.c_str());
}

// An empty name gives two reports, first for the missing name and then for the illegal node,
// because the first check does not return and the table has no empty key.
void Tutorial::tutorialActionSetVisibleOff(std::string stage, std::string node) {
    if (node.empty()) report(failed(stage) + " action=setVisibleOff missing node name");
    engine::Node* target = getNode(node);
    if (!target) return report(failed(stage) + " action=setVisibleOff illegal node=" + node);
    target->setVisible(false);
    qxLog(kLogTrace, "QX", "Tutorial action: Stage= %s action=setVisibleOff node=%s\n", stage.c_str(),
          node.c_str());
}

void Tutorial::tutorialActionScale1(std::string stage, std::string node) {
    engine::Node* target = getNode(node);
    if (!target) return report(failed(stage) + " action=scale1 illegal node=" + quoted(node));
    target->setScale(1);
    qxLog(kLogTrace, "QX", "Tutorial action: Stage= %s action=scale1 node=%s\n", stage.c_str(), node.c_str());
}

// Takes the node off the screen by size and leaves its visible flag alone, so setVisibleOn does
// not undo it; scale1 does.
void Tutorial::tutorialActionScale0(std::string stage, std::string node) {
    engine::Node* target = getNode(node);
    if (!target) return report(failed(stage) + " action=scale0 illegal node=" + quoted(node));
    target->setScale(0);
    qxLog(kLogTrace, "QX", "Tutorial action: Stage= %s action=scale0 node=%s\n", stage.c_str(), node.c_str());
}

// The count is handed on without a check or report, since a missing one has a defined meaning in
// runFadeInOutAnimation.
void Tutorial::tutorialActionFadeInOut(std::string stage, std::string node, int value) {
    engine::Node* target = getNode(node);
    if (!target) return report(failed(stage) + " action=fadeInOut illegal node=" + quoted(node));
    runFadeInOutAnimation(target, value);
    qxLog(kLogTrace, "QX", "Tutorial action: Stage= %s action=fadeInOut node=%s value=%d\n", stage.c_str(),
          node.c_str(), value);
}

// A count of 0 or below, the guide's "no value" included, blinks three times.
void Tutorial::runFadeInOutAnimation(engine::Node* node, int times) { TutorialBlink::blinkTree(node, times); }

void Tutorial::tutorialActionDimm(std::string stage, std::string node) {
    if (node.empty()) report(failed(stage) + " action=dimm missing node name");
    engine::Node* target = getNode(node);
    if (!target) return report(failed(stage) + " action=dimm illegal node=" + node);
    TutorialCommon::dimmNode(target, 0);
    qxLog(kLogTrace, "QX", "Tutorial action: Stage= %s action=dimm node=%s\n", stage.c_str(), node.c_str());
}

// Counterpart of dimm. Both resolve the name through getNode, so a node that has dropped out of
// reach since it was dimmed is reported here and left as it is.
void Tutorial::tutorialActionUndimm(std::string stage, std::string node) {
    if (node.empty()) report(failed(stage) + " action=undimm missing node name");
    engine::Node* target = getNode(node);
    if (!target) return report(failed(stage) + " action=undimm illegal node=" + node);
    TutorialCommon::undimmNode(target);
    qxLog(kLogTrace, "QX", "Tutorial action: Stage= %s action=undimm node=%s\n", stage.c_str(), node.c_str());
}

// Blockers: the layout node whose "toolId" is the node's name + "Blocker".

void Tutorial::tutorialActionBlock(std::string stage, std::string node) {
    if (node.empty()) report(failed(stage) + " action=block missing node name");
    // The node is looked up only to validate its name; the step changes the blocker and never the
    // node itself.
    if (!getNode(node)) return report(failed(stage) + " action=block illegal node=" + node);
    // Search order matters only if the same toolId occurs under several of these parents. Keep it
    // unique among the six, because unblock starts with the foreground and has to arrive at the
    // same node.
    engine::Node* blocker = findBlocker(node, {_background, _foreground, _footer, _header, _tools, _dialogs});
    if (!blocker) return report(failed(stage) + " action=block node=" + node + " blocker node not found");
    // Unblock clears both the flag and the scale, so both have to be set again here; either one
    // left off would keep the blocker hidden.
    blocker->setVisible(true);
    blocker->setScale(1);
    qxLog(kLogTrace, "QX", "Tutorial action: Stage= %s action=block node=%s\n", stage.c_str(), node.c_str());
}

// Looks where the block looks, the tool bars included, so a blocker on the tools can go.
void Tutorial::tutorialActionUnblock(std::string stage, std::string node) {
    if (node.empty()) report(failed(stage) + " action=unblock missing node name");
    if (!getNode(node)) return report(failed(stage) + " action=unblock illegal node=" + node);
    engine::Node* blocker = findBlocker(node, {_foreground, _background, _footer, _header, _tools, _dialogs});
    if (!blocker) return report(failed(stage) + " action=unblock node=" + node + " blocker node not found");
    blocker->setVisible(false);
    blocker->setScale(0);
    qxLog(kLogTrace, "QX", "Tutorial action: Stage= %s action=unblock node=%s\n", stage.c_str(),
          node.c_str());
}

// Notifications

void Tutorial::tutorialActionSendNotification(std::string stage, std::string name, std::string node) {
    if (name.empty()) report("Tutorial action failed: notification with no name value at stage" + stage);
    // The node is optional. An empty name resolves to nullptr without a report and leads to the
    // general notify below; a name that is given but not found is reported and then takes that
    // same path.
    engine::Node* target = getNode(node);
    if (!node.empty() && !target) report(failed(stage) + " action=notication illegal node=\"" + node);
    if (target) {
        notifySpecificNode(target, name);
        qxLog(kLogTrace, "QX", "Tutorial action: Stage= %s action=notification name=%s node=%s\n",
              stage.c_str(), name.c_str(), node.c_str());
        // Without this return a notification meant for one node would also go out through the
        // general notify.
        return;
    }
    notify(name);
    qxLog(kLogTrace, "QX", "Tutorial action: Stage= %s action=notification name=%s\n", stage.c_str(),
          name.c_str());
}

// Timelines

void Tutorial::tutorialActionRunAnimation(std::string stage, std::string name, std::string node,
                                          bool allowSuspend) {
    // While the location is changing or the map is opening, the request is dropped with neither a
    // report nor a trace line, and it is not queued for later.
    if (m_locationChangeInProgress || m_mapOpening) return;
    if (name.empty()) report(failed(stage) + " action=runAnimation missing name");
    if (!hasAnimation(name)) report(failed(stage) + " action=runAnimation illegal name=\"" + name);
    engine::Node* target = getNode(node);
    // A null target is valid when no node was named: the timeline then runs without one. Only a
    // name that fails to resolve is reported, and the timeline is still started.
    if (!node.empty() && !target) {
        report(failed(stage) + " action=runAnimation name=" + name + " illegal node=\"" + node);
    }
    // Recorded before the start, so the name is already in place while runAnimation works. A run
    // that does not allow suspending leaves the earlier name untouched.
    if (allowSuspend) m_suspendableAnimation = name;
    runAnimation(name, target, false);
    if (target) {
        qxLog(kLogTrace, "QX", "Tutorial action: Stage= %s action=runAnimation name=%s node=%s\n",
              stage.c_str(), name.c_str(), node.c_str());
    } else {
        qxLog(kLogTrace, "QX", "Tutorial action: Stage= %s action=runAnimation name=%s\n", stage.c_str(),
              name.c_str());
    }
}

// The help timelines: the guide's name, "Help." or "HelpOut.", the stage's name.

void Tutorial::tutorialActionHelpIn(std::string stage) {
    // The stage's flag makes the step idempotent: a second helpIn before a helpOut does nothing,
    // and without a current stage there is nothing to show.
    if (!m_currentTutorialStage || m_currentTutorialStage->isHelpShown()) return;
    // With the guide name "guide" and the stage "feed" this gives "guideHelp.feed"; helpOut builds
    // "guideHelpOut.feed" from the same parts.
    const std::string help = m_currentTutorialStage->getGuideName() + "Help." + stage;
    if (!hasAnimation(help)) report(failed(stage) + " action=helpIn illegal name=\"" + help);
    // Set before the timeline starts, so a helpIn arriving from within runAnimation already finds
    // the help shown and returns.
    m_currentTutorialStage->setHelpShown(true);
    runAnimation(help, nullptr, false);
    qxLog(kLogTrace, "QX", "Tutorial action: Stage= %s action=helpIn\n", stage.c_str());
}

void Tutorial::tutorialActionHelpOut(std::string stage) {
    // Runs only if helpIn has set the flag, so a stage whose help never appeared plays neither the
    // closing timeline nor the exit sound.
    if (!m_currentTutorialStage || !m_currentTutorialStage->isHelpShown()) return;
    const std::string helpOut = m_currentTutorialStage->getGuideName() + "HelpOut." + stage;
    if (!hasAnimation(helpOut)) report(failed(stage) + " action=helpOut illegal name=\"" + helpOut);
    m_currentTutorialStage->setHelpShown(false);
    runAnimation(helpOut, nullptr, false);
    // The exit sound is optional. It goes through the sound step, so a file that cannot be found
    // is passed over there.
    if (!m_currentTutorialStage->getExitSound().empty()) {
        tutorialActionPlaySound(stage, m_currentTutorialStage->getExitSound());
    }
    qxLog(kLogTrace, "QX", "Tutorial action: Stage= %s action=helpOut\n", stage.c_str());
}

// Need bars, level and experience: every failed check is reported (the guide's "no value" is
// also out of range) and the value is applied all the same; the bars clamp what they show.

void Tutorial::tutorialActionSetNeed(std::string stage, std::string name, int value, float duration) {
    if (name.empty()) report("Tutorial action failed: setNeed with no name value at stage" + stage);
    if (value == kNoValue) report(failed(stage) + " action=setNeed name=" + name + " no value");
    // Both ends are allowed: 0 and 100 pass, while 120 is reported and still handed to the bar as
    // 120.
    if (value < 0 || value > 100) {
        report(failed(stage) + " action=setNeed name=" + name + " illegal value=" + number(value));
    }
    if (duration < 0) {
        report(failed(stage) + " action=setNeed name=" + name + " illegal duration=" + seconds(duration));
    }
    // Must not become static: it copies this controller's outlet pointers, which belong to one
    // instance and may be set after an earlier call.
    const std::map<std::string, KZPressableNode*> parents = {{"Fun", _needParentFun},
                                                             {"Hunger", _needParentHunger},
                                                             {"Hygiene", _needParentHygiene},
                                                             {"Energy", _needParentEnergy}};
    const auto parent = parents.find(name);
    // The one check that stops this step. An unknown name and an outlet that is not set are
    // treated alike, since neither leads to a bar.
    if (parent == parents.end() || !parent->second) {
        return report(failed(stage) + " action=setNeed illgal name=" + name);
    }
    // A parent without a bar among its direct children changes nothing, yet the trace line below
    // is still written.
    if (KZProgressBar* bar = firstBar(parent->second))
        bar->setPercentage(static_cast<float>(value), duration);
    qxLog(kLogTrace, "QX", "Tutorial action: Stage= %s action=setNeed name=%s value=%d duration=%f\n",
          stage.c_str(), name.c_str(), value, duration);
}

void Tutorial::tutorialActionSetLevel(std::string stage, int value) {
    if (value == kNoValue) report(failed(stage) + " action=setLevel name with no value");
    if (value < 0 || value > kHighestLevel)
        report(failed(stage) + " action=setLevel illegal value=" + number(value));
    m_tutorialCharacter.level = value;
    // A new level starts with no experience. The stored xp is cleared here and the bar below, so
    // the two agree; a stage that wants a partly filled bar has to call setXp after setLevel.
    m_tutorialCharacter.xp = 0;
    const char* label = "";
    // Label and bar are each optional. The character's numbers change even when neither exists,
    // and the trace line names the ones that were updated.
    if (_levelLabel) {
        _levelLabel->setString(std::to_string(value));
        label = "label updated";
    }
    const char* progress = "";
    if (KZProgressBar* bar = firstBar(_levelProgressParent)) {
        bar->setPercentage(0, 0);
        progress = "progress bar updated";
    }
    qxLog(kLogTrace, "QX", "Tutorial action: Stage= %s action=setLevel value=%d %s %s\n", stage.c_str(),
          value, label, progress);
}

// Stores the value as given and does not add to it: 30 followed by 20 leaves 20. The same number
// is the bar's percentage, hence the range of 0 to 100.
void Tutorial::tutorialActionSetXp(std::string stage, int value, float duration) {
    if (value == kNoValue) report(failed(stage) + " action=setXp with no value");
    if (value < 0 || value > 100) report(failed(stage) + " action=setXp illegal value=" + number(value));
    if (duration < 0) {
        report(failed(stage) + " action=setXp value=" + number(value) +
               " illegal duration=" + seconds(duration));
    }
    m_tutorialCharacter.xp = value;
    const char* progress = "";
    if (KZProgressBar* bar = firstBar(_levelProgressParent)) {
        bar->setPercentage(static_cast<float>(value), duration);
        progress = "progress bar updated";
    }
    qxLog(kLogTrace, "QX", "Tutorial action: Stage= %s action=setXp value=%d duration=%f %s\n", stage.c_str(),
          value, duration, progress);
}

// Builds the data of an influence notification and passes it straight to onCreateInfluence, the
// method that also observes CreateInfluence, so nothing is posted. A value of 0 or below is
// reported and still sent.
void Tutorial::turotialActionXpInfluence(std::string stage, int value, int size) {
    if (value == kNoValue) report(failed(stage) + " action=xpInfluence with no value");
    if (value <= 0) report(failed(stage) + " action=xpInfluence illegal value=" + number(value));
    // Sizes 0, 1 and 2 are kept and anything else becomes 1, so both -1 and 5 give 1. It is set
    // before onCreateInfluence is called so that it already holds during that call.
    m_influenceSize = (size >= 0 && size <= 2) ? size : 1;
    KZS::NotificationData data;
    data.dictionary = engine::Dictionary::create();
    // setString takes the text first and the key second. Numbers travel as text too: a value of 25
    // is stored as "25".
    data.dictionary->setString(std::to_string(nextInfluenceId()), "influenceId");
    data.dictionary->setString("xp", "influenceeId");
    data.dictionary->setString(std::to_string(value), "influenceValue");
    data.dictionary->setString("10", "influenceSize");
    data.dictionary->setString("showMeXpInfluence", "notificationId");
    onCreateInfluence(data);
    qxLog(kLogTrace, "QX", "Tutorial action: Stage= %s action=xpInfluence value=%d\n", stage.c_str(), value);
}

// Sound, tools, dress-up and the house room

// A sound that is not among the assets plays nothing.
void Tutorial::tutorialActionPlaySound(std::string, std::string sound) {
    const std::string path = KZS::CMService::lookForFile(sound);
    if (path.empty()) return;
    qxSimpleAudioEngine::QXSimpleAudioEngine::sharedEngine()->playEffect(path, 1, "-1");
}

// The stage is unnamed because nothing here reports or traces it; the parameter keeps the shape
// shared by the other steps.
void Tutorial::tutorialActionLoadTools(std::string) { loadTools(); }

void Tutorial::tutorialActionOpenDressupCategory(std::string stage, std::string category) {
    // A mismatch is only reported: "Beds" in the kitchen leaves a message, and the items are still
    // requested for that pair.
    if (!isRoomCategory(m_currentLocation, category)) {
        report(failed(stage) + " action=openCategories with wrong category for location: location=" +
               m_currentLocation + " category=" + category);
    }
    buildDressupItems(m_currentLocation, category);
    // Follows the building of the items, so the refresh timeline runs on the new category.
    runAnimation("itemsPanelRefresh", nullptr, false);
    // Shrinks the close button without touching its visible flag. Nothing in this step brings it
    // back, and a layout without that button is accepted.
    if (engine::Node* close = KZLayer::getChildByProperty(_tools, "toolId", "closeDUPanel"))
        close->setScale(0);
}

// Only records the room and moves nowhere. The three checks are independent and none of them stops
// the step: an empty name is reported as missing and again as illegal, and is then stored.
void Tutorial::tutorialActionSetEnterHouseRoom(std::string stage, std::string room) {
    static const std::vector<std::string> houseRooms = {"kitchen", "bedroom", "bathroom", "livingroom"};
    if (room.empty()) report(failed(stage) + " action=setEnterHouseRoom with missing location name");
    // Has to come before the assignment at the end, as it compares against the room recorded
    // earlier.
    if (room == m_enterHouseRoom) {
        report(failed(stage) +
               " action=setEnterHouseRoom with location name equal to current location (before entering map) "
               "name=" +
               room);
    }
    if (std::find(houseRooms.begin(), houseRooms.end(), room) == houseRooms.end()) {
        report(failed(stage) + " action=setEnterHouseRoom with illegal location name=" + room);
    }
    m_enterHouseRoom = room;
}

// What the stages ask of their timelines

void Tutorial::stopAnimationIfRunning(const std::string& name) {
    // The class qualifier is required: this method has the same name, and an unqualified call
    // would recurse without end.
    KZViewController::stopAnimationIfRunning(name);
}

// Hands on the base class's manager for the layer, qualified for the same reason as above.
KZCCBAnimationManager* Tutorial::getAnimationManager(const std::string& layerName) {
    return KZViewController::getAnimationManager(layerName);
}
