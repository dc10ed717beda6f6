/*
 * Runs the sponge lesson on top of the bath drag stage in two parts: entry dresses the scene and
 * moves the tool panel, and the first tick does the set-up that looks up the sponge and the dirt
 * spots. The set-up lowers both spots to zero and remembers how many levels each lost. Leaving
 * hands those levels back through the same sponge, so the node references and the two counts must
 * stay together until then.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateSpongeDrag.h"

#include <string>

#include "app/GlobalConstants.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/nodes/Label.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/kzView/KZRubbingToolSprite.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/KZNode.h"
#include "nodes/KZPressableSprite.h"
#include "nodes/KZSprite.h"

namespace gc = GlobalConstants;

namespace {

const char* const kDirtBody = "dirtBody";
const char* const kDirtHead = "dirtHead";

}  // namespace

// The cast holds because m_sponge is only ever filled from a search for this type. The result is
// null before the first tick's set-up and in a layout without a sponge.
Nuzzlepod::KZRubbingToolSprite* TutorialStateSpongeDrag::sponge() const {
    return static_cast<Nuzzlepod::KZRubbingToolSprite*>(m_sponge.get());
}

void TutorialStateSpongeDrag::onEnter() {
    TutorialStepContext& tutorial = context();
    tutorial.handleShowerCap(true);
    tutorial.undressCharacterShirt();
    lastHelpAt = 0.5f;
    setupPending = true;
    const float height = screenHeight();
    // The panel drops by 0.525 of the screen height at once and then rises by 0.125 in 0.1 s,
    // which leaves it 0.4 below where it started. The rinse stage's entry adds the same 0.4 back.
    TutorialSteps::runOn(
        tutorial.tools(),
        engine::Sequence::create(engine::Show::create(),
                                 engine::MoveBy::create(0, engine::Vec2(0, -0.525f * height)),
                                 engine::MoveBy::create(0.1f, engine::Vec2(0, 0.125f * height))));
    tutorial.stopAnimationIfRunning(gc::Timelines::TutorialTapARoom);
}

void TutorialStateSpongeDrag::onTick() {
    // Set-up runs before the base tick, so the first regular tick already sees the emptied spots
    // and hidden nodes.
    if (setupPending) setUpLesson();
    TutorialStateBathDrag::onTick();
}

void TutorialStateSpongeDrag::setUpLesson() {
    TutorialStepContext& tutorial = context();
    TutorialSteps::setVisible(tutorial.levelProgressParent(), false);
    TutorialSteps::setVisible(tutorial.levelLabel(), false);
    TutorialSteps::setVisible(tutorial.waterTap(), false);
    TutorialSteps::setVisible(tutorial.bathNext(), false);
    TutorialSteps::setVisible(tutorial.homeButton(), false);
    hideCountBadge(tutorial.bath1Tool());
    setupPending = false;
    m_sponge = KZLayer::getFirstChildOfType<Nuzzlepod::KZRubbingToolSprite>(tutorial.bath1Tool());
    dirtBody = KZLayer::getChildByProperty(tutorial.getView(), "targetId", kDirtBody);
    dirtHead = KZLayer::getChildByProperty(tutorial.getView(), "targetId", kDirtHead);
    if (!m_sponge) {
        qxLog(kLogTrace, "QX", "%s: no sponge under the first bath tool; the dirt spots stay as they are",
              stageName().c_str());
    } else {
        bodyLevelsRemoved = emptySpot(dirtBody.get());
        headLevelsRemoved = emptySpot(dirtHead.get());
    }
    onLessonSetUp();
}

// Returns the number of levels taken, which resetSpongeLevel later gives back. The level is read
// once before the loop because each decrease changes it: a spot at 3 is lowered three times and 3
// is returned. A missing spot returns 0, so it is never touched on the way back.
int TutorialStateSpongeDrag::emptySpot(engine::Node* target) {
    if (!target) return 0;
    const int level = sponge()->getRubbingLevel(target);
    for (int i = 0; i < level; ++i) sponge()->decreaseRubbingLevel(target);
    return level > 0 ? level : 0;
}

void TutorialStateSpongeDrag::onExit() {
    TutorialStateBathDrag::onExit();
    resetSpongeLevel();
}

void TutorialStateSpongeDrag::resetSpongeLevel() {
    if (bodyLevelsRemoved == 0 && headLevelsRemoved == 0) return;
    if (Nuzzlepod::KZRubbingToolSprite* tool = sponge()) {
        for (int i = 0; i < bodyLevelsRemoved; ++i) tool->increaseRubbingLevel(dirtBody.get());
        for (int i = 0; i < headLevelsRemoved; ++i) tool->increaseRubbingLevel(dirtHead.get());
    }
    // Clearing the counts makes a second call do nothing, so a skip followed by the normal exit
    // cannot raise the spots twice.
    bodyLevelsRemoved = 0;
    headLevelsRemoved = 0;
}
