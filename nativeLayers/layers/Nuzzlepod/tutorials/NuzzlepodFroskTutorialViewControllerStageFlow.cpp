/*
 * Steps the tutorial through its stages and decides what the back button does. The guide supplies
 * the stages by name, and each one names its own neighbours. On the way forward the old stage gets
 * onExit before the next gets onEnter, while the way back also resets the stages it passes.
 * Running out of stages leaves the current one null, and moveToScene then hides the skip button.
 */
#include "app/GlobalConstants.h"
#include "engine/base/Dictionary.h"
#include "kzs/diagnostics/Log.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodFroskTutorialViewController.h"
#include "nodes/KZPressableSprite.h"

namespace gc = GlobalConstants;

using Tutorial = NuzzlepodFroskTutorialViewController;

void Tutorial::tutorialTick(float) {
    if (m_currentTutorialStage) m_currentTutorialStage->tick();
}

void Tutorial::enterStage(FroskTutorialStage* stage) {
    // Set before onEnter, so that whatever the stage triggers while entering already finds it as
    // the current one.
    m_currentTutorialStage = stage;
    if (stage) stage->onEnter();
}

void Tutorial::moveToNextStage() {
    if (!m_currentTutorialStage) {
        moveToScene(true);
        return;
    }
    m_currentTutorialStage->onExit();
    // The suspension and its timeline belong to the stage being left. They are cleared before the
    // next stage enters, so that it can set its own.
    m_suspended = false;
    m_suspendableAnimation.clear();
    enterStage(m_currentTutorialStage->getNext());
    if (!m_currentTutorialStage) moveToScene(true);
}

// A stage without "goPrevOnBackButton" starts over; one with it hands back to the stage
// before, on through every stage that also has it. The walk stops at the first stage.
void Tutorial::moveToPrevStage() {
    if (!m_currentTutorialStage) {
        moveToScene(true);
        return;
    }
    m_suspended = false;
    m_suspendableAnimation.clear();
    m_currentTutorialStage->onExit();
    // The stage being left is reset with false, those reached by going back with true. If C and B
    // have the flag and A does not, C gets false, B and A get true, and only A is entered. B is
    // passed without onEnter or onExit.
    m_currentTutorialStage->resetStageOnPrev(false);
    while (m_currentTutorialStage->getGoPrevOnBackButton()) {
        FroskTutorialStage* previous = m_currentTutorialStage->getPrev();
        if (!previous) {
            report("GoPrev on BackButton click - returned to before first stage!");
            // The first stage stays current and is entered again below.
            break;
        }
        m_currentTutorialStage = previous;
        m_currentTutorialStage->resetStageOnPrev(true);
    }
    m_currentTutorialStage->onEnter();
}

void Tutorial::moveToScene(bool closing) {
    // With closing false nothing happens.
    if (closing) runAnimation("hideSkip", nullptr, false);
}

void Tutorial::tutorialNextPressed(engine::Node*) {
    if (m_currentTutorialStage) m_currentTutorialStage->onClickNext();
}

void Tutorial::tutorialSkipPressed(engine::Node*) {}

void Tutorial::tutorialSkip() {
    runAnimation(gc::Timelines::HideDarker, nullptr, false);
    runAnimation(gc::Timelines::HideBlocker, nullptr, false);
    moveToLocation("bathroom", false);
}

void Tutorial::coverPressed(engine::Node*) { m_sceneManager.replaceScene("Cover", m_gameCharacter); }

void Tutorial::onBackPressed(const KZS::NotificationData& data) {
    qxLog(kLogTrace, "QX", "NuzzlepodFroskTutorialViewController::onBackPressed -->");
    if (!data.dictionary) report("payload.dictionary");
    if (!m_currentTutorialStage) report("m_currentTutorialStage");
    const std::string operation = data.dictionary ? data.dictionary->valueForKey("backButtonOperation") : "";
    qxLog(kLogTrace, "QX", "NuzzlepodFroskTutorialViewController::onBackPressed operation=%s",
          operation.c_str());
    const bool helpIn = m_currentTutorialStage && m_currentTutorialStage->isHelpShown();
    // Holds the suspendable timelines while the press is dealt with; moveToPrevStage clears the
    // flag again.
    m_suspended = true;
    qxLog(kLogTrace, "QX", "elfInView=%s", helpIn ? "true" : "false");
    // One press undoes one thing, the topmost first: the open skip dialog, then the help, then the
    // map. Only after these can it open the skip dialog or go to the cover.
    if (m_skipDialogOpen) {
        qxLog(kLogTrace, "QX", "NuzzlepodFroskTutorialViewController::onBackPressed closeSkipDialog");
        notify(gc::Notifications::SkipTutorialClose);
    } else if (helpIn) {
        qxLog(kLogTrace, "QX", "NuzzlepodFroskTutorialViewController::onBackPressed removeHelp");
        tutorialActionHelpOut(m_currentTutorialStage->getStageName());
    } else if (operation == "closePopUps") {
        // Tested inside the branch on purpose: "closePopUps" with no dialog open does nothing,
        // rather than falling through to the skip dialog.
        if (m_dialogOpen) {
            qxLog(kLogTrace, "QX", "NuzzlepodFroskTutorialViewController::onBackPressed closeMapDialog");
            notify(gc::Notifications::CloseAllDialogs);
            moveToPrevStage();
        }
    } else if (_tutorialSkip && _tutorialSkip->getScaleX() > 0) {
        qxLog(kLogTrace, "QX", "NuzzlepodFroskTutorialViewController::onBackPressed openSkipDialog");
        notify(gc::Notifications::SkipTutorialOpen);
    } else if (operation == "moveToCoverPage") {
        qxLog(kLogTrace, "QX", "NuzzlepodFroskTutorialViewController::onBackPressed moveToCover");
        coverPressed(nullptr);
    }
    qxLog(kLogTrace, "QX", "NuzzlepodFroskTutorialViewController::onBackPressed <--");
}

bool Tutorial::preLoadViewController(int entryMode) { return m_handOver.prepare(m_gameCharacter, entryMode); }

bool Tutorial::moveToViewController() { return m_handOver.moveTo(); }

FroskTutorialStage* Tutorial::getStage(const std::string& name) const { return m_guide.getStage(name); }

void Tutorial::clearStateFactory() {
    // Dropped before the guide is cleared, because the pointer refers to one of its stages.
    // Handlers check for null and so do nothing afterwards.
    m_currentTutorialStage = nullptr;
    m_guide.clear();
}
