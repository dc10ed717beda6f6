#pragma once

#include "nativeLayers/kzView/NodeRef.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateBathDrag.h"

namespace Nuzzlepod {
class KZRubbingToolSprite;
}

// The sponge phase of the bath: the tool panel comes up with the sponge, the baby gets
// the shower cap and loses the shirt, and both dirt spots start the lesson at level 0.
// The levels taken away go back when the phase is left or the tutorial skipped.
class TutorialStateSpongeDrag : public TutorialStateBathDrag {
public:
    TutorialStateSpongeDrag() : TutorialStateSpongeDrag(50) {}

    void onEnter() override;
    void onTick() override;
    void onExit() override;

    // Gives the dirt spots back the levels the lesson took; nothing when it took none.
    void resetSpongeLevel();

    Nuzzlepod::KZRubbingToolSprite* sponge() const;

protected:
    explicit TutorialStateSpongeDrag(int hygieneTarget) : TutorialStateBathDrag("Sponge", hygieneTarget) {}

    // The rest of the first tick's set-up, after the spots were emptied.
    virtual void onLessonSetUp() {}

private:
    void setUpLesson();
    int emptySpot(engine::Node* target);

    Nuzzlepod::NodeRef m_sponge;

    bool setupPending = false;
    Nuzzlepod::NodeRef dirtBody;  // held while the lesson may give levels back
    Nuzzlepod::NodeRef dirtHead;
    int headLevelsRemoved = 0;
    int bodyLevelsRemoved = 0;
};
