/*
 * Plays a level-up against the clock: the first tick bursts the bar and shows the new level, and
 * later ticks play the claps, open the dialog and start its closing. The advance does not come
 * from onTick but from the notification that the dialog starts closing, which leads to
 * levelUpDialogClose(). The flags cleared on entry keep the burst, the claps, the dialog and the
 * advance to one run per entry.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateLevelUp.h"

#include <string>

#include "app/GlobalConstants.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/nodes/Label.h"
#include "kzs/NotificationCenter.h"
#include "kzs/UserDataService.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/KZSprite.h"

namespace gc = GlobalConstants;

void TutorialStateLevelUp::onEnter() {
    TutorialStepContext& tutorial = context();
    TutorialSteps::fillBar(tutorial.levelProgressParent(), 100, 0.2f);
    dialogShown = started = clapsPlayed = closed = false;
    KZS::NotificationCenter::sharedNotificationCenter()->addObserver(
        "levelUpDialogClose.start", this,
        [this](const std::string&, const KZS::NotificationData&) { levelUpDialogClose(); });
}

void TutorialStateLevelUp::onTick() {
    TutorialStepContext& tutorial = context();
    // A tick takes at most one branch, so the steps keep their order even when ticks come late: if
    // the second tick comes at 2.5 s it plays the claps, and the one after it opens the dialog.
    if (!started) {
        started = true;
        tutorial.runAnimation("levelUpExplode", nullptr, false);
        if (tutorial.levelLabel()) tutorial.levelLabel()->setString(std::to_string(level));
        // Empties the bar that onEnter filled, with zero duration, so the new level starts from
        // nothing.
        TutorialSteps::fillBar(tutorial.levelProgressParent(), 0, 0);
    } else if (elapsed() > 1 && !clapsPlayed) {
        clapsPlayed = true;
        tutorial.runAnimation(gc::Timelines::ReactionVeryExcitedClaps, nullptr, false);
    } else if (!dialogShown && elapsed() > 2) {
        showDialog();
    } else if (dialogShown && elapsed() > 6 && tutorial.hasAnimation("levelUpDialogClose")) {
        tutorial.runAnimation("levelUpDialogClose", nullptr, false);
    }
}

void TutorialStateLevelUp::showDialog() {
    TutorialStepContext& tutorial = context();
    tutorial.tryLoadLayer(tutorial.tutorialInstructions(), kDialog, -10, false, false);
    tutorial.tryLoadLayer(tutorial.tutorialInstructions(), kTutorialDialog, -9, false, false);
    // Level 3 announces look 2 ahead of time, as the state itself changes when the dialog closes;
    // other levels announce the present look.
    const int visualState = level == 3 ? kLevel3VisualState : tutorial.visualState();
    tutorial.notify(gc::Notifications::LevelUpCharacterState + std::to_string(visualState));
    tutorial.notify("LevelUp.characterLevel" + std::to_string(level));
    // The scene's level-up helper answers with the level's items for the dialog; its
    // report and texts go through the tutorial's scene posts, which stay silent.
    engine::Dictionary* levelUp = engine::Dictionary::create();
    levelUp->setObject(engine::Integer::create(level), "GameCharacterLevel");
    tutorial.notify(gc::Notifications::LevelUp, levelUp);
    engine::Dictionary* info = engine::Dictionary::create();
    info->setString(std::to_string(level), "level");
    info->setString("", "ageDescription");
    info->setString("", "gemsReward");
    tutorial.notify(gc::Notifications::LevelUpInfo, info);
    KZS::UserDataService* local = KZS::UserDataService::instance();
    // The key contains the level, so each level has its own mark.
    local->put("Level" + std::to_string(level) + "SentToDDNA", "yes");
    local->save();
    // From here on onTick stops trying to open the dialog and may start its closing timeline.
    dialogShown = true;
}

void TutorialStateLevelUp::levelUpDialogClose() {
    // A repeated close notification must not advance the tutorial twice.
    if (closed) return;
    closed = true;
    TutorialStepContext& tutorial = context();
    // Comes before the advance, so the new look is already requested when the tutorial moves on.
    if (level == 3) tutorial.changeVisualState(kLevel3VisualState);
    tutorial.moveToNextStage();
}

void TutorialStateLevelUp::onExit() {
    ITutorialState::onExit();
    // The observer's lambda holds this; left in place, it would let a later dialog close reach a
    // stage that is over.
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
}
