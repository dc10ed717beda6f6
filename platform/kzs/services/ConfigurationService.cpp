#include "kzs/services/ConfigurationService.h"

namespace KZS {

ConfigurationService* ConfigurationService::instance() {
    static ConfigurationService service;
    return &service;
}

std::string ConfigurationService::getString(const std::string& key) {
    auto set = m_setValues.find(key);
    return set == m_setValues.end() ? std::string() : set->second;
}

void ConfigurationService::setString(const std::string& key, const std::string& value) { m_setValues[key] = value; }

void ConfigurationService::reload() { m_setValues.clear(); }

}  // namespace KZS
