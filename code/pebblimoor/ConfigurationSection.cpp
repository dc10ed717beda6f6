#include "code/pebblimoor/ConfigurationSection.h"

#include "kzs/diagnostics/Alert.h"
#include "qxzorb/QXDictionary.h"

namespace ConfigurationSection {

bool hasEntries(qxzorb::QXDictionary* section) {
    QX_ASSERT(section);
    return section && !section->keys().empty();
}

qxzorb::QXDictionary* entry(qxzorb::QXDictionary* section, const std::string& key, const std::string& title,
                            const std::string& nodes) {
    auto* entryDict = dynamic_cast<qxzorb::QXDictionary*>(section->objectForKey(key));
    if (!entryDict) {
        KZS::qx_alert_user(title, "All " + nodes + " nodes must be dictionaries, but " + key + " isn't\n");
    }
    return entryDict;
}

}  // namespace ConfigurationSection
