#pragma once

#include <algorithm>
#include <vector>

// A configured value per level index, the last entry serving every higher level and the
// fallback standing in while nothing is configured.
template <typename Value>
class PerLevelValues {
public:
    explicit PerLevelValues(Value fallback) : m_fallback(fallback) {}

    void add(const Value& value) { m_values.push_back(value); }

    Value at(int level) const {
        if (m_values.empty()) return m_fallback;
        const std::size_t last = m_values.size() - 1;
        return m_values[std::min(static_cast<std::size_t>(std::max(level, 0)), last)];
    }

private:
    std::vector<Value> m_values;
    Value m_fallback;
};
