#pragma once

namespace engine {
class Label;
}

// Money in the tutorial's header labels: decimal with ',' between groups of three digits.
namespace TutorialMoney {

// Nothing without a label.
void show(engine::Label* label, int amount);
// The amount less what the tutorial holds back, never below 0.
void showLess(engine::Label* label, int amount, int heldBack);

}  // namespace TutorialMoney
