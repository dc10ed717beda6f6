/*
 * Formats an amount and writes it to a label.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialMoney.h"

#include <algorithm>

#include "engine/nodes/Label.h"
#include "nodes/HelperUtils.h"

namespace TutorialMoney {

void show(engine::Label* label, int amount) {
    if (label) label->setString(HelperUtils::intToStr(amount, "0"));
}

// With 200 held back, 500 shows as 300, while 120 gives -80 and shows as 0.
void showLess(engine::Label* label, int amount, int heldBack) { show(label, std::max(0, amount - heldBack)); }

}  // namespace TutorialMoney
