#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"

#include <stdexcept>

#include "kzs/view/KZProgressBar.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"

namespace TutorialSteps {

NuzzlepodOndiTutorialViewController& tutorialOf(const ITutorialState& step) {
    auto* tutorial = dynamic_cast<NuzzlepodOndiTutorialViewController*>(step.controller);
    if (!tutorial) throw std::logic_error("an intro tutorial step prepared outside the intro tutorial");
    return *tutorial;
}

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
