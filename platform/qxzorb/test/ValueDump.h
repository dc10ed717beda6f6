/*
 * Renders a value tree as text by recursion, so nested contents can be compared as a single
 * string.
 */
#pragma once

#include <string>

#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"
#include "qxzorb/QXString.h"

namespace qxzorb::testing {

// A one-line picture of a value tree that tells kinds apart: {key:value,...}, [value,...], "text".
inline std::string dump(const QXObject* value) {
    if (!value) return "null";
    if (auto* text = dynamic_cast<const QXString*>(value)) return "\"" + text->getString() + "\"";
    std::string out;
    if (auto* dictionary = dynamic_cast<const QXDictionary*>(value)) {
        // Entries keep the order keys() returns; nothing is sorted here.
        for (const std::string& key : dictionary->keys())
            out += (out.empty() ? "" : ",") + key + ":" + dump(dictionary->objectForKey(key));
        return "{" + out + "}";
    }
    if (auto* array = dynamic_cast<const QXArray*>(value)) {
        // No element dumps to an empty string, so out is empty only before the first one and
        // commas fall strictly between elements.
        for (std::size_t i = 0; i < array->count(); ++i)
            out += (out.empty() ? "" : ",") + dump(array->objectAtIndex(i));
        return "[" + out + "]";
    }
    return "?";
}

}  // namespace qxzorb::testing
