/*
 * Fills a loader library with the layout classes a screen needs, pairing each class name with the
 * loader that reads its properties. Kit classes register themselves from the library alone, while
 * framework classes go through a local template that is handed the name and the loader. Two entry
 * points share this scheme: a long list for scenes and a short one for the debug player. Either
 * must run before the screen reads a layout that names these classes.
 */
#include "nodes/NodeCatalogue.h"

#include "kzs/diagnostics/Alert.h"
#include "kzs/view/KZColorDressUpNode.h"
#include "kzs/view/KZDressUpNode.h"
#include "kzs/view/KZDressUpSprite.h"
#include "kzs/view/KZDressUpTextureSprite.h"
#include "kzs/view/KZEditBox.h"
#include "kzs/view/KZLabelBMFont.h"
#include "kzs/view/KZLabelTTF.h"
#include "kzs/view/KZLayerLoader.h"
#include "kzs/view/KZMirror.h"
#include "kzs/view/KZMultiImagesNode.h"
#include "kzs/view/KZScrollView.h"
#include "kzs/view/KZSubLayer.h"
#include "nodes/CcbNode.h"
#include "nodes/DressupScrollView.h"
#include "nodes/DynamicScrollView.h"
#include "nodes/GiftNode.h"
#include "nodes/KZCheckBoxNode.h"
#include "nodes/KZDebugMenuPressableSprite.h"
#include "nodes/KZDebugNode.h"
#include "nodes/KZDropDownElement.h"
#include "nodes/KZDropDownList.h"
#include "nodes/KZDynamicPositionNode.h"
#include "nodes/KZLayerColor.h"
#include "nodes/KZLayerView.h"
#include "nodes/KZNode.h"
#include "nodes/KZPressableLayerColor.h"
#include "nodes/KZPressableNode.h"
#include "nodes/KZPressableRVNode.h"
#include "nodes/KZPressableRVSprite.h"
#include "nodes/KZPressableSprite.h"
#include "nodes/KZRubbableNode.h"
#include "nodes/KZRubbableSprite.h"
#include "nodes/KZScale9Sprite.h"
#include "nodes/KZSoundNode.h"
#include "nodes/KZSprite.h"
#include "nodes/KZSpriteGroup.h"
#include "nodes/KZTimerNode.h"
#include "nodes/KZTutorialNode.h"
#include "nodes/LayoutLoaders.h"
#include "nodes/NuzProgressBar.h"
#include "nodes/SkipTimerNode.h"
#include "nodes/TouchTrackerSprite.h"

namespace NodeCatalogue {

namespace {

// Registers the framework class X under its name, its properties read by L.
template <typename X, typename L>
void registerFrameworkClass(engine::NodeLoaderLibrary* library, const char* className) {
    // The name is passed explicitly here, whereas the kit classes are called with the library
    // only. It has to match the class name written in the layouts, so renaming the C++ class must
    // not change the string.
    CcbNode<X, L>::registerCcbNodeLoader(library, className);
}

}  // namespace

// Adds the scene classes one after another. A new layout class needs an entry here before scene
// layouts can use it, and its loader must fit the engine kind it is built on.
void registerSceneNodeLoaders(engine::NodeLoaderLibrary* library) {
    QX_ASSERT(library);
    // Where the assertion does not stop the program, a null library ends the call with nothing
    // registered.
    if (!library) return;
    KZNode::registerCcbNodeLoader(library);
    KZDebugNode::registerCcbNodeLoader(library);
    KZTutorialNode::registerCcbNodeLoader(library);
    KZDropDownList::registerCcbNodeLoader(library);
    KZDropDownElement::registerCcbNodeLoader(library);
    KZCheckBoxNode::registerCcbNodeLoader(library);
    KZLayerView::registerCcbNodeLoader(library);
    KZSprite::registerCcbNodeLoader(library);
    // A layer-based class takes the layer loader, so that its layer properties are read along with
    // its '$' ones.
    registerFrameworkClass<KZSubLayer, LayerLayoutLoader>(library, "KZSubLayer");
    KZNode::registerCcbNodeLoader(library);
    KZPressableNode::registerCcbNodeLoader(library);
    KZSoundNode::registerCcbNodeLoader(library);
    KZTimerNode::registerCcbNodeLoader(library);
    NuzProgressBar::registerCcbNodeLoader(library);
    SkipTimerNode::registerCcbNodeLoader(library);
    DressupScrollView::registerCcbNodeLoader(library);
    DynamicScrollView::registerCcbNodeLoader(library);
    KZPressableSprite::registerCcbNodeLoader(library);
    registerFrameworkClass<KZMultiImagesNode, NodeLayoutLoader>(library, "KZMultiImagesNode");
    registerFrameworkClass<KZDressUpNode, NodeLayoutLoader>(library, "KZDressUpNode");
    // This sprite needs the loader with the framework's own frame handling; the texture sprite
    // below uses the plain sprite loader instead.
    registerFrameworkClass<KZDressUpSprite, SpriteBaseLayoutLoader>(library, "KZDressUpSprite");
    registerFrameworkClass<KZDressUpTextureSprite, SpriteLayoutLoader>(library, "KZDressUpTextureSprite");
    GiftNode::registerCcbNodeLoader(library);
    // Each label kind has its own loader, TTF or bitmap font, and the two are not interchangeable.
    registerFrameworkClass<KZLabelTTF, LabelTTFLayoutLoader>(library, "KZLabelTTF");
    registerFrameworkClass<KZLabelBMFont, LabelBMFontLayoutLoader>(library, "KZLabelBMFont");
    KZPressableLayerColor::registerCcbNodeLoader(library);
    KZDynamicPositionNode::registerCcbNodeLoader(library);
    TouchTrackerSprite::registerCcbNodeLoader(library);
    KZSpriteGroup::registerCcbNodeLoader(library);
    // Despite its name, KZLayerLoader is registered here as a layout class, and its properties are
    // read by the node loader.
    registerFrameworkClass<KZLayerLoader, NodeLayoutLoader>(library, "KZLayerLoader");
    KZScale9Sprite::registerCcbNodeLoader(library);
    registerFrameworkClass<KZEditBox, NodeLayoutLoader>(library, "KZEditBox");
    registerFrameworkClass<KZMirror, NodeLayoutLoader>(library, "KZMirror");
    KZRubbableNode::registerCcbNodeLoader(library);
    KZRubbableSprite::registerCcbNodeLoader(library);
    KZLayerColor::registerCcbNodeLoader(library);
    // The plain loader keeps no '$' properties, so custom values on a KZScrollView entry are not
    // stored for it, unlike the other framework classes in this list.
    registerFrameworkClass<KZScrollView, PlainScrollViewLayoutLoader>(library, "KZScrollView");
    registerFrameworkClass<KZColorDressUpNode, NodeLayoutLoader>(library, "KZColorDressUpNode");
    KZPressableRVNode::registerCcbNodeLoader(library);
    KZPressableRVSprite::registerCcbNodeLoader(library);
    registerFrameworkClass<KZColorDressUpNode, NodeLayoutLoader>(library, "KZColorDressUpNode");
}

// Registers a subset of the scene classes plus the debug menu sprite. A layout for this screen
// that uses another kit class, such as KZTimerNode, needs that class added here, since the scene
// list is not called.
void registerDebugPlayerNodeLoaders(engine::NodeLoaderLibrary* library) {
    QX_ASSERT(library);
    if (!library) return;
    KZNode::registerCcbNodeLoader(library);
    KZLayerView::registerCcbNodeLoader(library);
    // The one class here that the scene list does not register.
    KZDebugMenuPressableSprite::registerCcbNodeLoader(library);
    KZSprite::registerCcbNodeLoader(library);
    KZPressableNode::registerCcbNodeLoader(library);
    KZPressableSprite::registerCcbNodeLoader(library);
    // The framework classes keep the same name and loader pairs as in the scene list; change both
    // places together so a layout entry is read alike on either screen.
    registerFrameworkClass<KZEditBox, NodeLayoutLoader>(library, "KZEditBox");
    registerFrameworkClass<KZLabelBMFont, LabelBMFontLayoutLoader>(library, "KZLabelBMFont");
    KZScale9Sprite::registerCcbNodeLoader(library);
    registerFrameworkClass<KZLayerLoader, NodeLayoutLoader>(library, "KZLayerLoader");
    registerFrameworkClass<KZSubLayer, LayerLayoutLoader>(library, "KZSubLayer");
    KZPressableLayerColor::registerCcbNodeLoader(library);
}

}  // namespace NodeCatalogue
