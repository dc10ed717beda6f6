/*
 * Tints whole node trees for the tutorials and finds a node's anchor point in world space.
 * dimmNode and undimmNode only choose a colour and leave the work to colorNode, which recurses
 * through the children.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialCommon.h"

#include <vector>

#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TintTo.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Control.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "kzs/view/KZProgressBar.h"

namespace {

const float kTintDuration = 0.6f;

template <typename... Kinds>
bool isAnyOf(engine::Node* node) {
    // A null node fails every cast and gives false.
    return ((dynamic_cast<Kinds*>(node) != nullptr) || ...);
}

bool takesColour(engine::Node* node) {
    return isAnyOf<engine::Sprite, engine::Label, engine::LayerColor, engine::ProgressTimer,
                   engine::Scale9Sprite, engine::Menu, engine::MenuItem, engine::Control>(node);
}

}  // namespace

void TutorialCommon::colorNode(engine::Node* node, const engine::Color3B& color, float delay) {
    if (!node) return;
    // A node of another kind gets no tint itself, but its children are still visited below.
    if (takesColour(node))
        node->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                 engine::TintTo::create(kTintDuration, color)));
    // The bar's timer is reached through the bar and starts tinting at once, whatever delay the
    // rest of the tree waits.
    if (auto* bar = dynamic_cast<KZProgressBar*>(node))
        if (engine::ProgressTimer* timer = bar->getTimer()) colorNode(timer, color, 0);
    for (engine::Node* child : std::vector<engine::Node*>(node->getChildren()))
        colorNode(child, color, delay);
}

void TutorialCommon::dimmNode(engine::Node* node, float delay) {
    colorNode(node, engine::Color3B{150, 150, 150}, delay);
}

void TutorialCommon::undimmNode(engine::Node* node) { colorNode(node, engine::Color3B{255, 255, 255}, 0); }

engine::Vec2 TutorialCommon::getAnchorPointWorldPosition1(engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    const engine::Vec2& anchor = node->getAnchorPoint();
    // The anchor is a fraction of the size: 0.5, 0.5 on a 200 x 100 node gives the local point
    // 100, 50, which is then converted.
    return node->convertToWorldSpace(engine::Vec2(anchor.x * size.width, anchor.y * size.height));
}
