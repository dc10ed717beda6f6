#pragma once

class TutorialStepContext;

// The dress-up steps' tool bar: at start the tutorial keeps it below the screen; dressing
// brings it up at once and hides the tool buttons past the first.
namespace DressUpToolsPanel {

void moveAway(TutorialStepContext& tutorial);

}  // namespace DressUpToolsPanel
