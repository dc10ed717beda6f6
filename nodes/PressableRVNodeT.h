#pragma once

#include "engine/base/Dictionary.h"
#include "kzs/NotificationCenter.h"
#include "nodes/IRVNodeClient.h"
#include "nodes/KZPressableNodeT.h"

// A rewarded-video button: registered with the rewarded-ads flow while on stage, it asks
// for an ad when pressed and announces the outcome with itself as object: "rvFinished"
// (and "rvFinishedDelayed" a second later), "rvCanceled", "rvClosed", "rvAvailable",
// "rvUnavailable". A press that hears no outcome within 5 seconds turns it unavailable.
// With "autoHide" it is shown only while an ad is available.
template <typename B>
class PressableRVNodeT : public KZPressableNodeT<B>, public IRVNodeClient {
public:
    static constexpr float kOutcomeTimeout = 5.0f;
    static constexpr float kFinishedDelay = 1.0f;

    void onEnterTransitionDidFinish() override {
        postToAdsFlow(NodeKitNames::RewardedAdRegisterClient);
        KZPressableNodeT<B>::onEnterTransitionDidFinish();
    }

    void onExit() override {
        postToAdsFlow(NodeKitNames::RewardedAdUnregisterClient);
        this->unscheduleAllCallbacks();
        KZPressableNodeT<B>::onExit();
    }

    void touchEnded(engine::Touch* touch, engine::Event* event) override {
        postToAdsFlow(NodeKitNames::RewardedAdShowExplicit);
        this->scheduleOnce([this](float dt) { disableRVAfterLongDelay(dt); }, kOutcomeTimeout, kTimeoutKey);
        KZPressableNodeT<B>::touchEnded(touch, event);
    }

    void onRewardedAdShouldReward() override {
        this->unschedule(kTimeoutKey);
        this->postNotifications(NodeKitNames::RvFinished, this, nullptr);
        this->scheduleOnce([this](float dt) { postFinishedAfterDelay(dt); }, kFinishedDelay, kFinishedKey);
    }

    void onRewardedAdDidClose() override { this->postNotifications(NodeKitNames::RvClosed, this, nullptr); }

    void onRewardedAdShouldNotReward() override {
        this->unschedule(kTimeoutKey);
        this->postNotifications(NodeKitNames::RvCanceled, this, nullptr);
    }

    void onRewardedAdWillShow() override {}

    void onRewardedAdIsReady() override {
        if (autoHides()) this->setVisible(true);
        this->postNotifications(NodeKitNames::RvAvailable, this, nullptr);
    }

    void onRewardedAdIsNotReady() override {
        if (autoHides()) this->setVisible(false);
        this->postNotifications(NodeKitNames::RvUnavailable, this, nullptr);
    }

    virtual void disableRVAfterLongDelay(float) { onRewardedAdIsNotReady(); }

    virtual void postFinishedAfterDelay(float) {
        this->postNotifications(NodeKitNames::RvFinishedDelayed, this, nullptr);
    }

private:
    static constexpr char kTimeoutKey[] = "PressableRVNodeT.disableRVAfterLongDelay";
    static constexpr char kFinishedKey[] = "PressableRVNodeT.postFinishedAfterDelay";

    bool autoHides() {
        return this->hasProperty(NodeKitNames::AutoHide) && this->getBoolProperty(NodeKitNames::AutoHide);
    }

    void postToAdsFlow(const char* name) {
        KZS::NotificationData data;
        data.dictionary = engine::Dictionary::create();
        data.dictionary->setObject(this, NodeKitNames::ToolObj);
        KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, nullptr);
    }
};
