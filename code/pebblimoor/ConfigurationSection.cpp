/*
 * Looks up typed values in configuration dictionaries and reports those that fail. A bad entry
 * alerts the user, while the two OrRefuse lookups share a template that logs through refuse; these
 * lookups answer null on failure, so callers must test the pointer.
 */
#include "code/pebblimoor/ConfigurationSection.h"

#include "kzs/diagnostics/Alert.h"
#include "kzs/diagnostics/Log.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"

namespace ConfigurationSection {

bool hasEntries(qxzorb::QXDictionary* section) {
    QX_ASSERT(section);
    // Tests for null again, so that a null section answers false if execution goes on after the
    // assert.
    return section && !section->keys().empty();
}

qxzorb::QXDictionary* entry(qxzorb::QXDictionary* section, const std::string& key, const std::string& title,
                            const std::string& nodes) {
    // The cast turns null into null, so a missing key raises the same alert as a value of another
    // type.
    auto* entryDict = dynamic_cast<qxzorb::QXDictionary*>(section->objectForKey(key));
    if (!entryDict) {
        KZS::qx_alert_user(title, "All " + nodes + " nodes must be dictionaries, but " + key + " isn't\n");
    }
    return entryDict;
}

bool refuse(const std::string& section, const std::string& key, const std::string& problem) {
    qxLog(kLogError, "Configuration", "%s refused: %s %s", section.c_str(), key.c_str(), problem.c_str());
    return false;
}

namespace {

template <typename Kind>
Kind* valueOrRefuse(qxzorb::QXDictionary* parent, const std::string& section, const std::string& key,
                    const char* kindName) {
    qxzorb::QXObject* value = parent->objectForKey(key);
    auto* found = dynamic_cast<Kind*>(value);
    // A null value "is missing"; one of another kind "is not a dictionary" or "is not an array".
    if (!found) refuse(section, key, value ? std::string("is not ") + kindName : "is missing");
    return found;
}

}  // namespace

qxzorb::QXDictionary* dictionaryOrRefuse(qxzorb::QXDictionary* parent, const std::string& section,
                                         const std::string& key) {
    return valueOrRefuse<qxzorb::QXDictionary>(parent, section, key, "a dictionary");
}

qxzorb::QXArray* arrayOrRefuse(qxzorb::QXDictionary* parent, const std::string& section,
                               const std::string& key) {
    return valueOrRefuse<qxzorb::QXArray>(parent, section, key, "an array");
}

}  // namespace ConfigurationSection
