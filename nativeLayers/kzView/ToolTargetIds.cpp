/*
 * Splits the text with getline: "a,,b" gives three items and sets m_anyTarget, while empty text
 * gives none.
 */
#include "nativeLayers/kzView/ToolTargetIds.h"

#include <sstream>

namespace Nuzzlepod {

ToolTargetIds::ToolTargetIds(const std::string& text) {
    std::istringstream items(text);
    for (std::string item; std::getline(items, item, ',');) {
        m_anyTarget = m_anyTarget || item.empty();
        m_ids.push_back(item);
    }
}

}  // namespace Nuzzlepod
