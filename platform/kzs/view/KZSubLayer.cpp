/*
 * Announces the layer to the view controller found through its root view when it enters and
 * leaves, and keeps its observer actions subscribed from the end of the enter transition to the
 * exit.
 */
#include "kzs/view/KZSubLayer.h"

#include "kzs/NotificationCenter.h"
#include "kzs/view/KZViewController.h"

KZSubLayer* KZSubLayer::create() { return engine::createInitialised<KZSubLayer>(); }

bool KZSubLayer::init() { return KZLayer::init(); }

const std::string& KZSubLayer::getCcbiFilename() const { return m_ccbiFilename; }

void KZSubLayer::setCcbiFilename(const std::string& file) { m_ccbiFilename = file; }

bool KZSubLayer::isScreen() const { return getBoolProperty("isScreen"); }

void KZSubLayer::onEnter() {
    KZLayer::onEnter();
    if (KZViewController* controller = controllerAbove()) controller->announceSubLayer(this, true);
}

void KZSubLayer::onEnterTransitionDidFinish() {
    KZLayer::onEnterTransitionDidFinish();
    KZObserverNodeHelper::onEnterTransitionDidFinish();
}

void KZSubLayer::onExit() {
    // The cast matters: subscriptions are made under the engine::Node address, which can differ
    // from this in a class with several bases.
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(static_cast<engine::Node*>(this));
    if (KZViewController* controller = controllerAbove()) controller->announceSubLayer(this, false);
    KZLayer::onExit();
}

KZViewController* KZSubLayer::controllerAbove() {
    KZLayer* root = getRootView(this);
    return root ? root->getViewController() : nullptr;
}
