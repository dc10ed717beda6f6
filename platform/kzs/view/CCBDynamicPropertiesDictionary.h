#pragma once

#include <string>

namespace engine {
class Dictionary;
}

// The shared property values of the layouts ("properties.plist"), read once at start-up.
class CCBDynamicPropertiesDictionary {
public:
    // Reads the property list at path and makes it the shared dictionary; a path that
    // cannot be read leaves an empty one.
    static engine::Dictionary* create(const std::string& path);
    // The shared dictionary; empty before create.
    static engine::Dictionary* shared();
};
