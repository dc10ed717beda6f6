#pragma once

#include <string>

class CCBDynamicProperties;

namespace engine {
class String;
}

// Creates a node's dynamic property while its layout is read; a null bag takes nothing.
class CCBDynamicPropertyCreator {
public:
    static void create(CCBDynamicProperties* properties, const std::string& name, bool value);
    static void create(CCBDynamicProperties* properties, const std::string& name, int value);
    static void create(CCBDynamicProperties* properties, const std::string& name, float value);
    static void create(CCBDynamicProperties* properties, const std::string& name, engine::String* value);

private:
    template <typename T>
    static void store(CCBDynamicProperties* properties, const std::string& name, T value);
};
