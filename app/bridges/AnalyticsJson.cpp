/*
 * Fills a template in one pass from left to right. fill tracks whether it stands inside a JSON
 * string and so decides between escape, for text, and bareValue, for a member without quotes. Both
 * treat values as data, so the template alone determines the structure.
 */
#include "app/bridges/AnalyticsJson.h"

#include <cctype>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "qxzorb/Utf8.h"

namespace {

// The cast matters because std::isalnum is undefined for negative values, which a plain char can
// hold.
bool isNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

char lastNonSpace(const std::string& text) {
    for (auto c = text.rbegin(); c != text.rend(); ++c)
        if (!std::isspace(static_cast<unsigned char>(*c))) return *c;
    return '\0';
}

char nextNonSpace(const std::string& text, std::size_t from) {
    for (; from < text.size(); ++from)
        if (!std::isspace(static_cast<unsigned char>(text[from]))) return text[from];
    return '\0';
}

// The first matching key wins, and a key without a value at the same index counts as missing. The
// pointer refers into values.
const std::string* valueOf(const std::string& key, const std::vector<std::string>& keys,
                           const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i)
        if (keys[i] == key) return &values[i];
    return nullptr;
}

}  // namespace

std::string AnalyticsJson::escape(const std::string& text) {
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        char32_t ignored = 0;
        const std::size_t length = qxzorb::Utf8::decode(text, at, ignored);
        // A length of 0 marks an undecodable byte. Stepping over just that byte keeps the loop
        // moving and lets decoding resume at the next one.
        if (length == 0) {
            result += "\\ufffd";
            ++at;
            continue;
        }
        char c = text[at];
        if (length > 1) {
            result.append(text, at, length);
        } else if (c == '"' || c == '\\') {
            result += '\\';
            result += c;
        } else if (c == '\n') {
            result += "\\n";
        } else if (c == '\r') {
            result += "\\r";
        } else if (c == '\t') {
            result += "\\t";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned char>(c));
            result += code;
        } else {
            result += c;
        }
        at += length;
    }
    return result;
}

std::string AnalyticsJson::fill(const std::string& jsonTemplate, const std::vector<std::string>& keys,
                                const std::vector<std::string>& values) {
    std::string result;
    bool inString = false;
    for (std::size_t at = 0; at < jsonTemplate.size();) {
        char c = jsonTemplate[at];
        // For "$xp$" end stops at the second '$', index 3. A lone '$', or "$$", is copied as
        // ordinary text.
        std::size_t end = at + 1;
        while (c == '$' && end < jsonTemplate.size() && isNameCharacter(jsonTemplate[end])) ++end;
        if (c != '$' || end == at + 1 || end >= jsonTemplate.size() || jsonTemplate[end] != '$') {
            // Only template characters reach this line, so quotes inside values cannot flip the
            // state.
            if (c == '"') inString = !inString;
            result += c;
            ++at;
            continue;
        }
        std::string key = jsonTemplate.substr(at + 1, end - at - 1);
        const std::string* value = valueOf(key, keys, values);
        if (inString)
            result += value ? escape(*value) : jsonTemplate.substr(at, end + 1 - at);
        else
            result +=
                bareValue(value, lastNonSpace(result) == '[' && nextNonSpace(jsonTemplate, end + 1) == ']');
        at = end + 1;
    }
    return result;
}

std::string AnalyticsJson::bareValue(const std::string* value, bool arrayContent) {
    if (!value || *value == "None") return arrayContent ? std::string() : "null";
    // The brackets let a list such as "1,2" parse, and false makes bad input a discarded result
    // instead of an exception.
    nlohmann::json parsed = nlohmann::json::parse("[" + *value + "]", nullptr, false);
    if (arrayContent) return parsed.is_discarded() ? std::string() : *value;
    // "12" has one element and stays bare; "1,2" has two and becomes a string.
    bool scalar =
        !parsed.is_discarded() && parsed.size() == 1 && (parsed[0].is_number() || parsed[0].is_boolean());
    return scalar ? *value : "\"" + escape(*value) + "\"";
}
