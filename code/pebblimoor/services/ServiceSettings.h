#pragma once

#include <string>

namespace qxzorb {
class QXDictionary;
}

// The on/off switch of one outside service.
class ServiceSettings {
public:
    ServiceSettings();  // named "DefaultServiceName"
    explicit ServiceSettings(const std::string& name);

    // Reads "Active" (true when absent, or when the entry is not a dictionary).
    bool build(qxzorb::QXDictionary* serviceDict);
    const std::string& getName() const;
    bool isActive() const;

private:
    std::string m_name;
    bool m_active = true;
};
