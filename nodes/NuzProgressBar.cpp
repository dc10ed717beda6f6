/*
 * Joins the framework progress bar to the observer helper, forwarding scene entry to both and
 * announcing animated changes.
 */
#include "nodes/NuzProgressBar.h"

#include <string>

#include "kzs/NotificationCenter.h"
#include "nodes/NodeKitNames.h"

NuzProgressBar* NuzProgressBar::create() { return createDirect(); }

void NuzProgressBar::setPercentage(float percentage, float duration) {
    KZProgressBar::setPercentage(percentage, duration);
    // A duration of 0 posts nothing; 0.5 posts the start event after the bar has taken the change.
    if (duration > 0)
        KZObserverNodeHelper::postNotification(std::string(NodeKitNames::SelfPrefix) + kProgressStart, this,
                                               nullptr);
}

void NuzProgressBar::onEnterTransitionDidFinish() {
    KZProgressBar::onEnterTransitionDidFinish();
    KZObserverNodeHelper::onEnterTransitionDidFinish();
}

void NuzProgressBar::onExit() {
    KZProgressBar::onExit();
    // Drops the node's subscriptions, keyed by its engine::Node pointer.
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(static_cast<engine::Node*>(this));
}
