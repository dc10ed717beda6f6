#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateBedLampClose.h"

#include "app/GlobalConstants.h"
#include "engine/nodes/Label.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialCommon.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/KZNode.h"
#include "nodes/KZPressableNode.h"
#include "nodes/KZSprite.h"

namespace gc = GlobalConstants;

using TutorialSteps::tutorialOf;

namespace {

constexpr int kFullEnergy = 100;
constexpr float kFillDuration = 3.7f;
// The bar is counted full a little before its fill ends.
constexpr float kFullAfter = 3;
constexpr float kHintAfterPageOut = 3;

}  // namespace

void TutorialStateBedLampClose::onEnter() {
    energyTarget = 0;
    pageOutDone = introShown = false;
    m_pageOutAt = advancedAt = m_energyFullAt = 0;
    tutorialOf(*this)._ignoreSleepNotifications = false;
}

void TutorialStateBedLampClose::onTick() {
    NuzzlepodOndiTutorialViewController& tutorial = tutorialOf(*this);
    stopAnimation("bedroomHelp", "tutorialColectHeart");
    if (!introShown) {
        introShown = true;
        tutorial.runAnimation("Page15", nullptr, false);
        if (showTextPage) tutorial.runAnimation("Text10", nullptr, false);
    }
    if (tutorial._mobileOn) whileMobileOn();
    // Asked again: the hint's posts may have switched the mobile off in this tick.
    if (!tutorial._mobileOn) whileMobileOff();
    if (m_energyFullAt != 0 && m_energyFullAt < elapsed) {
        tutorial.runAnimation(gc::Timelines::EnergyFull, nullptr, false);
        tutorial.notify("energyFullTutorial");
        m_energyFullAt = kEnergyFullDone;
    }
}

void TutorialStateBedLampClose::whileMobileOn() {
    NuzzlepodOndiTutorialViewController& tutorial = tutorialOf(*this);
    if (energyTarget == 0) {
        energyTarget = kFullEnergy;
        if (TutorialSteps::fillBar(tutorial._energyProgressParent, kFullEnergy, kFillDuration)) {
            m_energyFullAt = elapsed + kFullAfter;
        }
    }
    if (!pageOutDone) {
        tutorial.runAnimation("PageOutRight", nullptr, false);
        tutorial.runAnimation("Text10Out", nullptr, false);
        pageOutDone = true;
        m_pageOutAt = elapsed;
        tutorial.runAnimation("showMobileBlocker", nullptr, false);
    }
    if (pageOutDone && elapsed > m_pageOutAt + kHintAfterPageOut) {
        tutorial.notify("tutorialEnergyBarFull");
        tutorial.runAnimation("tutorialBedroomHelp", nullptr, false);
    }
}

void TutorialStateBedLampClose::whileMobileOff() {
    NuzzlepodOndiTutorialViewController& tutorial = tutorialOf(*this);
    if (energyTarget == kFullEnergy && advancedAt == 0) {
        advancedAt = elapsed;
        tutorial.moveToNextStage();
        tutorial.createInfluence();
        stopAnimation("bedroomHelp", "tutorialBedroomHelp");
        tutorial._ignoreSleepNotifications = true;
        TutorialCommon::dimmNode(tutorial._lampNode, 0);
        TutorialCommon::dimmNode(tutorial._energyProgressParent, 0);
        TutorialCommon::undimmNode(tutorial._levelLabel);
        TutorialCommon::undimmNode(tutorial._levelProgressParent);
    }
    tutorial.undimmedInfluence(false);
    tutorial.exitSleepingModeMusic();
}
