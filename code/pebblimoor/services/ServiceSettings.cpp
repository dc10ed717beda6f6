/*
 * Reads one optional flag for a named service. A null dictionary is accepted and leaves the
 * service on, so an entry of the wrong kind does not switch a service off.
 */
#include "code/pebblimoor/services/ServiceSettings.h"

#include "app/GlobalConstants.h"
#include "code/pebblimoor/ConfigurationSection.h"
#include "common/services/QXDictionaryUtils.h"

ServiceSettings::ServiceSettings() : ServiceSettings(GlobalConstants::ConfigKeys::DefaultServiceName) {}

ServiceSettings::ServiceSettings(const std::string& name) : m_name(name) {}

bool ServiceSettings::build(qxzorb::QXDictionary* serviceDict) {
    if (!serviceDict) return true;
    // The name is passed along with the key being read.
    return QXDictUtils::readBoolFromDictionary(serviceDict, m_name, GlobalConstants::ConfigKeys::Active,
                                               ConfigurationSection::kOptionalKey, m_active);
}

const std::string& ServiceSettings::getName() const { return m_name; }

bool ServiceSettings::isActive() const { return m_active; }
