#pragma once

#include <map>
#include <string>

#include "engine/base/Ref.h"

namespace engine {

class NodeLoader;

// The node loaders a layout reader can use, by the class names layouts give.
class NodeLoaderLibrary : public Ref {
public:
    static NodeLoaderLibrary* create();  // empty
    // Filled with the engine's loaders: "Node", "Layer", "LayerColor", "Sprite",
    // "Scale9Sprite", "LabelTTF", "LabelBMFont", "ScrollView", "Menu", "MenuItemImage",
    // "ControlButton".
    static NodeLoaderLibrary* createWithEngineLoaders();
    ~NodeLoaderLibrary() override;

    // Keeps the loader; a second loader for a class name replaces the first.
    void registerNodeLoader(const std::string& className, NodeLoader* loader);
    void unregisterNodeLoader(const std::string& className);
    NodeLoader* getNodeLoader(const std::string& className) const;  // null when unknown

private:
    void registerEngineLoaders();

    std::map<std::string, NodeLoader*> m_loaders;
};

}  // namespace engine
