/*
 * Runs the sleep lesson as a small state machine driven by whether the crib mobile is on. The
 * first tick with the mobile on starts the energy fill and sends the page out; the first tick with
 * it off afterwards advances the stage. energyTarget carries that link between the two halves: it
 * is 0 until the mobile has run. Moments are stored as elapsed() values, with 0 meaning not yet.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateBedLampClose.h"

#include "app/GlobalConstants.h"
#include "engine/nodes/Label.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialCommon.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/KZNode.h"
#include "nodes/KZPressableNode.h"
#include "nodes/KZSprite.h"

namespace gc = GlobalConstants;

namespace {

constexpr int kFullEnergy = 100;
constexpr float kFillDuration = 3.7f;
// The bar is counted full a little before its fill ends.
constexpr float kFullAfter = 3;
constexpr float kHintAfterPageOut = 3;

}  // namespace

// Everything but showTextPage is cleared, so a stage entered again plays its intro and fill
// afresh.
void TutorialStateBedLampClose::onEnter() {
    energyTarget = 0;
    pageOutDone = introShown = false;
    m_pageOutAt = advancedAt = m_energyFullAt = 0;
    context().setIgnoreSleepNotifications(false);
}

void TutorialStateBedLampClose::onTick() {
    TutorialStepContext& tutorial = context();
    stopAnimation("bedroomHelp", "tutorialColectHeart");
    if (!introShown) {
        introShown = true;
        tutorial.runAnimation("Page15", nullptr, false);
        if (showTextPage) tutorial.runAnimation("Text10", nullptr, false);
    }
    if (tutorial.isMobileOn()) whileMobileOn();
    // Asked again: the hint's posts may have switched the mobile off in this tick.
    if (!tutorial.isMobileOn()) whileMobileOff();
    // If the mobile comes on at 2.0, energyFullAt is 5.0 and the first tick past that plays the
    // timeline. Storing 100000 afterwards keeps the condition false on the following ticks.
    if (m_energyFullAt != 0 && m_energyFullAt < elapsed()) {
        tutorial.runAnimation(gc::Timelines::EnergyFull, nullptr, false);
        tutorial.notify("energyFullTutorial");
        m_energyFullAt = kEnergyFullDone;
    }
}

void TutorialStateBedLampClose::whileMobileOn() {
    TutorialStepContext& tutorial = context();
    if (energyTarget == 0) {
        energyTarget = kFullEnergy;
        // If fillBar answers false, energyFullAt stays 0 and "energyFull" is not played.
        if (TutorialSteps::fillBar(tutorial.energyProgressParent(), kFullEnergy, kFillDuration)) {
            m_energyFullAt = elapsed() + kFullAfter;
        }
    }
    if (!pageOutDone) {
        tutorial.runAnimation("PageOutRight", nullptr, false);
        tutorial.runAnimation("Text10Out", nullptr, false);
        pageOutDone = true;
        m_pageOutAt = elapsed();
        tutorial.runAnimation("showMobileBlocker", nullptr, false);
    }
    // After the 3 s this runs on each tick with the mobile on: the notification is posted every
    // time, while a hint still running is not restarted.
    if (pageOutDone && elapsed() > m_pageOutAt + kHintAfterPageOut) {
        tutorial.notify("tutorialEnergyBarFull");
        tutorial.runAnimation("tutorialBedroomHelp", nullptr, false);
    }
}

void TutorialStateBedLampClose::whileMobileOff() {
    TutorialStepContext& tutorial = context();
    // The first test keeps the stage from ending before the mobile has run; the second keeps it
    // from advancing twice.
    if (energyTarget == kFullEnergy && advancedAt == 0) {
        advancedAt = elapsed();
        tutorial.moveToNextStage();
        tutorial.createInfluence();
        stopAnimation("bedroomHelp", "tutorialBedroomHelp");
        tutorial.setIgnoreSleepNotifications(true);
        TutorialCommon::dimmNode(tutorial.lampNode(), 0);
        TutorialCommon::dimmNode(tutorial.energyProgressParent(), 0);
        TutorialCommon::undimmNode(tutorial.levelLabel());
        TutorialCommon::undimmNode(tutorial.levelProgressParent());
    }
    // These two calls repeat on every tick with the mobile off, including the ticks before it was
    // first switched on.
    tutorial.undimmedInfluence(false);
    tutorial.exitSleepingModeMusic();
}
