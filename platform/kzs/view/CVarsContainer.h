#pragma once

#include <map>
#include <mutex>
#include <string>

namespace KZS {

// Named numbers shared across the game's parts for the life of the process (locks of
// tool groups, tutorial modes). A name never set reads as 0. Safe from any thread: the Java
// side reads and writes them from its own.
class CVarsContainer {
public:
    static CVarsContainer* instance();

    void set(const std::string& name, float value);
    float get(const std::string& name) const;
    void clear();

private:
    CVarsContainer() = default;

    mutable std::mutex m_mutex;
    std::map<std::string, float> m_values;
};

}  // namespace KZS
