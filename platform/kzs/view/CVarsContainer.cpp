#include "kzs/view/CVarsContainer.h"

namespace KZS {

CVarsContainer* CVarsContainer::instance() {
    static CVarsContainer container;
    return &container;
}

void CVarsContainer::set(const std::string& name, float value) { m_values[name] = value; }

float CVarsContainer::get(const std::string& name) const {
    auto it = m_values.find(name);
    return it == m_values.end() ? 0.0f : it->second;
}

void CVarsContainer::clear() { m_values.clear(); }

}  // namespace KZS
