#pragma once

#include <string>
#include <vector>

#include "engine/layout/LayoutReader.h"

namespace engine {
class AnimationManager;
class Node;
class NodeLoaderLibrary;
class Ref;
}  // namespace engine

// Reads a layout file, with the nested layouts it names, for a layout owner: the owner
// gets the outlets and selectors, and every sub-layer learns the file it was read from.
class CcbCompoundReader {
public:
    explicit CcbCompoundReader(engine::NodeLoaderLibrary* library);

    // The root, autoreleased; null when the file cannot be read. The two flags (images
    // ahead, asynchronous) are hints with nothing to do here: reading is done at once.
    engine::Node* readNodeWithOwner(const std::string& file, engine::Ref* owner, bool preload, bool async);
    // The timelines of the last read, one manager per document, the outermost first.
    const std::vector<engine::AnimationManager*>& getAnimationManagers() const;

private:
    engine::LayoutReader m_reader;
};
