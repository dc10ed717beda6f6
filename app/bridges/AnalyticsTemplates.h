#pragma once

#include <map>
#include <string>

// The JSON parameter templates of the complex analytics events, by lookup name: each a
// list of members, every one followed by a comma, that becomes the body of one object.
// A member's value "$name$" in quotes takes a text; $name$ bare takes a number, a Boolean
// or, inside brackets, the content of an array.
class AnalyticsTemplates {
public:
    static std::map<std::string, std::string> build();
    // The two templates that are members of arrays, not of an event's object.
    static bool isArrayMember(const std::string& lookupName);
    // The members of the UI-interaction event.
    static std::string uiInteraction();
};
