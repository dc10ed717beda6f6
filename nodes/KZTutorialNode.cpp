#include "nodes/KZTutorialNode.h"

#include "kzs/view/KZLayer.h"
#include "kzs/view/KZViewController.h"
#include "nodes/NuzzlepodTutorialInterface.h"

KZTutorialNode* KZTutorialNode::create() { return CcbNode<KZTutorialNode, NodeLayoutLoader>::createInitialised(); }

void KZTutorialNode::registerCcbNodeLoader(engine::NodeLoaderLibrary* library) {
    CcbNode<KZTutorialNode, NodeLayoutLoader>::registerCcbNodeLoader(library);
}

bool KZTutorialNode::init() { return true; }

void KZTutorialNode::onEnter() {
    KZNode::onEnter();
    if (hasProperty(kIsTutorialNode)) m_tutorialOnly = getBoolProperty(kIsTutorialNode);
    setVisible(isVisible());
}

void KZTutorialNode::onEnterTransitionDidFinish() {
    KZNode::onEnterTransitionDidFinish();
    if (!m_tutorialOnly && isInTutorial()) removeFromParent();
}

void KZTutorialNode::setVisible(bool visible) {
    engine::Node::setVisible(visible && m_tutorialOnly == isInTutorial());
}

bool KZTutorialNode::isInTutorial() const {
    KZLayer* root = KZLayer::getRootView(const_cast<KZTutorialNode*>(this));
    KZViewController* controller = root ? root->getViewController() : nullptr;
    return dynamic_cast<NuzzlepodTutorialInterface*>(controller) != nullptr;
}
