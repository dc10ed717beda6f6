#pragma once

#include <string>

namespace engine {

class Dictionary;

// Reads property-list files into engine containers: dictionaries, arrays, and strings
// holding every scalar's text.
class PropertyList {
public:
    // The root dictionary of the file at a path, autoreleased; null when the file is
    // missing, malformed or not a dictionary.
    static Dictionary* readDictionary(const std::string& path);
};

}  // namespace engine
