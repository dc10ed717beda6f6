/*
 * Reads layout JSON into a LayoutDocument and refuses whatever it does not expect, before any node
 * is made. The root node is parsed first and collects the ids; the timelines come second, because
 * their tracks are checked against those ids. A "ccbFile" property calls parseFile() again on the
 * same parser, so the list of open documents and the depth counter span all nested documents and
 * stop cycles and overly deep nesting. Faults travel up as LayoutError, and the levels they pass
 * add the place to the message.
 */
#include "engine/layout/LayoutParser.h"

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/FileUtils.h"
#include "engine/layout/LayoutError.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace engine {

namespace {

using Json = nlohmann::json;
using Type = LayoutProperty::Type;

// As it never returns, functions that end in a call to it need no value to return after it.
[[noreturn]] void fail(const std::string& where, const std::string& problem) {
    throw LayoutError(where + ": " + problem);
}

std::string inQuotes(const std::string& text) { return "\"" + text + "\""; }

// For example, "root", "properties" and 2 give "root.properties[2]".
std::string at(const std::string& where, const char* key, std::size_t index) {
    return where + "." + key + "[" + std::to_string(index) + "]";
}

// An unknown field is a fault, so that a misspelt optional one, such as "autoplay" for "autoPlay",
// is reported and not silently ignored.
void checkObject(const Json& object, std::initializer_list<const char*> keys, const std::string& where) {
    if (!object.is_object()) fail(where, "must be an object");
    for (const auto& item : object.items())
        if (std::none_of(keys.begin(), keys.end(), [&](const char* key) { return item.key() == key; }))
            fail(where, "unknown field " + inQuotes(item.key()));
}

// Only presence is checked: a field that holds null counts as there and fails later, when its type
// is read.
const Json& required(const Json& object, const char* key, const std::string& where) {
    auto found = object.find(key);
    if (found == object.end()) fail(where, std::string("missing ") + inQuotes(key));
    return *found;
}

// The pointer leads into the given object and is good only as long as that object lives.
const Json* optional(const Json& object, const char* key) {
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

const Json& listOf(const Json& object, const char* key, const std::string& where) {
    // A missing list reads as an empty one. It is static because a reference to it leaves the
    // function.
    static const Json empty = Json::array();
    const Json* list = optional(object, key);
    if (!list) return empty;
    if (!list->is_array()) fail(where, inQuotes(key) + " must be a list");
    return *list;
}

double number(const Json& value, const std::string& where) {
    if (!value.is_number()) fail(where, "must be a number");
    return value.get<double>();
}

// A number written with a decimal point, such as 3.0, is refused even when it is whole.
int integer(const Json& value, const std::string& where, long long low = INT_MIN, long long high = INT_MAX) {
    if (!value.is_number_integer()) fail(where, "must be a whole number");
    long long number = value.get<long long>();
    // The range is checked before the value is narrowed, so 300 for a colour part is refused and
    // does not turn into 44.
    if (number < low || number > high)
        fail(where, "must lie within " + std::to_string(low) + ".." + std::to_string(high));
    return static_cast<int>(number);
}

bool flag(const Json& value, const std::string& where) {
    if (!value.is_boolean()) fail(where, "must be true or false");
    return value.get<bool>();
}

std::string text(const Json& value, const std::string& where) {
    if (!value.is_string()) fail(where, "must be a string");
    return value.get<std::string>();
}

// Empty names are refused because "" has a meaning of its own in the results: no id, no outlet, no
// chained timeline, no timeline that plays itself.
std::string name(const Json& value, const std::string& where) {
    std::string result = text(value, where);
    if (result.empty()) fail(where, "must not be empty");
    return result;
}

// Only the length is checked here; the callers check each element as they read it.
const Json& numbers(const Json& value, std::size_t count, const std::string& where) {
    if (!value.is_array() || value.size() != count)
        fail(where, "must be a list of " + std::to_string(count) + " numbers");
    return value;
}

Vec2 pair(const Json& value, const std::string& where) {
    const Json& list = numbers(value, 2, where);
    return Vec2(static_cast<float>(number(list[0], where)), static_cast<float>(number(list[1], where)));
}

Color3B color(const Json& value, const std::string& where) {
    const Json& list = numbers(value, 3, where);
    Color3B result;
    // The limits 0 and 255 make the cast to eight bits exact.
    result.r = static_cast<std::uint8_t>(integer(list[0], where, 0, 255));
    result.g = static_cast<std::uint8_t>(integer(list[1], where, 0, 255));
    result.b = static_cast<std::uint8_t>(integer(list[2], where, 0, 255));
    return result;
}

LayoutTarget target(const Json& object, const std::string& where) {
    const Json* value = optional(object, "target");
    // Without the field the owner is meant, as in the defaults of LayoutSelector and LayoutNode.
    if (!value) return LayoutTarget::Owner;
    std::string kind = text(*value, where + ".target");
    if (kind == "owner") return LayoutTarget::Owner;
    if (kind == "root") return LayoutTarget::DocumentRoot;
    fail(where + ".target", "must be \"owner\" or \"root\"");
}

// The words a property's "type" may hold. A new one also needs a case in parseValue() and in
// LayoutBuilder::applyProperty().
const std::map<std::string, Type>& propertyTypes() {
    static const std::map<std::string, Type> types = {
        {"float", Type::Float},
        {"int", Type::Integer},
        {"check", Type::Check},
        {"string", Type::String},
        {"position", Type::Position},
        {"point", Type::Point},
        {"size", Type::Size},
        {"anchor", Type::Anchor},
        {"scale", Type::Scale},
        {"degrees", Type::Degrees},
        {"color3", Type::Color3},
        {"spriteFrame", Type::SpriteFrame},
        {"text", Type::Text},
        {"fontTTF", Type::FontTTF},
        {"fontSize", Type::FontSize},
        {"fntFile", Type::FntFile},
        {"ccbFile", Type::CCBFile},
        {"block", Type::Block},
        {"blockControl", Type::BlockControl},
    };
    return types;
}

// How a keyframe's "easing" word is stored: a flag for no easing at all, the curve, and the
// parameter used when the keyframe gives none.
struct Easing {
    bool instant;
    EaseCurve curve;
    float defaultParameter;
};

const std::map<std::string, Easing>& easings() {
    static const std::map<std::string, Easing> table = {
        {"instant", {true, EaseCurve::Linear, 0}},
        {"linear", {false, EaseCurve::Linear, 0}},
        {"in", {false, EaseCurve::In, 2}},
        {"out", {false, EaseCurve::Out, 2}},
        {"inOut", {false, EaseCurve::InOut, 2}},
        {"sineIn", {false, EaseCurve::SineIn, 0}},
        {"sineOut", {false, EaseCurve::SineOut, 0}},
        {"sineInOut", {false, EaseCurve::SineInOut, 0}},
        {"backIn", {false, EaseCurve::BackIn, 0}},
        {"backOut", {false, EaseCurve::BackOut, 0}},
        {"backInOut", {false, EaseCurve::BackInOut, 0}},
        {"elasticIn", {false, EaseCurve::ElasticIn, 0}},
        {"elasticOut", {false, EaseCurve::ElasticOut, 0}},
        {"elasticInOut", {false, EaseCurve::ElasticInOut, 0}},
        {"bounceIn", {false, EaseCurve::BounceIn, 0}},
        {"bounceOut", {false, EaseCurve::BounceOut, 0}},
        {"bounceInOut", {false, EaseCurve::BounceInOut, 0}},
    };
    return table;
}

// Brings every kind of value into one form: up to three floats, or a frame name for sprite frames.
// The colour [255, 128, 0] becomes 255, 128, 0, and a visible flag becomes 1 or 0.
TimelineValue keyframeValue(TimelineTrack::Property property, const Json& value, const std::string& where) {
    using Property = TimelineTrack::Property;
    TimelineValue result;
    switch (property) {
        case Property::Position:
        case Property::Scale: {
            Vec2 xy = pair(value, where);
            // Two numbers are enough for a position or a scale; the third place is filled with 0.
            result.numbers = {xy.x, xy.y, 0};
            break;
        }
        case Property::Rotation:
            result.numbers[0] = static_cast<float>(number(value, where));
            break;
        case Property::Opacity:
            result.numbers[0] = static_cast<float>(integer(value, where, 0, 255));
            break;
        case Property::Visible:
            result.numbers[0] = flag(value, where) ? 1.0f : 0.0f;
            break;
        case Property::Color: {
            Color3B rgb = color(value, where);
            result.numbers = {float(rgb.r), float(rgb.g), float(rgb.b)};
            break;
        }
        case Property::SpriteFrame:
            result.frameName = name(value, where);
            break;
    }
    return result;
}

// One level further down for as long as it lives.
class Level {
public:
    // The prefix increment yields the counter itself, so the member refers to the parser's counter
    // and not to a copy.
    explicit Level(int& depth) : m_depth(++depth) {}
    // This also runs when a fault is thrown, so the counter is right again however the node was
    // left.
    ~Level() { --m_depth; }
    // A copy would count down a second time without having counted up.
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

private:
    int& m_depth;
};

double timeWithin(const Json& object, double duration, const std::string& where) {
    double time = number(required(object, "time", where), where + ".time");
    // Both ends belong to the timeline: with a duration of 2, the times 0 and 2 are accepted and
    // 2.1 is not.
    if (time < 0 || time > duration) fail(where + ".time", "must lie within the timeline's duration");
    return time;
}

}  // namespace

// The library is only asked whether it knows a class. Without one, every class is unknown.
LayoutParser::LayoutParser(const NodeLoaderLibrary* library) : m_library(library) {}

std::shared_ptr<const LayoutDocument> LayoutParser::parseFile(const std::string& name) {
    // Asked before the file is read, so a document that contains itself stops here. parseText()
    // asks again because it can also be called directly.
    checkNotOpen(name);
    FileUtils* files = FileUtils::getInstance();
    // Looking up the path first tells a missing file from an empty one, which would be reported as
    // unreadable JSON.
    if (files->fullPathForFilename(name).empty())
        throw LayoutError(name + ": no such layout file in the assets");
    return parseText(files->getStringFromFile(name), name);
}

std::shared_ptr<const LayoutDocument> LayoutParser::parseText(const std::string& text,
                                                              const std::string& name) {
    checkNotOpen(name);
    // The name stays open while nested documents are parsed and is removed on success and on a
    // LayoutError. A document may therefore appear twice side by side, but not inside itself.
    m_openDocuments.push_back(name);
    try {
        Json json;
        try {
            json = Json::parse(text);
        } catch (const Json::parse_error& error) {
            // Turned into a LayoutError so that the outer handler catches it, closes the document
            // and adds its name.
            fail("document", std::string("not readable JSON (") + error.what() + ")");
        }
        checkObject(json, {"root", "sequences"}, "document");
        auto document = std::make_shared<LayoutDocument>();
        document->name = name;
        // A fresh list for each document, filled by parseNode() and then used to check the tracks.
        std::vector<std::string> ids;
        document->root = parseNode(required(json, "root", "document"), "root", ids);
        document->sequences =
            parseSequences(listOf(json, "sequences", "document"), ids, &document->autoPlaySequenceName);
        m_openDocuments.pop_back();
        return document;
    } catch (const LayoutError& error) {
        m_openDocuments.pop_back();
        throw LayoutError(name + ": " + error.what());
    }
}

void LayoutParser::checkNotOpen(const std::string& name) const {
    // Names are compared as written.
    if (std::find(m_openDocuments.begin(), m_openDocuments.end(), name) != m_openDocuments.end())
        throw LayoutError(name + ": the layout contains itself");
}

LayoutNode LayoutParser::parseNode(const Json& object, const std::string& where,
                                   std::vector<std::string>& ids) {
    // Nested documents count on from the node that holds them.
    const Level level(m_depth);
    // The limit bounds the recursion here and, since the builder follows the same tree, there too.
    if (m_depth > kMaxDepth) fail(where, "nodes nested deeper than " + std::to_string(kMaxDepth) + " levels");
    checkObject(object, {"class", "id", "member", "properties", "children"}, where);
    LayoutNode node;
    node.className = name(required(object, "class", where), where + ".class");
    // Checked now, so an unknown class is reported with its place before any node exists.
    if (!m_library || !m_library->getNodeLoader(node.className))
        fail(where + ".class", "unknown class " + inQuotes(node.className));
    if (const Json* id = optional(object, "id")) {
        node.id = name(*id, where + ".id");
        // The list is handed down through all children, so an id must be unique in the whole
        // document and not just among siblings.
        if (std::find(ids.begin(), ids.end(), node.id) != ids.end())
            fail(where + ".id", "id " + inQuotes(node.id) + " is used twice");
        ids.push_back(node.id);
    }
    if (const Json* member = optional(object, "member")) {
        checkObject(*member, {"name", "target"}, where + ".member");
        node.memberName = name(required(*member, "name", where + ".member"), where + ".member.name");
        node.memberTarget = target(*member, where + ".member");
    }
    const Json& properties = listOf(object, "properties", where);
    for (std::size_t i = 0; i < properties.size(); ++i)
        node.properties.push_back(parseProperty(properties[i], at(where, "properties", i)));
    // A child's place is only written out in full when it is at fault, so that the places
    // held on the way down stay short and memory grows with the document, not its depth squared.
    const Json& children = listOf(object, "children", where);
    for (std::size_t i = 0; i < children.size(); ++i) {
        try {
            // at() with an empty place gives ".children[0]", and substr(1) drops the leading dot.
            node.children.push_back(parseNode(children[i], at("", "children", i).substr(1), ids));
        } catch (const LayoutError& error) {
            // Each level adds its own part on the way up: "children[1].class" becomes
            // "children[0].children[1].class" and then "root.children[0].children[1].class".
            throw LayoutError(where + "." + error.what());
        }
    }
    return node;
}

LayoutProperty LayoutParser::parseProperty(const Json& object, const std::string& where) {
    checkObject(object, {"name", "type", "value"}, where);
    LayoutProperty property;
    property.name = name(required(object, "name", where), where + ".name");
    // From here on the place also carries the property's name, as in root.properties[0]
    // "position", which is easier to find than an index.
    std::string place = where + " " + inQuotes(property.name);
    std::string typeName = text(required(object, "type", place), place + ".type");
    auto type = propertyTypes().find(typeName);
    if (type == propertyTypes().end()) fail(place + ".type", "unknown property type " + inQuotes(typeName));
    property.type = type->second;
    // The type has to be known first, because it decides how the value is read.
    property.value = parseValue(property.type, required(object, "value", place), place + ".value");
    return property;
}

// The alternative returned must be the one LayoutBuilder::applyProperty() takes out for the same
// type, for instance a float for degrees and an int for integers.
LayoutProperty::Value LayoutParser::parseValue(Type type, const Json& value, const std::string& where) {
    switch (type) {
        case Type::Float:
        case Type::Degrees:
        case Type::FontSize:
            return static_cast<float>(number(value, where));
        case Type::Integer:
            return integer(value, where);
        case Type::Check:
            return flag(value, where);
        case Type::String:
        // Empty text is allowed here, unlike the names of frames and fonts below.
        case Type::Text:
            return text(value, where);
        case Type::SpriteFrame:
        case Type::FontTTF:
        case Type::FntFile:
            return name(value, where);
        case Type::Position:
        case Type::Point:
        case Type::Anchor:
        case Type::Scale:
            return pair(value, where);
        case Type::Size: {
            Vec2 size = pair(value, where);
            // Zero is accepted for either side.
            if (size.x < 0 || size.y < 0) fail(where, "must not be negative");
            return engine::Size(size.x, size.y);
        }
        case Type::Color3:
            return color(value, where);
        case Type::CCBFile:
            try {
                // The nested document is read completely at this point, so its faults also show
                // before any node is made.
                return parseFile(name(value, where));
            } catch (const LayoutError& error) {
                throw LayoutError(where + ": " + error.what());  // the nested document's fault, placed here
            }
        case Type::Block:
            return parseSelector(value, false, where);
        case Type::BlockControl:
            return parseSelector(value, true, where);
    }
    // Reached only by a type outside the list above; it also closes the function for the compiler.
    fail(where, "unknown property type");
}

LayoutSelector LayoutParser::parseSelector(const Json& object, bool control, const std::string& where) {
    // "events" belongs to control selectors alone, where it is required. On a menu selector it is
    // an unknown field, and controlEvents stays 0.
    if (control)
        checkObject(object, {"selector", "target", "events"}, where);
    else
        checkObject(object, {"selector", "target"}, where);
    LayoutSelector selector;
    selector.name = name(required(object, "selector", where), where + ".selector");
    selector.target = target(object, where);
    if (control) selector.controlEvents = integer(required(object, "events", where), where + ".events");
    return selector;
}

std::vector<TimelineSequence> LayoutParser::parseSequences(const Json& list,
                                                           const std::vector<std::string>& ids,
                                                           std::string* autoPlaySequenceName) {
    std::vector<TimelineSequence> sequences;
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string where = "sequences[" + std::to_string(i) + "]";
        bool autoPlay = false;
        TimelineSequence sequence = parseSequence(list[i], ids, where, &autoPlay);
        // Timelines are found by name, both for chaining and for playing, so a name may occur only
        // once.
        for (const TimelineSequence& earlier : sequences)
            if (earlier.name == sequence.name)
                fail(where + ".name", inQuotes(sequence.name) + " is used twice");
        // An empty name means that none has been chosen yet, which works because a timeline's name
        // cannot be empty.
        if (autoPlay && !autoPlaySequenceName->empty())
            fail(where + ".autoPlay", "only one timeline may play itself");
        if (autoPlay) *autoPlaySequenceName = sequence.name;
        sequences.push_back(std::move(sequence));
    }
    // A second pass, because a timeline may be chained to one further down the list. It may also
    // name itself, since its own name is among those searched.
    for (std::size_t i = 0; i < sequences.size(); ++i) {
        const std::string& chained = sequences[i].chainedSequenceName;
        bool known = std::any_of(sequences.begin(), sequences.end(),
                                 [&](const TimelineSequence& sequence) { return sequence.name == chained; });
        if (!chained.empty() && !known)
            fail("sequences[" + std::to_string(i) + "].chainedSequence",
                 "no timeline named " + inQuotes(chained));
    }
    return sequences;
}

TimelineSequence LayoutParser::parseSequence(const Json& object, const std::vector<std::string>& ids,
                                             const std::string& where, bool* autoPlay) {
    checkObject(object, {"name", "duration", "autoPlay", "chainedSequence", "tracks", "callbacks", "sounds"},
                where);
    TimelineSequence sequence;
    sequence.name = name(required(object, "name", where), where + ".name");
    std::string place = where + " " + inQuotes(sequence.name);
    // Read before the tracks, callbacks and sounds, whose times are checked against it. A duration
    // of 0 is allowed and leaves 0 as the only valid time.
    sequence.duration = number(required(object, "duration", place), place + ".duration");
    if (sequence.duration < 0) fail(place + ".duration", "must not be negative");
    if (const Json* value = optional(object, "autoPlay")) *autoPlay = flag(*value, place + ".autoPlay");
    if (const Json* value = optional(object, "chainedSequence"))
        sequence.chainedSequenceName = name(*value, place + ".chainedSequence");
    const Json& tracks = listOf(object, "tracks", place);
    for (std::size_t i = 0; i < tracks.size(); ++i)
        sequence.tracks.push_back(parseTrack(tracks[i], sequence.duration, ids, at(place, "tracks", i)));
    const Json& callbacks = listOf(object, "callbacks", place);
    for (std::size_t i = 0; i < callbacks.size(); ++i)
        sequence.events.push_back(parseEvent(callbacks[i], TimelineSequence::Event::Kind::Callback,
                                             sequence.duration, at(place, "callbacks", i)));
    const Json& sounds = listOf(object, "sounds", place);
    for (std::size_t i = 0; i < sounds.size(); ++i)
        sequence.events.push_back(parseEvent(sounds[i], TimelineSequence::Event::Kind::Sound,
                                             sequence.duration, at(place, "sounds", i)));
    // Callbacks and sounds share one list in time order. The stable sort keeps callbacks ahead of
    // sounds at equal times: callbacks at 0.5 and 2 with sounds at 0.5 and 1 give callback 0.5,
    // sound 0.5, sound 1, callback 2.
    std::stable_sort(sequence.events.begin(), sequence.events.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    return sequence;
}

TimelineTrack LayoutParser::parseTrack(const Json& object, double duration,
                                       const std::vector<std::string>& ids, const std::string& where) {
    checkObject(object, {"node", "property", "keyframes"}, where);
    std::string nodeId = name(required(object, "node", where), where + ".node");
    // Only ids of this document count, not those of nested ones. The builder relies on this check
    // when it looks up the node.
    if (std::find(ids.begin(), ids.end(), nodeId) == ids.end())
        fail(where + ".node", "no node has the id " + inQuotes(nodeId));
    std::string propertyName = name(required(object, "property", where), where + ".property");
    TimelineTrack::Property property;
    if (!TimelineTrack::propertyNamed(propertyName, &property))
        fail(where + ".property", inQuotes(propertyName) + " cannot be animated");
    // Not read with listOf(), because a track without keyframes is a fault and not an empty list.
    const Json& list = required(object, "keyframes", where);
    if (!list.is_array() || list.empty())
        fail(where + ".keyframes", "must be a list of at least one keyframe");
    std::vector<TimelineTrack::Keyframe> keyframes;
    for (std::size_t i = 0; i < list.size(); ++i) {
        keyframes.push_back(parseKeyframe(list[i], property, duration, at(where, "keyframes", i)));
        // Equal times are allowed: 0, 1, 1 passes, while 0, 1, 0.5 fails at the keyframe with
        // index 2.
        if (i > 0 && keyframes[i].time < keyframes[i - 1].time)
            fail(at(where, "keyframes", i), "keyframes must be in time order");
    }
    return TimelineTrack(nodeId, property, std::move(keyframes));
}

TimelineTrack::Keyframe LayoutParser::parseKeyframe(const Json& object, TimelineTrack::Property property,
                                                    double duration, const std::string& where) {
    checkObject(object, {"time", "value", "easing", "easingParameter"}, where);
    TimelineTrack::Keyframe keyframe{};
    keyframe.time = timeWithin(object, duration, where);
    keyframe.value = keyframeValue(property, required(object, "value", where), where + ".value");
    // Without an "easing" field the keyframe is linear.
    Easing easing = easings().at("linear");
    if (const Json* value = optional(object, "easing")) {
        auto found = easings().find(text(*value, where + ".easing"));
        if (found == easings().end())
            fail(where + ".easing", "unknown easing " + inQuotes(value->get<std::string>()));
        easing = found->second;
    }
    keyframe.instant = easing.instant;
    keyframe.easing = easing.curve;
    // The easing's default goes in first and an explicit parameter replaces it: "in" alone gives
    // 2, and "in" with an "easingParameter" of 3 gives 3.
    keyframe.easingParameter = easing.defaultParameter;
    if (const Json* value = optional(object, "easingParameter"))
        keyframe.easingParameter = static_cast<float>(number(*value, where + ".easingParameter"));
    return keyframe;
}

TimelineSequence::Event LayoutParser::parseEvent(const Json& object, TimelineSequence::Event::Kind kind,
                                                 double duration, const std::string& where) {
    using Kind = TimelineSequence::Event::Kind;
    // The kind decides which fields are allowed, so a callback with a "volume" is refused here and
    // the volume step below concerns sounds only.
    if (kind == Kind::Callback)
        checkObject(object, {"time", "name"}, where);
    else
        checkObject(object, {"time", "file", "volume"}, where);
    TimelineSequence::Event event{};
    event.kind = kind;
    event.time = timeWithin(object, duration, where);
    // Both kinds keep their text in the event's name: a callback's name or a sound's file.
    const char* key = kind == Kind::Callback ? "name" : "file";
    event.name = name(required(object, key, where), where + "." + key);
    // Stands for a sound that gives no volume, and is the highest value accepted.
    event.volume = 1;
    if (const Json* volume = optional(object, "volume")) {
        event.volume = static_cast<float>(number(*volume, where + ".volume"));
        if (event.volume < 0 || event.volume > 1) fail(where + ".volume", "must lie within 0..1");
    }
    return event;
}

}  // namespace engine
