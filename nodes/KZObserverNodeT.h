#pragma once

#include "engine/nodes/Node.h"
#include "kzs/NotificationCenter.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZObserverNodeHelper.h"

// A layout node over the engine node type B: a dynamic property bag and the framework's
// observer actions. It subscribes to the notifications its properties name once its
// enter transition is over, and ends every subscription when it leaves the scene.
template <typename B>
class KZObserverNodeT : public B, public CCBDynamicProperties, public KZObserverNodeHelper {
public:
    void onEnterTransitionDidFinish() override {
        B::onEnterTransitionDidFinish();
        KZObserverNodeHelper::onEnterTransitionDidFinish();
    }

    void onExit() override {
        B::onExit();
        KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(static_cast<engine::Node*>(this));
    }

    void onNotification(const KZS::NotificationData& data) override {
        KZObserverNodeHelper::onNotification(data);
    }
};
