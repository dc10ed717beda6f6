/*
 * Gives the stages null-tolerant helpers for optional layout nodes, so that a step can run on a
 * layout that lacks some of them.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"

#include "kzs/view/KZProgressBar.h"

namespace TutorialSteps {

// Looks only at direct children, so a bar nested deeper is not found; with several bars the first
// in child order wins.
KZProgressBar* firstBar(engine::Node* parent) {
    if (!parent) return nullptr;
    for (engine::Node* child : parent->getChildren()) {
        if (auto* bar = dynamic_cast<KZProgressBar*>(child)) return bar;
    }
    return nullptr;
}

bool fillBar(engine::Node* parent, float percent, float duration) {
    KZProgressBar* bar = firstBar(parent);
    if (bar) bar->setPercentage(percent, duration);
    return bar != nullptr;
}

void setVisible(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void runOn(engine::Node* node, engine::Action* action) {
    if (node) node->runAction(action);
}

}  // namespace TutorialSteps
