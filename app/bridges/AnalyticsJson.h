#pragma once

#include <string>
#include <vector>

// Fills analytics JSON templates so that what comes from outside stays data: a value for
// a text member is escaped into its string; a value for a bare member goes in as it is
// only when it is a JSON number or Boolean (or, inside brackets, valid array content),
// else as a string, and "None" or no value at all as null. Values are inserted once: a
// placeholder inside a value is not filled in turn.
class AnalyticsJson {
public:
    // The text as the inside of a JSON string; bytes that are not UTF-8 become U+FFFD.
    static std::string escape(const std::string& text);
    // Every "$key$" of the template replaced by its value; a text placeholder without a
    // value stays as it is.
    static std::string fill(const std::string& jsonTemplate, const std::vector<std::string>& keys,
                            const std::vector<std::string>& values);

private:
    static std::string bareValue(const std::string* value, bool arrayContent);
};
