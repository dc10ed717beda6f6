/*
 * Keeps a map from class names to node loaders, holding one retain on the loader of each entry.
 * Registering takes that retain, while unregistering, replacing and destroying the library give it
 * back, so a loader made autoreleased lives on as long as its entry does. The library with the
 * engine's loaders is an empty one filled through the same public registration, so a loader
 * registered later for "Sprite", say, takes the place of the engine's.
 */
#include "engine/layout/NodeLoaderLibrary.h"

#include "engine/layout/ControlButtonLoader.h"
#include "engine/layout/LabelBMFontLoader.h"
#include "engine/layout/LabelTTFLoader.h"
#include "engine/layout/LayerColorLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MenuItemImageLoader.h"
#include "engine/layout/MenuLoader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/Scale9SpriteLoader.h"
#include "engine/layout/ScrollViewLoader.h"
#include "engine/layout/SpriteLoader.h"

namespace engine {

NodeLoaderLibrary* NodeLoaderLibrary::create() { return createAutoreleased<NodeLoaderLibrary>(); }

NodeLoaderLibrary* NodeLoaderLibrary::createWithEngineLoaders() {
    NodeLoaderLibrary* library = create();
    library->registerEngineLoaders();
    return library;
}

NodeLoaderLibrary::~NodeLoaderLibrary() {
    for (auto& entry : m_loaders) entry.second->release();
}

// A null loader is ignored and leaves the entry for that name as it was. The new loader is
// retained before the old entry is released because both may be the same object: held only by the
// library, its count goes 1, 2, 1 instead of reaching 0 and destroying it.
void NodeLoaderLibrary::registerNodeLoader(const std::string& className, NodeLoader* loader) {
    if (!loader) return;
    loader->retain();
    unregisterNodeLoader(className);
    m_loaders[className] = loader;
}

void NodeLoaderLibrary::unregisterNodeLoader(const std::string& className) {
    auto found = m_loaders.find(className);
    if (found == m_loaders.end()) return;
    found->second->release();
    m_loaders.erase(found);
}

// The pointer is borrowed: a caller that keeps it past a replacement or removal of the entry must
// retain it. Looking up with find adds no empty entry for an unknown name.
NodeLoader* NodeLoaderLibrary::getNodeLoader(const std::string& className) const {
    auto found = m_loaders.find(className);
    return found == m_loaders.end() ? nullptr : found->second;
}

void NodeLoaderLibrary::registerEngineLoaders() {
    registerNodeLoader("Node", NodeLoader::create());
    registerNodeLoader("Layer", LayerLoader::create());
    registerNodeLoader("LayerColor", LayerColorLoader::create());
    registerNodeLoader("Sprite", SpriteLoader::create());
    registerNodeLoader("Scale9Sprite", Scale9SpriteLoader::create());
    registerNodeLoader("LabelTTF", LabelTTFLoader::create());
    registerNodeLoader("LabelBMFont", LabelBMFontLoader::create());
    registerNodeLoader("ScrollView", ScrollViewLoader::create());
    registerNodeLoader("Menu", MenuLoader::create());
    registerNodeLoader("MenuItemImage", MenuItemImageLoader::create());
    registerNodeLoader("ControlButton", ControlButtonLoader::create());
}

}  // namespace engine
