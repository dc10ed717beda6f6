#pragma once

class KZProgressBar;
namespace engine {
class Action;
class Node;
}  // namespace engine

// What the intro tutorial's steps share.
namespace TutorialSteps {

// The first progress bar among the parent's children (in child order); null without one.
KZProgressBar* firstBar(engine::Node* parent);

// Sets the first progress bar among the parent's children (in child order) to percent
// over duration seconds; no parent or no bar, nothing happens. Whether there was a bar.
bool fillBar(engine::Node* parent, float percent, float duration);

// Shows or hides an outlet the layout may not have; no node, nothing happens.
void setVisible(engine::Node* node, bool visible);
// Runs the action on an outlet the layout may not have; no node, nothing happens.
void runOn(engine::Node* node, engine::Action* action);

}  // namespace TutorialSteps
