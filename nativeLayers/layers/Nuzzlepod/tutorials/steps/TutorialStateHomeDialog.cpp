/*
 * Waits a short time on the home map, then leaves it through finish(), which either advances and
 * changes location or hands over to the view controller. The wait depends on a property looked up
 * once on entry.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateHomeDialog.h"

#include "app/GlobalConstants.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"
#include "nodes/KZPressableSprite.h"

namespace gc = GlobalConstants;

namespace {

constexpr float kDirectDelay = 0.25f;
constexpr float kDelay = 1;

}  // namespace

void TutorialStateHomeDialog::onEnter() {
    done = false;
    directTransition = KZLayer::getChildByProperty(view, "bathroomTransition", "direct") != nullptr;
}

void TutorialStateHomeDialog::onTick() {
    TutorialStepContext& tutorial = context();
    // Done on each tick, even after finish(), so a close button that appears late is hidden too.
    // The cast gives null for a missing node or one of another type.
    auto* close = dynamic_cast<KZPressableSprite*>(
        KZLayer::getChildByProperty(tutorial.getView(), "toolId", "CloseHomeDialog"));
    if (close) close->setVisible(false);
    if (done) return;
    if ((directTransition && elapsed() > kDirectDelay) || elapsed() > kDelay) finish();
}

void TutorialStateHomeDialog::finish() {
    TutorialStepContext& tutorial = context();
    tutorial.notify(gc::Notifications::UndressCharacter);
    // Stops onTick from calling finish() again while the transition is under way.
    done = true;
    if (endsTutorial) {
        tutorial.preLoadViewController(kEndEntryMode);
        tutorial.moveToViewController();
        return;
    }
    tutorial.moveToNextStage();
    tutorial.moveToLocation(targetLocation, false);
}
