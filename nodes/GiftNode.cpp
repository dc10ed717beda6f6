/*
 * Runs the free gift's cycle of counting down, turning ready, being opened and paying out. The
 * time comes from the scene's model, which is fetched on entering the stage, and tick turns it
 * into the label, the bar and the ready flag. A gift becomes ready only if the last one was
 * claimed, so pressed and prizeGiftPressed have to follow before the next can. A forced finish
 * overrides the clock and is also stored in the model.
 */
#include "nodes/GiftNode.h"

#include "code/pebblimoor/GameCharacterCallbacks.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Hide.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "nodes/CountdownDisplay.h"
#include "nodes/SceneModelProvider.h"

namespace {

// Beyond a day the model's gift clock is stale.
constexpr int kLongestGiftWait = 86400;

}  // namespace

GiftNode* GiftNode::create() { return createInitialised(); }

bool GiftNode::init() { return true; }

void GiftNode::onEnter() {
    // Fetched before anything else, since the forced mark is read through it.
    m_model = getGameCharacter();
    KZPressableNodeT<engine::Node>::onEnter();
    if (m_model && !m_model->loadData(kGiftForced).empty()) forceFinish();
}

void GiftNode::setVisible(bool visible) {
    KZPressableNodeT<engine::Node>::setVisible(visible);
    // The base call comes first, so that a forced gift's countdown is hidden again after the node
    // is shown.
    updateLabelVisibility();
}

void GiftNode::tick(float) {
    // Nothing moves, not even a forced finish, until counting has been switched on.
    if (!m_model || !m_counting) return;
    int remaining = m_model->getGiftRemainingTimeInSeconds();
    const float share = m_model->getGiftRemainingTimeInPercents();
    if (m_forced) remaining = 0;
    if (remaining > kLongestGiftWait) {
        m_model->scheduleGift();
        remaining = m_model->getGiftRemainingTimeInSeconds();
    }
    setTimerLabel(remaining);
    updateProgressBar(m_forced ? 0 : static_cast<int>(share));
    // Clearing the claim makes this happen once per gift; later ticks at zero change nothing until
    // setClaimed runs again.
    if (remaining == 0 && m_claimed) {
        m_ready = true;
        m_claimed = false;
    }
}

void GiftNode::forceFinish() {
    m_forced = true;
    if (m_model) m_model->setData(kGiftForced, "yes");
    // Applies the finish at once instead of at the next tick, provided that counting is on.
    tick(0);
}

// Starting schedules a new gift, whereas setCountingContinue resumes on the clock the model
// already has.
void GiftNode::setStartCounting(bool start) {
    if (start && m_model) m_model->scheduleGift();
    m_counting = start;
    m_forced = false;
}

void GiftNode::setCountingContinue(bool counting) {
    m_counting = counting;
    m_forced = false;
}

void GiftNode::pressed() {
    if (!m_ready) return;
    // The flags are reset before the notice goes out, so another tap, even one made while it is
    // handled, stops at the check above.
    m_ready = false;
    m_claimed = false;
    m_forced = false;
    engine::Node::runAction(engine::Hide::create());
    postNotifications("giftOpen", this, nullptr);
    forgetForcedFinish();
}

void GiftNode::prizeGiftPressed() {
    if (m_model) m_model->scheduleGift();
    // The claim is set 3 seconds after the node shows again, so the next gift cannot turn ready
    // before then.
    engine::Node::runAction(engine::Sequence::create(engine::Show::create(), engine::DelayTime::create(3.0f),
                                                     engine::CallFunc::create([this] { setClaimed(); })));
}

int GiftNode::randPrize() {
    // Without a model the previous prize stands, which is 0 at first.
    if (m_model) m_prize = m_model->getGiftRandomPrize();
    return m_prize;
}

void GiftNode::updateLabelVisibility() {
    if (!m_forced) return;
    if (engine::Node* holder = getChildByTag(CountdownDisplay::kHolderTag)) holder->setVisible(false);
}

void GiftNode::setTimerLabel(long seconds) {
    engine::Node* holder = getChildByTag(CountdownDisplay::kHolderTag);
    CountdownDisplay::show(holder, holder ? holder->getChildByTag(CountdownDisplay::kLabelTag) : nullptr,
                           seconds);
}

void GiftNode::updateProgressBar(int percent) {
    // A remaining share of 30 fills the bar to 70; a forced finish passes 0 and fills it to 100.
    CountdownDisplay::moveBar(getChildByTag(CountdownDisplay::kProgressBarTag), 100 - percent);
}

GameCharacterInterface* GiftNode::getGameCharacter() {
    auto* provider = dynamic_cast<SceneModelProvider*>(getController());
    return provider ? provider->getGameCharacter(true) : nullptr;
}

// The mark goes through the model that set it, whichever model that is, so a finish forced
// under a tutorial's model does not stay behind for the pet scene.
void GiftNode::forgetForcedFinish() {
    if (!m_model) return;
    // Only GameCharacterCallbacks offers removeData here; for another model the mark is
    // overwritten instead.
    if (auto* character = dynamic_cast<GameCharacterCallbacks*>(m_model)) {
        character->removeData(kGiftForced, true);
    } else {
        m_model->setData(kGiftForced, "");
    }
}
