/*
 * Shows one child at a time by toggling visibility, picking it afresh from a property on each
 * entry.
 */
#include "kzs/view/KZMultiImagesNode.h"

KZMultiImagesNode* KZMultiImagesNode::create() { return engine::createInitialised<KZMultiImagesNode>(); }

bool KZMultiImagesNode::init() { return engine::Node::init(); }

void KZMultiImagesNode::onEnter() {
    KZLayoutNodeT<engine::Node>::onEnter();
    showImage(getIntProperty("imageIndex"));
}

void KZMultiImagesNode::showImage(int index) {
    const auto& images = getChildren();
    // Of three children, index 3 or -1 gives -1, which equals no i, so every child is hidden.
    m_shown = index >= 0 && static_cast<std::size_t>(index) < images.size() ? index : -1;
    for (std::size_t i = 0; i < images.size(); ++i) images[i]->setVisible(static_cast<int>(i) == m_shown);
}

int KZMultiImagesNode::getShownImage() const { return m_shown; }
