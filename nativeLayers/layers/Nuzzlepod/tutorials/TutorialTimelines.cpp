/*
 * Gates the start of a timeline: it refuses a repeat, clears collisions and logs the result.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialTimelines.h"

#include "kzs/diagnostics/Log.h"
#include "kzs/view/KZViewController.h"

bool TutorialTimelines::prepareRun(KZViewController& controller, const std::string& name,
                                   engine::Node* node) {
    // A call that passes a node skips this check and the collision reset below.
    if (!node && controller.isAnimationRunning(name)) return false;
    engine::Node* layer = controller.getLayerForAnimation(name);
    std::string running = layer ? controller.getAnimationsRunningOnLayerAsString(layer) : std::string();
    // The first list was read before the reset, so the trace can show both states.
    if (!node && layer && controller.resetCollidingAnimations(name, layer, false)) {
        running += " -> " + controller.getAnimationsRunningOnLayerAsString(layer);
    }
    if (!running.empty()) running = " [" + running + "]";
    qxLog(kLogTrace, "QX", "ANIMATION %s%s\n", name.c_str(), running.c_str());
    return true;
}
