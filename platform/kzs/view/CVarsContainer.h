#pragma once

#include <map>
#include <string>

namespace KZS {

// Named numbers shared across the game's parts for the life of the process (locks of
// tool groups, tutorial modes). A name never set reads as 0.
class CVarsContainer {
public:
    static CVarsContainer* instance();

    void set(const std::string& name, float value);
    float get(const std::string& name) const;
    void clear();

private:
    CVarsContainer() = default;

    std::map<std::string, float> m_values;
};

}  // namespace KZS
