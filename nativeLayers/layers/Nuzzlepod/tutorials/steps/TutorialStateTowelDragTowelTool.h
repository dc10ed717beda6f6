#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateTowelDrag.h"

// The drying phase with the towel itself.
class TutorialStateTowelDragTowelTool : public TutorialStateTowelDrag {
public:
    TutorialStateTowelDragTowelTool() : TutorialStateTowelDrag("Towel") {}
};
