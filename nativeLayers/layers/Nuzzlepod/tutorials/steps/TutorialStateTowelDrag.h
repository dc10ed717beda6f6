#pragma once

#include <string>
#include <utility>

#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateBathDrag.h"

// The drying phase of the bath, with the bath toys: the second bath tool comes up
// without its count badge, and goes down again when the phase is left.
class TutorialStateTowelDrag : public TutorialStateBathDrag {
public:
    TutorialStateTowelDrag() : TutorialStateTowelDrag("BathToys") {}

    void onEnter() override;
    void onExit() override;

protected:
    explicit TutorialStateTowelDrag(std::string phaseToolId)
        : TutorialStateBathDrag(std::move(phaseToolId), 100) {}
};
