/*
 * Every access to the map takes the same mutex, so single calls are atomic. A get followed by a
 * set is two steps, and another thread may write in between.
 */
#include "kzs/view/CVarsContainer.h"

namespace KZS {

CVarsContainer* CVarsContainer::instance() {
    static CVarsContainer container;
    return &container;
}

void CVarsContainer::set(const std::string& name, float value) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_values[name] = value;
}

float CVarsContainer::get(const std::string& name) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_values.find(name);
    return it == m_values.end() ? 0.0f : it->second;
}

void CVarsContainer::clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_values.clear();
}

}  // namespace KZS
