/*
 * Governs how the pet and its flying rewards look: which look layer is loaded, which timelines may
 * run and how reward sprites cross to the landing node. The visual state number picks the layer
 * for the first look, and later changes are announced as an exit and enter pair. Rewards take
 * their picture from the header's influence sprites, so nothing flies while these are null. Both
 * ways of creating one finish in showInfluence, which puts it on the header.
 */
#include "app/GlobalConstants.h"
#include "app/utils/Qx2CC.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzs/diagnostics/Log.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/InfluenceSprite.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodFroskTutorialViewController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialCommon.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialTimelines.h"
#include "nodes/KZNode.h"
#include "nodes/KZSprite.h"

namespace gc = GlobalConstants;

using Tutorial = NuzzlepodFroskTutorialViewController;

namespace {

const char* const kLooks = "ccb/CCBs/Frosks/frosk";
constexpr int kInfluenceZOrder = 3000;

std::string textOf(engine::Dictionary* dictionary, const char* key) {
    return dictionary ? dictionary->valueForKey(key) : std::string();
}

// atoi turns a missing or non-numeric entry into 0.
int numberOf(engine::Dictionary* dictionary, const char* key) {
    return std::atoi(textOf(dictionary, key).c_str());
}

}  // namespace

// The pet's look

void Tutorial::changeVisualState(int state) {
    // Repeating the current state must stop here, or m_previousVisualState would be overwritten
    // with the same number and the pet would exit and re-enter its own state.
    if (state == m_visualState) return;
    m_previousVisualState = m_visualState;
    m_visualState = state;
    // A previous state below 1 counts as no look yet, so the layer is loaded and no exit is
    // posted. Going from 0 to 3 loads "ccb/CCBs/Frosks/frosk3.ccbi"; going from 3 to 4 loads
    // nothing here and posts the "3.exit" and "4.enter" notifications, in that order.
    if (m_previousVisualState < 1) {
        loadCharacterVisualState();
        if (getCurrentLocation() == "bathroom") notify(gc::Notifications::UndressCharacter);
        return;
    }
    notify(gc::Notifications::CharacterAnystateEnter);
    notify(gc::Notifications::CharacterState + std::to_string(m_previousVisualState) + ".exit");
    notify(gc::Notifications::CharacterState + std::to_string(m_visualState) + ".enter");
}

void Tutorial::loadCharacterVisualState() {
    if (_character)
        tryLoadLayer(_character, kLooks + std::to_string(m_visualState) + ".ccbi", 0, false, false);
}

// Timelines

void Tutorial::runAnimation(const std::string& name, engine::Node* node, bool flag) {
    // prepareRun can refuse a timeline, and then nothing runs. The base class is named explicitly
    // because an unqualified call would come straight back to this method.
    if (TutorialTimelines::prepareRun(*this, name, node))
        NuzzlepodBaseViewController::runAnimation(name, node, flag);
}

// The pet has no idle animation in the tutorial: the hook only keeps the framework's
// rhythm of asking again.
bool Tutorial::runIdleAnimation() {
    qxLog(kLogTrace, "QX", "runIdleAnimation");
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // Unscheduling first keeps one pending call at most, so asking again restarts the wait: 0.1
    // when an idle animation is pending, 1 otherwise.
    scheduler->unschedule(&Tutorial::runIdleAnimationAfterDelay, this);
    scheduler->schedule(&Tutorial::runIdleAnimationAfterDelay, this, 0, 0,
                        getPendingIdleAnimation().empty() ? 1.0f : 0.1f, false);
    return true;
}

void Tutorial::runIdleAnimationAfterDelay(float) {}

// Influences

KZSprite* Tutorial::getInfluenceSprite(const std::string& influenceeId) {
    // A case-sensitive match on part of the id, with "xp" tested first: an id holding both "xp"
    // and "Coins" gets the xp sprite. Other ids get null, and onCreateInfluence then shows
    // nothing.
    if (influenceeId.find("xp") != std::string::npos) return _xpInfluence;
    if (influenceeId.find("Coins") != std::string::npos) return _currencyInfluence;
    return nullptr;
}

void Tutorial::onCreateInfluence(const KZS::NotificationData& data) {
    if (!data.dictionary) report("payload.dictionary");
    const std::string influenceeId = textOf(data.dictionary, "influenceeId");
    KZSprite* look = getInfluenceSprite(influenceeId);
    if (!look || !_influenceDepartureNode || !_influenceLendingTutorialNode) return;
    InfluenceSprite* sprite = InfluenceSprite::create(
        false, look, _influenceDepartureNode, _influenceLendingTutorialNode,
        numberOf(data.dictionary, "influenceId"), influenceeId, numberOf(data.dictionary, "influenceValue"),
        m_influenceSize, _header, 1.0f, false);
    if (!sprite) return;
    // Held: the sprite removes itself 5 s after it lands, while the node table still
    // answers it as "_tempXpNode".
    setLastInfluenceSprite(sprite);
    showInfluence(sprite);
}

void Tutorial::createInfluence() {
    const engine::Size window = Qx2CC::scrn();
    if (_influenceLendingTutorialNode) {
        // The landing node is placed as a share of the window, so the target suits any screen
        // size: a 1000 by 600 window puts it at (630, 198).
        _influenceLendingTutorialNode->setContentSize(engine::Size(1, 1));
        _influenceLendingTutorialNode->setPosition(engine::Vec2(0.63f * window.width, 0.33f * window.height));
    }
    if (!_xpInfluence || !_influenceLendingTutorialNode || !_influenceDepartureNode) return;
    // A fixed xp reward with id 0, value 40 and size 10, where onCreateInfluence reads id and
    // value from its payload and takes the size from m_influenceSize.
    InfluenceSprite* sprite =
        InfluenceSprite::create(false, _xpInfluence, _influenceDepartureNode, _influenceLendingTutorialNode,
                                0, "xp", 40, 10, _header, 1.0f, false);
    if (sprite) showInfluence(sprite);
}

// A flying reward in the header: it is only shown, the tutorial's model gains nothing. On
// the stage the sprite observes the controller's touches itself (and stops when it leaves).
void Tutorial::showInfluence(InfluenceSprite* sprite) {
    if (!_header) return;
    sprite->setAppliesInfluence(false);
    _header->addChild(sprite, kInfluenceZOrder);
}

// With clear false the list is kept, so the same nodes can be undimmed again later.
void Tutorial::undimmedInfluence(bool clear) {
    for (engine::Node* node : m_dimmedNodes) TutorialCommon::undimmNode(node);
    if (clear) m_dimmedNodes.clear();
}
