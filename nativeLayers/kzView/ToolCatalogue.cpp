/*
 * Registers the tool layout classes with a node loader library, so that layouts naming them can be
 * loaded. The group functions can be called singly by a scene that needs few tools, or together
 * through registerToolNodeLoaders. registerSceneNodeLoaders puts the node kit's classes in front
 * of that full set.
 */
#include "nativeLayers/kzView/ToolCatalogue.h"

#include "kzs/diagnostics/Alert.h"
#include "kzs/view/KZProgressBar.h"
#include "nativeLayers/kzView/KZBasicToolNode.h"
#include "nativeLayers/kzView/KZBasicToolSprite.h"
#include "nativeLayers/kzView/KZContinualToolNode.h"
#include "nativeLayers/kzView/KZContinualToolSprite.h"
#include "nativeLayers/kzView/KZExtractionToolNode.h"
#include "nativeLayers/kzView/KZExtractionToolSprite.h"
#include "nativeLayers/kzView/KZLazyBasicToolNode.h"
#include "nativeLayers/kzView/KZLazyBasicToolSprite.h"
#include "nativeLayers/kzView/KZMarketNode.h"
#include "nativeLayers/kzView/KZRubbingToolNode.h"
#include "nativeLayers/kzView/KZRubbingToolNodeEnhanced.h"
#include "nativeLayers/kzView/KZRubbingToolSprite.h"
#include "nativeLayers/kzView/KZRubbingToolSpriteEnhanced.h"
#include "nativeLayers/kzView/KZToolSliderNode.h"
#include "nodes/CcbNode.h"
#include "nodes/LayoutLoaders.h"
#include "nodes/NodeCatalogue.h"

namespace Nuzzlepod {

namespace {

// KZProgressBar is wrapped in CcbNode here and given its layout name explicitly, whereas the tool
// classes register through their own static method.
void registerProgressBar(engine::NodeLoaderLibrary* library) {
    CcbNode<KZProgressBar, NodeLayoutLoader>::registerCcbNodeLoader(library, "KZProgressBar");
}

}  // namespace

void registerBasicToolNodeLoaders(engine::NodeLoaderLibrary* library) {
    KZBasicToolNode::registerCcbNodeLoader(library);
    KZBasicToolSprite::registerCcbNodeLoader(library);
    KZLazyBasicToolNode::registerCcbNodeLoader(library);
    KZLazyBasicToolSprite::registerCcbNodeLoader(library);
    registerProgressBar(library);
}

void registerContinualToolNodeLoaders(engine::NodeLoaderLibrary* library) {
    KZContinualToolNode::registerCcbNodeLoader(library);
    KZContinualToolSprite::registerCcbNodeLoader(library);
    // The basic group registers the bar as well, so that either group is complete when used alone.
    // A caller that uses both registers the bar twice.
    registerProgressBar(library);
}
void registerRubbingToolNodeLoaders(engine::NodeLoaderLibrary* library) {
    KZRubbingToolNode::registerCcbNodeLoader(library);
    KZRubbingToolSprite::registerCcbNodeLoader(library);
    KZRubbingToolNodeEnhanced::registerCcbNodeLoader(library);
    KZRubbingToolSpriteEnhanced::registerCcbNodeLoader(library);
}
void registerExtractionToolNodeLoaders(engine::NodeLoaderLibrary* library) {
    KZExtractionToolNode::registerCcbNodeLoader(library);
    KZExtractionToolSprite::registerCcbNodeLoader(library);
}
void registerToolSliderNodeLoaders(engine::NodeLoaderLibrary* library) {
    KZToolSliderNode::registerCcbNodeLoader(library);
}
void registerMarketNodeLoaders(engine::NodeLoaderLibrary* library) {
    KZMarketNode::registerCcbNodeLoader(library);
}

void registerToolNodeLoaders(engine::NodeLoaderLibrary* library) {
    QX_ASSERT(library);
    // The group functions pass library on without checking it, so this return is what stops a null
    // pointer if the assertion lets execution continue.
    if (!library) return;
    registerBasicToolNodeLoaders(library);
    // Calling registerContinualToolNodeLoaders here instead would also add KZContinualToolSprite
    // and register the progress bar a second time after the basic group.
    KZContinualToolNode::registerCcbNodeLoader(library);
    registerRubbingToolNodeLoaders(library);
    registerExtractionToolNodeLoaders(library);
    registerToolSliderNodeLoaders(library);
    registerMarketNodeLoaders(library);
}

void registerSceneNodeLoaders(engine::NodeLoaderLibrary* library) {
    NodeCatalogue::registerSceneNodeLoaders(library);
    registerToolNodeLoaders(library);
}

}  // namespace Nuzzlepod
