/*
 * Loads one layout under the node, on the first entry that finds a view controller and a file
 * name.
 */
#include "kzs/view/KZLayerLoader.h"

#include "kzs/view/KZLayer.h"
#include "kzs/view/KZViewController.h"

KZLayerLoader* KZLayerLoader::create() { return engine::createInitialised<KZLayerLoader>(); }

bool KZLayerLoader::init() { return engine::Node::init(); }

void KZLayerLoader::onEnter() {
    KZLayoutNodeT<engine::Node>::onEnter();
    KZLayer* root = KZLayer::getRootView(this);
    KZViewController* controller = root ? root->getViewController() : nullptr;
    const std::string file = getStringProperty("ccbiFile");
    // A load that gave null leaves m_loaded unset, so the next entry tries again; a loaded node is
    // kept.
    if (m_loaded || !controller || file.empty()) return;
    m_loaded = controller->loadNode(file, false, false);
    if (m_loaded) addChild(m_loaded);
}

engine::Node* KZLayerLoader::getLoadedNode() const { return m_loaded; }
