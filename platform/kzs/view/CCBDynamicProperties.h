#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kzs/view/KZLayer.h"

namespace engine {
class Array;
class Node;
class ParticleSystem;
class String;
}  // namespace engine

class AudioEngineInterface;

// The named layout properties a node carries (the '$' properties of its layout entry, and
// any set at run time): each a bool, an int, a float or a text. A typed get of a missing
// name answers false, 0, 0 or null; a get of another type converts the value (a text by
// its number or boolean reading). The bag also keeps the sound effects started for its
// node, so they can be stopped together.
class CCBDynamicProperties {
public:
    CCBDynamicProperties();
    virtual ~CCBDynamicProperties();
    CCBDynamicProperties(const CCBDynamicProperties&) = delete;
    CCBDynamicProperties& operator=(const CCBDynamicProperties&) = delete;

    // Setting a name again replaces its value and its type.
    virtual void setProperty(const std::string& name, bool value);
    virtual void setProperty(const std::string& name, int value);
    virtual void setProperty(const std::string& name, float value);
    virtual void setProperty(const std::string& name,
                             engine::String* value);  // retained; null is the empty text
    virtual bool getBoolProperty(const std::string& name) const;
    virtual int getIntProperty(const std::string& name) const;
    virtual float getFloatProperty(const std::string& name) const;
    // A text property's own object; other types are written out into a new, autoreleased one.
    virtual engine::String* getCCStringProperty(const std::string& name) const;
    virtual bool hasProperty(const std::string& name) const;
    // "name=value" pairs in name order, separated by ", ".
    virtual std::string toString() const;
    // The names that begin with prefix, in name order.
    virtual std::vector<std::string> getPropertiesByPrefix(const std::string& prefix) const;
    // The property's text split at the separator; a missing or empty text gives no items.
    virtual std::vector<std::string> getStringsProperty(const std::string& name, char separator) const;

    // The text of a property, "" when missing.
    std::string getStringProperty(const std::string& name) const;

    void addSound(const std::string& file, int effectId);
    // Stops every sound recorded with addSound through m_audioEngine, and forgets them.
    void stopAllSounds();
    // Starts the particle file's emitter at node's anchor point: inside node, or with
    // standalone beside it in its parent (so it outlives the node); with free, emitted
    // particles stay where they were born when the node moves. Null when the file cannot
    // be read or a standalone node has no parent.
    static engine::ParticleSystem* runParticles(const std::string& file, engine::Node* node, bool standalone,
                                                bool free);

    // Appends node and every descendant that is a T, depth first, node first.
    template <typename T>
    static void getChildrenOfType(engine::Array* nodes, engine::Node* node) {
        KZLayer::getChildrenOfType<T>(nodes, node);
    }

    // The node with a live property bag at that address, or null: payload texts that name
    // a node are only turned back into nodes that still exist.
    static engine::Node* liveNodeAt(const void* address);

    // The layout sound player; installed by the game at launch, null before.
    static AudioEngineInterface* m_audioEngine;

private:
    // One typed value; a text holds a reference to its string object.
    class Value {
    public:
        enum class Type { Bool, Int, Float, Text };
        explicit Value(bool value);
        explicit Value(int value);
        explicit Value(float value);
        explicit Value(engine::String* value);
        Value(const Value& other);
        Value& operator=(const Value& other);
        ~Value();

        bool asBool() const;
        int asInt() const;
        float asFloat() const;
        std::string asText() const;
        engine::String* asStringObject() const;

    private:
        Type m_type;
        union {
            bool m_bool;
            int m_int;
            float m_float;
            engine::String* m_text;
        };
    };

    void store(const std::string& name, Value value);
    const Value* find(const std::string& name) const;

    static std::set<CCBDynamicProperties*>& liveBags();

    std::map<std::string, Value> m_properties;
    std::vector<std::pair<std::string, int>> m_sounds;
};
