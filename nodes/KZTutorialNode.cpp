/*
 * Shows or hides a node by comparing its tutorial flag with whether its view controller implements
 * NuzzlepodTutorialInterface. Entry reads the flag and refreshes visibility, and the end of the
 * transition removes nodes meant for outside tutorials.
 */
#include "nodes/KZTutorialNode.h"

#include "kzs/view/KZLayer.h"
#include "kzs/view/KZViewController.h"
#include "nodes/NuzzlepodTutorialInterface.h"
#include "nodes/ViewControllerOf.h"

KZTutorialNode* KZTutorialNode::create() {
    return CcbNode<KZTutorialNode, NodeLayoutLoader>::createInitialised();
}

void KZTutorialNode::registerCcbNodeLoader(engine::NodeLoaderLibrary* library) {
    CcbNode<KZTutorialNode, NodeLayoutLoader>::registerCcbNodeLoader(library);
}

bool KZTutorialNode::init() { return true; }

void KZTutorialNode::onEnter() {
    KZNode::onEnter();
    // Read before setVisible, which compares against this flag; an absent property leaves it true.
    if (hasProperty(kIsTutorialNode)) m_tutorialOnly = getBoolProperty(kIsTutorialNode);
    setVisible(isVisible());
}

void KZTutorialNode::onEnterTransitionDidFinish() {
    KZNode::onEnterTransitionDidFinish();
    if (!m_tutorialOnly && isInTutorial()) removeFromParent();
}

void KZTutorialNode::setVisible(bool visible) {
    // A flag of false outside a tutorial gives false == false, so a visible request passes; true
    // there hides the node.
    engine::Node::setVisible(visible && m_tutorialOnly == isInTutorial());
}

bool KZTutorialNode::isInTutorial() const {
    return dynamic_cast<NuzzlepodTutorialInterface*>(viewControllerOf(this)) != nullptr;
}
