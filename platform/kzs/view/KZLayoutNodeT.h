#pragma once

#include "kzs/NotificationCenter.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZObserverNodeHelper.h"

// An engine node type B made a framework layout node: layout properties and observer
// actions, subscribed once its enter transition finished and unsubscribed when it leaves.
template <typename B>
class KZLayoutNodeT : public B, public CCBDynamicProperties, public KZObserverNodeHelper {
public:
    using B::B;

    void onEnterTransitionDidFinish() override {
        B::onEnterTransitionDidFinish();
        KZObserverNodeHelper::onEnterTransitionDidFinish();
    }

    void onExit() override {
        KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(static_cast<engine::Node*>(this));
        B::onExit();
    }
};
