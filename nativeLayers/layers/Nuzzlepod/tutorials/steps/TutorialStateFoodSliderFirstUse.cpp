/*
 * Counts consumed tools towards a hunger bar in two halves and ends the stage a second after the
 * last one. Alongside that it waits for a side panel notification, which it answers with a pointer
 * request before it stops listening. onConsumeTool keeps the count and the time, onTick acts on
 * the time, and onExit removes the observer in case the notification never came.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateFoodSliderFirstUse.h"

#include "app/GlobalConstants.h"
#include "engine/nodes/Label.h"
#include "kzs/NotificationCenter.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/InfluenceSprite.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/KZPressableNode.h"

namespace gc = GlobalConstants;

void TutorialStateFoodSliderFirstUse::onEnter() {
    TutorialSteps::setVisible(context().tools(), true);
    filledAt = -1;
    KZS::NotificationCenter* centre = KZS::NotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this);  // a stage entered again listens once
    centre->addObserver("sidePanelTutorial", this, [this](const std::string&, const KZS::NotificationData&) {
        foodCategoryTutorialPressed();
    });
}

void TutorialStateFoodSliderFirstUse::foodCategoryTutorialPressed() {
    context().notify("showPointerFoodToBabyTutorial");
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
}

void TutorialStateFoodSliderFirstUse::onConsumeTool(const std::string&, int) {
    TutorialStepContext& tutorial = context();
    ++consumedCount;
    stopAnimation("kitchenHelp", "KitchenHelpBottle");
    InfluenceSprite::m_ignoreTouch = true;
    // The first food asks for 1 * 50 = 50, the second for 2 * 50 = 100.
    const bool barFound = TutorialSteps::fillBar(tutorial.hungerNeedParent(), consumedCount * 50.0f, 1.7f);
    // After a single food filledAt stays negative, which keeps onTick from ending the stage.
    if (consumedCount < 2) return;
    if (barFound && tutorial.dailyLabel()) tutorial.dailyLabel()->setString("1/2");
    filledAt = elapsed();
}

void TutorialStateFoodSliderFirstUse::onTick() {
    TutorialStepContext& tutorial = context();
    if (filledAt >= 0 && elapsed() > filledAt + 1) {
        filledAt = -1;  // one advance per last food
        tutorial.runAnimation(gc::Timelines::HungerFull, nullptr, false);
        tutorial.createInfluence();
        tutorial.moveToNextStage();
    }
    // The flag is not set again on entry, so the hint comes once per object, not once per visit.
    if (elapsed() > 0.5f && veggiesHintPending) {
        tutorial.notify("kitchenTutorialVeggies");
        veggiesHintPending = false;
    }
}

void TutorialStateFoodSliderFirstUse::onExit() {
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
    ITutorialState::onExit();
}
