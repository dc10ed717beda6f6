/*
 * Loads the home layout, finds its scroll node by name and positions that node from a float
 * property.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialHomeMap.h"

#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"

namespace TutorialHomeMap {

KZSubLayer* open(TutorialStepContext& tutorial) {
    tutorial.tryLoadLayer(tutorial.tutorialInstructions(), kLayout, -10, false, false);
    tutorial.repositionMapIfNeeded();
    // The lookup needs the layout loaded first. A node of another type also gives null, which
    // placeAt accepts.
    return dynamic_cast<KZSubLayer*>(KZLayer::getChildByProperty(tutorial.getView(), "name", "homeScroll"));
}

bool placeAt(KZSubLayer* scroll, const char* movement) {
    if (!scroll || !scroll->hasProperty(movement)) return false;
    scroll->setPosition(scroll->getFloatProperty(movement), 0);
    return true;
}

}  // namespace TutorialHomeMap
