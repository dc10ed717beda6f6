#include "nodes/KZTimerNode.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>

#include "app/GlobalConstants.h"
#include "app/utils/cUtilities.h"
#include "code/pebblimoor/GameCharacterCallbacks.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "kzs/SystemTime.h"
#include "kzs/diagnostics/Log.h"
#include "nodes/CountdownDisplay.h"
#include "nodes/SceneModelProvider.h"

namespace gc = GlobalConstants;

namespace {

constexpr char kTickKey[] = "KZTimerNode.tick";
constexpr char kTimeStamp[] = "timeStamp";
// 2^31: the first float that no int holds.
constexpr float kIntRange = 2147483648.0f;

// A stored start as seconds, 0 for none: text that is no number, or a time before 1970 or
// after the clock's last date (a corrupt or hand-edited store), is none and starts afresh.
long startFrom(const std::string& stored, const std::string& key) {
    if (stored.empty()) return 0;
    errno = 0;
    char* end = nullptr;
    const long start = std::strtol(stored.c_str(), &end, 10);
    const long latest = (KZS::SystemTime::latest() - KZS::SystemTime::earliest()).total_seconds() + 86400;
    if (errno == 0 && *end == '\0' && end != stored.c_str() && start >= 0 && start <= latest) return start;
    qxLog(kLogError, "QX", "KZTimerNode: the stored start \"%s\" of %s is no time; the timer starts afresh",
          stored.c_str(), key.c_str());
    return 0;
}

}  // namespace

KZTimerNode* KZTimerNode::create() { return CcbNode<KZTimerNode, NodeLayoutLoader>::createInitialised(); }

void KZTimerNode::registerCcbNodeLoader(engine::NodeLoaderLibrary* library) {
    CcbNode<KZTimerNode, NodeLayoutLoader>::registerCcbNodeLoader(library);
}

bool KZTimerNode::init() { return true; }

void KZTimerNode::onEnter() {
    m_model = getGameCharacter();
    KZPressableNodeT<engine::Node>::onEnter();
}

// The controller's gate decides; the press lock only keeps the press from beginning.
bool KZTimerNode::touchBegan(engine::Touch* touch, engine::Event* event) {
    KZViewController* controller = getController();
    if (!controller || !controller->notifyToolTouched(this, getToolId(), false)) return false;
    KZPressableNodeT<engine::Node>::touchBegan(touch, event);
    return true;
}

void KZTimerNode::touchEnded(engine::Touch* touch, engine::Event* event) {
    KZPressableNodeT<engine::Node>::touchEnded(touch, event);
    pressed();
}

void KZTimerNode::setTimerLabel(long seconds) {
    engine::Node* holder = getChildByTagRecoursive(this, CountdownDisplay::kHolderTag);
    CountdownDisplay::show(holder, getChildByTagRecoursive(holder, CountdownDisplay::kLabelTag), seconds);
}

void KZTimerNode::forceFinish() {
    if (GameCharacterCallbacks* character = getCharacter()) character->removeData(key(kTimeStamp), true);
    unscheduleAllCallbacks();
    m_counting = false;
}

int KZTimerNode::getProgressTime() const {
    return hasProperty("ProgressTime") ? getIntProperty("ProgressTime") : 86400;
}

long KZTimerNode::getSavedTime() const {
    auto* self = const_cast<KZTimerNode*>(this);
    GameCharacterCallbacks* character = self->getCharacter();
    const std::string key = self->key(kTimeStamp);
    return character ? startFrom(character->getData(key), key) : 0;
}

// Not capped at the span: with the clock set back before the start, the time up to the start
// is left too.
long KZTimerNode::getRemainingTimeInSeconds() const {
    // A "ProgressTime" of 0 or less counts as no time at all, never as time taken off the start.
    const long progress = std::max(0, getProgressTime());
    return std::max(0L, getSavedTime() + progress - qxUtils::cUtilities::getLocalTime());
}

// Not capped at 100: a timer first ticking long after its end reports more.
int KZTimerNode::getRemainingTimeInPercents() const {
    const int progress = getProgressTime();
    // A "ProgressTime" of 0 or less would divide by nothing: such a countdown is over at once.
    if (progress <= 0) return 100;
    const float elapsed = static_cast<float>(qxUtils::cUtilities::getLocalTime() - getSavedTime());
    const float share = elapsed / static_cast<float>(progress) * 100.0f;
    if (!(share > 0.0f)) return 0;
    // A timer without a start reads decades as elapsed: held at the largest int, not wrapped.
    if (share >= kIntRange) return std::numeric_limits<int>::max();
    return static_cast<int>(share);
}

void KZTimerNode::schedule() {
    scheduleTick();
    if (GameCharacterCallbacks* character = getCharacter())
        character->saveData(key(kTimeStamp), std::to_string(qxUtils::cUtilities::getLocalTime()), true);
}

void KZTimerNode::setStartCounting(bool start) {
    if (start) schedule();
    m_counting = true;
}

void KZTimerNode::countinueCounting() {
    scheduleTick();
    if (getSavedTime() == 0) schedule();
    m_counting = true;
}

void KZTimerNode::stopCounting() { unscheduleAllCallbacks(); }

void KZTimerNode::tick(float) {
    if (m_ready || !m_model || !m_counting) return;
    const long remaining = getRemainingTimeInSeconds();
    const int elapsed = getRemainingTimeInPercents();
    setTimerLabel(remaining);
    updateProgressBar(elapsed);
    if (remaining == 0 && m_claimed) {
        m_ready = true;
        m_claimed = false;
    }
}

void KZTimerNode::pressed() {
    if (!m_ready) return;
    m_ready = false;
    m_claimed = false;
    postNotifications(gc::Notifications::TimerOpen, this, nullptr);
}

void KZTimerNode::prizeTimerPressed() {
    if (m_model) schedule();
    engine::Node::runAction(engine::Sequence::create(engine::Show::create(), engine::DelayTime::create(3.0f),
                                                     engine::CallFunc::create([this] { setClaimed(); })));
}

engine::Node* KZTimerNode::getChildByTagRecoursive(engine::Node* node, int tag) {
    if (!node) return nullptr;
    for (engine::Node* child : node->getChildren()) {
        if (child->getTag() == tag) return child;
        if (engine::Node* found = getChildByTagRecoursive(child, tag)) return found;
    }
    return nullptr;
}

GameCharacterInterface* KZTimerNode::getGameCharacter() {
    auto* provider = dynamic_cast<SceneModelProvider*>(getController());
    return provider ? provider->getGameCharacter(false) : nullptr;
}

GameCharacterCallbacks* KZTimerNode::getCharacter() {
    return dynamic_cast<GameCharacterCallbacks*>(getGameCharacter());
}

void KZTimerNode::updateProgressBar(int percent) {
    CountdownDisplay::moveBar(getChildByTagRecoursive(this, CountdownDisplay::kProgressBarTag), percent);
}

void KZTimerNode::scheduleTick() {
    KZPressableNodeT<engine::Node>::schedule([this](float dt) { tick(dt); }, 1.0f, kTickKey);
}
