/*
 * Goes through the node's root layer to its controller; const is cast away because getRootView()
 * is given a non-const node.
 */
#include "nodes/ViewControllerOf.h"

#include "kzs/view/KZLayer.h"

KZViewController* viewControllerOf(const engine::Node* node) {
    KZLayer* root = KZLayer::getRootView(const_cast<engine::Node*>(node));
    return root ? root->getViewController() : nullptr;
}
