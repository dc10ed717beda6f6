/*
 * Holds back the sponge stage's progress until enough targets have been cured. The set-up on the
 * first tick reads the required number and starts observing cures; the last one needed sets
 * allCured, and onConsumeTool fills the bar only after that.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateSpongeDragMoreTargets.h"

#include "app/GlobalConstants.h"
#include "kzs/NotificationCenter.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"
#include "nodes/KZNode.h"

namespace gc = GlobalConstants;

namespace {
const char* const kTargetCured = "spongeTargetCured";
}

void TutorialStateSpongeDragMoreTargets::onLessonSetUp() {
    auto* holder = dynamic_cast<CCBDynamicProperties*>(context().bath1Tool());
    if (holder && holder->hasProperty("tutorialSpongeTargets"))
        requiredCures = holder->getIntProperty("tutorialSpongeTargets");
    // A stage begun again counts each cure once.
    KZS::NotificationCenter* center = KZS::NotificationCenter::sharedNotificationCenter();
    center->removeObserver(this, kTargetCured);
    center->addObserver(kTargetCured, this,
                        [this](const std::string&, const KZS::NotificationData&) { spongeTargetCured(); });
}

void TutorialStateSpongeDragMoreTargets::spongeTargetCured() {
    ++curedCount;
    // Testing for equality posts the foam notification once: with 3 required, the third cure
    // passes, while a fourth makes the count 4 and returns here.
    if (curedCount != requiredCures) return;
    context().notify(gc::Notifications::ShowFoamOnHead);
    allCured = true;
}

void TutorialStateSpongeDragMoreTargets::onConsumeTool(const std::string&, int) {
    // The base version is not called, so consumptions before the cures are dropped and not saved
    // up.
    if (!allCured) return;
    context().stopAnimationIfRunning(helpName);
    fillHygieneBar();
}
