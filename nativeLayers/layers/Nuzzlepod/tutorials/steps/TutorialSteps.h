#pragma once

#include <initializer_list>

class ITutorialState;
class KZProgressBar;
class NuzzlepodOndiTutorialViewController;
namespace engine {
class Action;
class Node;
}

// What the intro tutorial's steps share.
namespace TutorialSteps {

// The intro tutorial a step works for; a step is only ever prepared by it, anything else
// is a programming error (std::logic_error).
NuzzlepodOndiTutorialViewController& tutorialOf(const ITutorialState& step);

// The first progress bar among the parent's children, in child order; null without either.
KZProgressBar* firstBar(engine::Node* parent);

// Sets the first progress bar among the parent's children (in child order) to percent
// over duration seconds and answers it; no parent or no bar, nothing happens (null).
KZProgressBar* fillBar(engine::Node* parent, float percent, float duration);

// Shows or hides outlets that may not be bound in the loaded layout.
void setVisible(engine::Node* outlet, bool visible);
void setVisible(std::initializer_list<engine::Node*> outlets, bool visible);
// Runs the action on an outlet the layout may not have; no node, nothing happens.
void runOn(engine::Node* node, engine::Action* action);

}  // namespace TutorialSteps
