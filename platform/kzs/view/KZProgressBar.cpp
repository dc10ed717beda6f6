/*
 * Shows a percentage by replacing the bar's first sprite child with a progress timer made from it.
 * m_percentage holds the value asked for and the timer the one shown, so the two differ during a
 * timed change. The timer is built on first need; a value set before the image exists is kept and
 * applied then.
 */
#include "kzs/view/KZProgressBar.h"

#include <algorithm>

#include "engine/actions/ProgressFromTo.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZViewController.h"

namespace {

KZViewController* controllerOf(engine::Node* node) {
    KZLayer* root = KZLayer::getRootView(node);
    return root ? root->getViewController() : nullptr;
}

}  // namespace

KZProgressBar* KZProgressBar::create() { return engine::createInitialised<KZProgressBar>(); }

bool KZProgressBar::init() { return true; }

void KZProgressBar::setPercentage(float percentage, float duration) {
    m_percentage = std::clamp(percentage, 0.0f, 100.0f);
    engine::ProgressTimer* timer = getTimer();
    if (!timer) return;
    // An earlier change still running would go on overwriting the new value.
    timer->stopActionByTag(PROGRESS_ACTION_TAG);
    if (duration <= 0) return timer->setPercentage(m_percentage);
    // Starts from what is shown: a change from 20 to 80 that is redirected to 40 on reaching 50
    // runs from 50 to 40 without a jump.
    engine::Action* change = engine::ProgressFromTo::create(duration, timer->getPercentage(), m_percentage);
    change->setTag(PROGRESS_ACTION_TAG);
    timer->runAction(change);
}

void KZProgressBar::animate() {
    engine::ProgressTimer* timer = getTimer();
    if (!timer) return;
    timer->stopActionByTag(PROGRESS_ACTION_TAG);
    // Emptied first because setPercentage starts at the shown value: with 60 asked for, the bar
    // runs from 0 to 60.
    timer->setPercentage(0);
    setPercentage(m_percentage, ANIMATE_DURATION);
}

float KZProgressBar::getPercentage() const { return m_percentage; }

float KZProgressBar::getDisplayedPercentage() {
    engine::ProgressTimer* timer = getTimer();
    return timer ? timer->getPercentage() : m_percentage;
}

engine::ProgressTimer* KZProgressBar::getTimer() {
    if (m_timer) return m_timer;
    auto image = std::find_if(getChildren().begin(), getChildren().end(), [](engine::Node* child) {
        return dynamic_cast<engine::Sprite*>(child) != nullptr;
    });
    if (image == getChildren().end()) return nullptr;
    auto* sprite = static_cast<engine::Sprite*>(*image);
    m_timer = engine::ProgressTimer::create(sprite);
    m_timer->setType(engine::ProgressTimer::Type::BAR);
    m_timer->setMidpoint(engine::Vec2(0, 0.5f));
    m_timer->setBarChangeRate(engine::Vec2(1, 0));
    m_timer->setPosition(sprite->getPosition());
    m_timer->setAnchorPoint(sprite->getAnchorPoint());
    m_timer->setTag(sprite->getTag());
    m_timer->setPercentage(m_percentage);
    const int zOrder = sprite->getLocalZOrder();
    // Leaving the parent may drop the last reference, so the sprite is held until the timer has
    // taken its place.
    sprite->retain();
    sprite->removeFromParent();
    addChild(m_timer, zOrder);
    sprite->release();
    return m_timer;
}

void KZProgressBar::onEnterTransitionDidFinish() {
    engine::Node::onEnterTransitionDidFinish();
    getTimer();
    if (KZViewController* controller = controllerOf(this))
        controller->notifyNodeEnterTransitionDidFinish(this);
}

void KZProgressBar::onExit() {
    if (KZViewController* controller = controllerOf(this)) controller->notifyNodeExit(this);
    engine::Node::onExit();
}
