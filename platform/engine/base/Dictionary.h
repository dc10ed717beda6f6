#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class String;

// String-keyed table of engine objects (notification payloads, node data); holds a
// reference to each value.
class Dictionary : public Ref {
public:
    static Dictionary* create();
    // The root dictionary of a property-list file, autoreleased; null when it cannot be read.
    static Dictionary* createWithContentsOfFile(const std::string& path);
    Dictionary() = default;
    ~Dictionary() override;

    std::size_t count() const;
    Ref* objectForKey(const std::string& key) const;  // null when absent
    // The value as text: a String's text, an Integer's or Bool's decimal form, "" otherwise.
    std::string valueForKey(const std::string& key) const;
    void setObject(Ref* object, const std::string& key);
    void setString(const std::string& value, const std::string& key);
    void removeObjectForKey(const std::string& key);
    void removeAllObjects();
    std::vector<std::string> allKeys() const;
    Dictionary* copy() const;  // autoreleased shallow copy

private:
    std::map<std::string, Ref*> m_objects;
};

}  // namespace engine
