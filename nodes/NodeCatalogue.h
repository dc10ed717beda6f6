#pragma once

namespace engine {
class NodeLoaderLibrary;
}

// The layout classes of the node kit, registered by screens in their loader library
// before they read their layouts.
namespace NodeCatalogue {

// The classes of the pet scenes, the cover page and the tutorials, in their order.
void registerSceneNodeLoaders(engine::NodeLoaderLibrary* library);
// The shorter list of the debug player screen.
void registerDebugPlayerNodeLoaders(engine::NodeLoaderLibrary* library);

}  // namespace NodeCatalogue
