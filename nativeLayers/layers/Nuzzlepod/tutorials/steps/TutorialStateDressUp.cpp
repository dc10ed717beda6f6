/*
 * Guides the player to put on a first item, then fills the love bar and advances. An item arrives
 * either as a consumed tool or through the BecomeVisible notification, and both end in
 * onConsumeTool. That records consumedAt, which stops the hints and from which onTick times the
 * bar sound and the advance. Until then, onTick alternates hints depending on whether a category
 * is pressed.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateDressUp.h"

#include <functional>
#include <memory>

#include "app/GlobalConstants.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "kzs/NotificationCenter.h"
#include "kzs/view/DressupHelper.h"
#include "kzs/view/KZProgressBar.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/DressUpToolsPanel.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/KZPressableSprite.h"

namespace gc = GlobalConstants;

namespace {

const char* const kHelpLayer = "dressupHelp";
const char* const kCategoryHint = "dressupHelpCategoryBaby1";
const char* const kToolHint = "dressupHelpTool";

// The love bar's call-back when it is full. The bar may outlive the tutorial by a frame,
// so it holds the tutorial's handle, not the tutorial.
std::function<void()> notifyDressupFilled(TutorialStepContext& tutorial) {
    // Once the tutorial has dropped its handle, lock() gives null and the call-back does nothing.
    std::weak_ptr<KZViewController* const> handle = tutorial.getHandle();
    return [handle] {
        if (auto controller = handle.lock()) (*controller)->notify("dressupFilled");
    };
}

}  // namespace

void TutorialStateDressUp::onEnter() {
    toolsMovePending = true;
    categoryHintActive = true;
    advancePending = false;
    barSoundPending = false;
    lastHelpAt = 0;
    consumedAt = -1;
    DressupHelper::instance()->setUsingDressupNotificationLimiter(false);
    DressupHelper::instance()->setDressupNotificationLimiter(false);
    KZS::NotificationCenter* centre = KZS::NotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this);  // a stage entered again listens once
    centre->addObserver(
        gc::Notifications::BecomeVisible, this,
        [this](const std::string&, const KZS::NotificationData&) { onDressUpItemBecomeVisible(); });
}

// The id only has to differ from the milk bottle's, since onConsumeTool treats all others alike.
void TutorialStateDressUp::onDressUpItemBecomeVisible() { onConsumeTool("Shirt1", 1); }

void TutorialStateDressUp::onConsumeTool(const std::string& toolId, int) {
    // The kitchen's bottle is not clothing, so it must not complete this stage.
    if (toolId == "MilkBottleKitchen") return;
    categoryHintActive = false;
    if (consumedAt >= 0) return;  // only the first item counts
    TutorialStepContext& tutorial = context();
    if (KZProgressBar* bar = TutorialSteps::firstBar(tutorial.loveParent())) {
        bar->setPercentage(100, kLoveFill);
        // The delay equals the fill time, so the notification goes out as the bar reaches 100.
        bar->runAction(engine::Sequence::create(engine::DelayTime::create(kLoveFill),
                                                engine::CallFunc::create(notifyDressupFilled(tutorial))));
        barSoundPending = true;
    }
    consumedAt = elapsed();
    advancePending = true;
    stopAnimation(kHelpLayer, kCategoryHint);
}

void TutorialStateDressUp::runHints() {
    TutorialStepContext& tutorial = context();
    // A pressed category swaps the tool hint for the category hint; otherwise the tool hint is
    // asked for about once a second.
    if (tutorial.wasCategoryPressed()) {
        stopAnimation(kHelpLayer, kToolHint);
        tutorial.runAnimation(kCategoryHint, nullptr, false);  // a running hint is not restarted
    } else if (elapsed() > lastHelpAt + 1) {
        lastHelpAt = elapsed();
        tutorial.runAnimation(kToolHint, nullptr, false);
    }
}

void TutorialStateDressUp::onTick() {
    TutorialStepContext& tutorial = context();
    // The third button's visibility is the sign that the tools are out. moveAway hides that button
    // again, and the flag keeps the bar from being shifted twice.
    if (toolsMovePending && tutorial.dressupTool3() && tutorial.dressupTool3()->isVisible()) {
        DressUpToolsPanel::moveAway(tutorial);
        toolsMovePending = false;
    }
    if (consumedAt < 0) runHints();
    if (tutorial.isToolTouching()) {
        stopAnimation(kHelpLayer, kCategoryHint);
        // Dating the last help back by 1.5 s makes the tool hint due at once: a touch last seen at
        // 10.0 leaves 8.5, already more than 1 s ago.
        lastHelpAt = elapsed() - 1.5f;
        // Leaving here also holds back the advance and the bar sound until the touch ends.
        return;
    }
    if (categoryHintActive && elapsed() > lastHelpAt + 2) {
        lastHelpAt = elapsed();
        tutorial.runAnimation(kCategoryHint, nullptr, false);
    }
    // For an item put on at 5.0, the sound below is due after 5.6 and the advance after 8.0.
    if (advancePending && elapsed() > consumedAt + 3) {
        advancePending = false;
        tutorial.moveToNextStage();
        tutorial.createInfluence();
        tutorial.runAnimation("loveFull", nullptr, false);
    }
    if (barSoundPending && elapsed() > consumedAt + 0.6f) {
        tutorial.runAnimation(gc::Timelines::NeedBarSound, nullptr, false);
        barSoundPending = false;
    }
}

void TutorialStateDressUp::onExit() {
    // The observer captures this object, so it must not outlast the stage. The base exit is not
    // called, so its leave animations do not play.
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
}
