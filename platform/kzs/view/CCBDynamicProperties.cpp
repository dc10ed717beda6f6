/*
 * Keeps named values of type bool, int, float or text and converts them on reading, so a property
 * may be set as one type and read as another. The setters wrap their argument in a Value and go
 * through store(); the getters go through find() and fall back to false, zero, empty text or null
 * when the name is unknown. Each object also enters itself in a process-wide set for as long as it
 * lives, which liveNodeAt() searches. Besides the values it holds the ids of started sounds, and
 * it can attach particle effects to nodes.
 */
#include "kzs/view/CCBDynamicProperties.h"

#include <sstream>

#include "engine/base/String.h"
#include "engine/nodes/ParticleSystem.h"
#include "kzs/view/AudioEngineInterface.h"

AudioEngineInterface* CCBDynamicProperties::m_audioEngine = nullptr;

CCBDynamicProperties::Value::Value(bool value) : m_type(Type::Bool), m_bool(value) {}

CCBDynamicProperties::Value::Value(int value) : m_type(Type::Int), m_int(value) {}

CCBDynamicProperties::Value::Value(float value) : m_type(Type::Float), m_float(value) {}

// Null is stored as an empty string, so a Text value can count on a non-null m_text. The value
// holds its own reference, released in the destructor or on reassignment.
CCBDynamicProperties::Value::Value(engine::String* value)
    : m_type(Type::Text), m_text(value ? value : engine::String::create("")) {
    m_text->retain();
}

// Starts as Bool so that the assignment finds no old text to release.
CCBDynamicProperties::Value::Value(const Value& other) : m_type(Type::Bool), m_bool(false) { *this = other; }

CCBDynamicProperties::Value& CCBDynamicProperties::Value::operator=(const Value& other) {
    // Retaining the new text before releasing the old keeps self-assignment from freeing a string
    // whose only reference is this one.
    if (other.m_type == Type::Text) other.m_text->retain();
    if (m_type == Type::Text) m_text->release();
    m_type = other.m_type;
    switch (m_type) {
        case Type::Bool:
            m_bool = other.m_bool;
            break;
        case Type::Int:
            m_int = other.m_int;
            break;
        case Type::Float:
            m_float = other.m_float;
            break;
        case Type::Text:
            m_text = other.m_text;
            break;
    }
    return *this;
}

CCBDynamicProperties::Value::~Value() {
    if (m_type == Type::Text) m_text->release();
}

bool CCBDynamicProperties::Value::asBool() const {
    switch (m_type) {
        case Type::Bool:
            return m_bool;
        case Type::Int:
            return m_int != 0;
        case Type::Float:
            return m_float != 0;
        case Type::Text:
            return m_text->boolValue();
    }
    return false;
}

int CCBDynamicProperties::Value::asInt() const {
    switch (m_type) {
        case Type::Bool:
            return m_bool ? 1 : 0;
        case Type::Int:
            return m_int;
        case Type::Float:
            // Cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
            return static_cast<int>(m_float);
        case Type::Text:
            return m_text->intValue();
    }
    return 0;
}

float CCBDynamicProperties::Value::asFloat() const {
    switch (m_type) {
        case Type::Bool:
            return m_bool ? 1.0f : 0.0f;
        case Type::Int:
            return static_cast<float>(m_int);
        case Type::Float:
            return m_float;
        case Type::Text:
            return m_text->floatValue();
    }
    return 0;
}

std::string CCBDynamicProperties::Value::asText() const {
    std::ostringstream text;
    switch (m_type) {
        case Type::Bool:
            text << (m_bool ? "true" : "false");
            break;
        case Type::Int:
            text << m_int;
            break;
        case Type::Float:
            // The stream's default of six significant digits applies, so 1234567 comes out as
            // 1.23457e+06.
            text << m_float;
            break;
        case Type::Text:
            text << m_text->getString();
            break;
    }
    return text.str();
}

// A Text value hands out the very object it holds, without an extra reference, so a caller that
// keeps it past a change of the property must retain it. Other types get a new string on each
// call.
engine::String* CCBDynamicProperties::Value::asStringObject() const {
    return m_type == Type::Text ? m_text : engine::String::create(asText());
}

CCBDynamicProperties::CCBDynamicProperties() { liveBags().insert(this); }

CCBDynamicProperties::~CCBDynamicProperties() { liveBags().erase(this); }

void CCBDynamicProperties::setProperty(const std::string& name, bool value) { store(name, Value(value)); }

void CCBDynamicProperties::setProperty(const std::string& name, int value) { store(name, Value(value)); }

void CCBDynamicProperties::setProperty(const std::string& name, float value) { store(name, Value(value)); }

void CCBDynamicProperties::setProperty(const std::string& name, engine::String* value) {
    store(name, Value(value));
}

bool CCBDynamicProperties::getBoolProperty(const std::string& name) const {
    const Value* value = find(name);
    return value && value->asBool();
}

int CCBDynamicProperties::getIntProperty(const std::string& name) const {
    const Value* value = find(name);
    return value ? value->asInt() : 0;
}

float CCBDynamicProperties::getFloatProperty(const std::string& name) const {
    const Value* value = find(name);
    return value ? value->asFloat() : 0.0f;
}

engine::String* CCBDynamicProperties::getCCStringProperty(const std::string& name) const {
    const Value* value = find(name);
    return value ? value->asStringObject() : nullptr;
}

bool CCBDynamicProperties::hasProperty(const std::string& name) const { return find(name) != nullptr; }

std::string CCBDynamicProperties::toString() const {
    std::string text;
    for (const auto& [name, value] : m_properties) {
        if (!text.empty()) text += ", ";
        text += name + "=" + value.asText();
    }
    return text;
}

std::vector<std::string> CCBDynamicProperties::getPropertiesByPrefix(const std::string& prefix) const {
    std::vector<std::string> names;
    // Names are sorted, so those sharing the prefix lie side by side from lower_bound on, and the
    // first mismatch ends the search. An empty prefix matches every name.
    for (auto it = m_properties.lower_bound(prefix); it != m_properties.end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0) break;
        names.push_back(it->first);
    }
    return names;
}

std::vector<std::string> CCBDynamicProperties::getStringsProperty(const std::string& name,
                                                                  char separator) const {
    std::vector<std::string> items;
    const std::string text = getStringProperty(name);
    // Empty text gives no items, whereas splitting it would give one empty item. Empty parts
    // inside the text are kept: "a,,b," split at commas gives "a", "", "b" and "".
    if (text.empty()) return items;
    std::string::size_type start = 0;
    for (auto end = text.find(separator); end != std::string::npos; end = text.find(separator, start)) {
        items.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    items.push_back(text.substr(start));
    return items;
}

std::string CCBDynamicProperties::getStringProperty(const std::string& name) const {
    const Value* value = find(name);
    return value ? value->asText() : std::string();
}

void CCBDynamicProperties::addSound(const std::string& file, int effectId) {
    m_sounds.emplace_back(file, effectId);
}

void CCBDynamicProperties::stopAllSounds() {
    if (m_audioEngine) {
        for (const auto& sound : m_sounds) m_audioEngine->stopEffect(static_cast<unsigned int>(sound.second));
    }
    // The list is emptied even when no audio engine is installed, so those ids are forgotten
    // without a stop call.
    m_sounds.clear();
}

engine::ParticleSystem* CCBDynamicProperties::runParticles(const std::string& file, engine::Node* node,
                                                           bool standalone, bool free) {
    // A standalone effect becomes a sibling of the node, otherwise it becomes its child. A null
    // node, or a standalone request for a node without a parent, leaves no holder and gives null;
    // past this check node is not null.
    engine::Node* holder = standalone && node ? node->getParent() : node;
    if (!holder) return nullptr;
    engine::ParticleSystem* particles = engine::ParticleSystem::create(file);
    if (!particles) return nullptr;
    particles->setPositionType(free ? engine::ParticleSystem::PositionType::FREE
                                    : engine::ParticleSystem::PositionType::RELATIVE);
    particles->setAutoRemoveOnFinish(true);
    const engine::Vec2 anchor = node->getAnchorPointInPoints();
    // The anchor is in the node's own coordinates. A child can use it directly, but a sibling
    // needs it converted through world space into the parent's coordinates.
    particles->setPosition(standalone ? holder->convertToNodeSpace(node->convertToWorldSpace(anchor))
                                      : anchor);
    holder->addChild(particles);
    return particles;
}

// Compares the address with the living nodes and does not dereference it, so it may belong to a
// node already destroyed. The search is linear in the number of live objects.
engine::Node* CCBDynamicProperties::liveNodeAt(const void* address) {
    if (!address) return nullptr;
    for (CCBDynamicProperties* bag : liveBags()) {
        // The cast gives null for an object that is no node, which cannot match since address is
        // not null here. It also yields the address of the Node part, so callers must pass a Node
        // pointer.
        auto* node = dynamic_cast<engine::Node*>(bag);
        if (node == address) return node;
    }
    return nullptr;
}

std::set<CCBDynamicProperties*>& CCBDynamicProperties::liveBags() {
    // Created on first use, so an object built during static initialisation can already register.
    static std::set<CCBDynamicProperties*> bags;
    return bags;
}

void CCBDynamicProperties::store(const std::string& name, Value value) {
    auto it = m_properties.find(name);
    if (it == m_properties.end()) {
        m_properties.emplace(name, value);
    } else {
        // Replaces the type along with the value: a text overwritten by an int releases its
        // string.
        it->second = value;
    }
}

// The pointer leads into the map, so it must not be used after the entry is removed.
const CCBDynamicProperties::Value* CCBDynamicProperties::find(const std::string& name) const {
    auto it = m_properties.find(name);
    return it == m_properties.end() ? nullptr : &it->second;
}
