#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/layout/LayoutDocument.h"

namespace engine {

class NodeLoaderLibrary;

// Reads a layout document's JSON (FORMAT.md) and checks all of it, nested documents
// included: every class known to the library, every required field there, every value of
// its type. Throws LayoutError naming the document and the place of the first fault.
class LayoutParser {
public:
    // Deeper node trees are refused rather than risking the stack; the root is level 1.
    static constexpr int kMaxDepth = 512;

    explicit LayoutParser(const NodeLoaderLibrary* library);

    // An asset file, found through FileUtils.
    std::shared_ptr<const LayoutDocument> parseFile(const std::string& name);
    std::shared_ptr<const LayoutDocument> parseText(const std::string& text, const std::string& name);

private:
    using Json = nlohmann::json;

    void checkNotOpen(const std::string& name) const;
    LayoutNode parseNode(const Json& object, const std::string& where, std::vector<std::string>& ids);
    LayoutProperty parseProperty(const Json& object, const std::string& where);
    LayoutProperty::Value parseValue(LayoutProperty::Type type, const Json& value, const std::string& where);
    LayoutSelector parseSelector(const Json& object, bool control, const std::string& where);
    std::vector<TimelineSequence> parseSequences(const Json& list, const std::vector<std::string>& ids,
                                                 std::string* autoPlaySequenceName);
    TimelineSequence parseSequence(const Json& object, const std::vector<std::string>& ids,
                                   const std::string& where, bool* autoPlay);
    TimelineTrack parseTrack(const Json& object, double duration, const std::vector<std::string>& ids,
                             const std::string& where);
    TimelineTrack::Keyframe parseKeyframe(const Json& object, TimelineTrack::Property property,
                                          double duration, const std::string& where);
    TimelineSequence::Event parseEvent(const Json& object, TimelineSequence::Event::Kind kind,
                                       double duration, const std::string& where);

    const NodeLoaderLibrary* m_library;
    std::vector<std::string> m_openDocuments;  // the nesting being read, outermost first
    int m_depth = 0;                           // of the node being read, counted across nested documents
};

}  // namespace engine
