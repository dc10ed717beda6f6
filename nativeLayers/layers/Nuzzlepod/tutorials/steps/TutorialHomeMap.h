#pragma once

class KZSubLayer;
class TutorialStepContext;

// The home map as the map steps open it.
namespace TutorialHomeMap {

constexpr const char* kLayout = "ccb/CCBs/UI/dialogs/home.ccbi";

// Loads the map into the instructions outlet, puts it at its start and answers its
// scrolling content ("homeScroll"); null when the map has none.
KZSubLayer* open(TutorialStepContext& tutorial);

// Whether the scroll has the movement property; if so, places it at (that value, 0).
bool placeAt(KZSubLayer* scroll, const char* movement);

}  // namespace TutorialHomeMap
