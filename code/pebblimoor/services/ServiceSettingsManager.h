#pragma once

#include <map>
#include <memory>
#include <string>

class ServiceSettings;
namespace qxzorb {
class QXDictionary;
}

// The on/off switches of outside services by name ("ServiceSettings" section); a service
// that is not configured is on.
class ServiceSettingsManager {
public:
    bool build(qxzorb::QXDictionary* services);  // never fails
    bool isServiceActive(const std::string& name) const;

private:
    std::map<std::string, std::shared_ptr<ServiceSettings>> m_services;
};
