/*
 * Groups tools and answers for them from one list: the location comes from the first tool
 * inserted, the required level from the lowest.
 */
#include "code/pebblimoor/tools/Category.h"

#include <algorithm>

#include "code/pebblimoor/tools/Tool.h"

void Category::insertTool(const std::shared_ptr<Tool>& tool) {
    // Compares pointers, so inserting the same tool again keeps its first position.
    if (std::find(m_tools.begin(), m_tools.end(), tool) == m_tools.end()) m_tools.push_back(tool);
}

int Category::getRequiredLevel() const {
    if (m_tools.empty()) return 0;
    auto lowest = std::min_element(m_tools.begin(), m_tools.end(), [](const auto& left, const auto& right) {
        return left->getRequiredLevel() < right->getRequiredLevel();
    });
    return (*lowest)->getRequiredLevel();
}

std::string Category::getLocation() const {
    return m_tools.empty() ? std::string() : m_tools.front()->getLocation();
}
