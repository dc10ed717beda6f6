#pragma once

namespace engine {
class NodeLoaderLibrary;
}

// The layout classes of the care tools, by group, as the scene controllers register them
// after the node kit's classes.
namespace Nuzzlepod {

// "KZBasicToolNode", "KZBasicToolSprite", "KZLazyBasicToolNode", "KZLazyBasicToolSprite", "KZProgressBar".
void registerBasicToolNodeLoaders(engine::NodeLoaderLibrary* library);
// "KZContinualToolNode", "KZContinualToolSprite", "KZProgressBar".
void registerContinualToolNodeLoaders(engine::NodeLoaderLibrary* library);
void registerRubbingToolNodeLoaders(engine::NodeLoaderLibrary* library);
void registerExtractionToolNodeLoaders(engine::NodeLoaderLibrary* library);
void registerToolSliderNodeLoaders(engine::NodeLoaderLibrary* library);
void registerMarketNodeLoaders(engine::NodeLoaderLibrary* library);

// The tools of a pet scene, after the node kit's classes: the basic group, the plain
// continual tool alone, the rubbing and extraction groups, the shelf and the market.
void registerToolNodeLoaders(engine::NodeLoaderLibrary* library);
// The node kit's scene classes followed by the tools: what a pet scene registers.
void registerSceneNodeLoaders(engine::NodeLoaderLibrary* library);

}  // namespace Nuzzlepod
