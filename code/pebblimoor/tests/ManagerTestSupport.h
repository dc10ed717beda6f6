#pragma once

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <string>

#include "code/pebblimoor/Test/GameCharacterMock.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "qxzorb/QXDictionary.h"

// Shared pieces of the managers' own tests: configuration dictionaries from property-list
// text, user data kept in a map, and the alerts raised.
namespace ManagerTestSupport {

struct Release {
    void operator()(qxzorb::QXObject* object) const { object->release(); }
};
using Plist = std::unique_ptr<qxzorb::QXDictionary, Release>;

// The root dictionary of a property list whose <dict> body is given.
inline Plist parse(const std::string& dictBody) {
    const std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>" +
                             dictBody + "</dict>\n</plist>\n";
    return Plist(qxzorb::QXDictionary::createWithContentsOfFile(text.c_str(), text.size()));
}

// The section under `key` of a parsed dictionary.
inline qxzorb::QXDictionary* section(const Plist& plist, const std::string& key) {
    return dynamic_cast<qxzorb::QXDictionary*>(plist->objectForKey(key));
}

// Answers getData and saveData from `userData`.
inline void keepUserDataIn(GameCharacterMock& character, std::map<std::string, std::string>& userData) {
    using ::testing::_;
    ON_CALL(character, getData(_)).WillByDefault([&userData](const std::string& key) {
        auto found = userData.find(key);
        return found == userData.end() ? std::string() : found->second;
    });
    ON_CALL(character, saveData(_, _, _))
        .WillByDefault([&userData](const std::string& key, const std::string& value, bool) {
            userData[key] = value;
            return true;
        });
}

inline bool alerted(const std::string& title, const std::string& text) {
    for (const auto& alert : KZS::DiagnosticsRecord::instance().alerts())
        if (alert.title == title && alert.text == text) return true;
    return false;
}

}  // namespace ManagerTestSupport
