#pragma once

#include <cstddef>
#include <string>

namespace engine {
class Array;
class Dictionary;
class Ref;
}  // namespace engine

// A property-list dictionary read with typed getters that answer a default for a missing
// key or a value of another kind. Holds its dictionary while it lives; copies share it.
class KZDictionary {
public:
    // The root dictionary of the file at a path; empty when it cannot be read.
    static KZDictionary createWithContentsOfFile(const std::string& path);
    // A value of a property list taken as a dictionary; empty when it is not one.
    static KZDictionary createWithDictionary(engine::Ref* value);

    KZDictionary() = default;
    KZDictionary(const KZDictionary& other);
    KZDictionary& operator=(const KZDictionary& other);
    ~KZDictionary();

    bool isEmpty() const { return m_dictionary == nullptr; }
    // The key test: 1 when the key is there, else 0.
    std::size_t count(const std::string& key) const;
    std::string getString(const std::string& key, const std::string& defaultValue = "") const;
    int getInt(const std::string& key, int defaultValue = 0) const;
    float getFloat(const std::string& key, float defaultValue = 0) const;
    bool getBool(const std::string& key, bool defaultValue = false) const;
    // The array under the key; null when absent or not an array.
    engine::Array* getArray(const std::string& key) const;
    // The dictionary under the key; empty when absent or not a dictionary.
    KZDictionary getDictionary(const std::string& key) const;
    engine::Dictionary* getRaw() const { return m_dictionary; }

private:
    explicit KZDictionary(engine::Dictionary* dictionary);
    // The text of a scalar under the key; false when absent or not a scalar.
    bool text(const std::string& key, std::string& out) const;

    engine::Dictionary* m_dictionary = nullptr;
};
