/*
 * Answers from two maps, the values set at run time first and the file's second. The file is read
 * on the first look-up, and both reload paths go through loadFile, differing in whether the set
 * values survive.
 */
#include "kzs/services/ConfigurationService.h"

#include "kzs/CMService.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"
#include "qxzorb/QXString.h"

namespace KZS {

namespace {
const char* const kConfigurationFile = "configuration.plist";
}

ConfigurationService* ConfigurationService::instance() {
    static ConfigurationService service;
    return &service;
}

std::string ConfigurationService::getString(const std::string& key) {
    if (!m_loaded) loadFile();
    auto set = m_setValues.find(key);
    // A value set to "" also counts as set and hides the file's.
    if (set != m_setValues.end()) return set->second;
    auto read = m_fileValues.find(key);
    return read == m_fileValues.end() ? std::string() : read->second;
}

void ConfigurationService::setString(const std::string& key, const std::string& value) {
    m_setValues[key] = value;
}

void ConfigurationService::reload() {
    m_setValues.clear();
    loadFile();
}

void ConfigurationService::loadExteranlConfigFiles() {
    ++m_externalLoads;
    loadFile();
}

unsigned int ConfigurationService::getExternalLoadCount() const { return m_externalLoads; }

// Only scalar values count; a missing or unreadable file gives no values.
void ConfigurationService::loadFile() {
    // Set before the file is looked for, so a missing file is not searched for again on every
    // read.
    m_loaded = true;
    // Emptied first, so keys gone from the file do not linger.
    m_fileValues.clear();
    std::string path = CMService::lookForFile(kConfigurationFile);
    if (path.empty()) return;
    qxzorb::QXDictionary* values = qxzorb::QXDictionary::createWithContentsOfFile(path.c_str());
    if (!values) return;
    qxzorb::QXArray* keys = values->allKeys();
    for (std::size_t i = 0; keys && i < keys->count(); ++i) {
        auto* key = dynamic_cast<qxzorb::QXString*>(keys->objectAtIndex(i));
        // Entries that are not strings, such as nested dictionaries, fail the cast and are
        // skipped.
        auto* value =
            key ? dynamic_cast<qxzorb::QXString*>(values->objectForKey(key->getCString())) : nullptr;
        if (value) m_fileValues[key->getCString()] = value->getCString();
    }
}

}  // namespace KZS
