/*
 * Runs the garden side of the pet scene: taps on plots and the coin collector go to m_plotsHelper,
 * while this code draws the plots' products, flies a harvested one to the collector and places the
 * boost dialog. A plot in the view and its draggable picture in _foreground are separate nodes
 * joined by the plot id, which productNode looks up. autoAnimatePlot blocks touches for the
 * flight, and flowerDrop, called at its end, passes the plot to the helper and lifts the block.
 * The help animation started last is remembered so that other handlers can stop it.
 */
#include "engine/actions/CallFunc.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/nodes/Sprite.h"
#include "kzs/CMService.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZProgressBar.h"
#include "nativeLayers/layers/Nuzzlepod/NodeProperties.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"

namespace {

// Stages that setAnimatedPlotState treats specially: at these two the foreground gets a draggable
// picture as well, while other stages change the plot's own picture alone.
const char* const kReadyStage = "100";
const char* const kDecayedStage = "1000";
const char* const kDragProduct = "DragProduct";
const char* const kThrowProduct = "ThrowProduct";
const float kFlightTime = 0.4f;
const float kFlightRate = 2.0f;

std::string textProperty(engine::Ref* object, const std::string& name) {
    CCBDynamicProperties* properties = propertiesOf(object);
    return properties ? properties->getStringProperty(name) : std::string();
}

bool hasProperty(engine::Ref* object, const std::string& name) {
    CCBDynamicProperties* properties = propertiesOf(object);
    return properties && properties->hasProperty(name);
}

// The direct child of parent whose property has the value.
engine::Node* childWith(engine::Node* parent, const std::string& name, const std::string& value) {
    if (!parent) return nullptr;
    for (engine::Node* child : parent->getChildren()) {
        // The property must be present as well as equal: textProperty gives an empty string for a
        // missing one, so a search for an empty value would otherwise match children that lack it.
        if (hasProperty(child, name) && textProperty(child, name) == value) return child;
    }
    return nullptr;
}

}  // namespace

// Garden handlers

void NuzzlepodViewController::plotPressed(engine::Node* node) { m_plotsHelper.plotPressed(node); }

void NuzzlepodViewController::plotSkipped(engine::Node* node) { m_plotsHelper.plotSkipped(node); }

void NuzzlepodViewController::coinCollectorPressed(engine::Node* node) {
    m_plotsHelper.coinCollectorPressed(node);
}

// Leaving the garden is passed on as a collector press with no node; manualCollector sends the
// same null when its payload is absent or holds no "toolObj" node.
void NuzzlepodViewController::gardenSceneExit(const KZS::NotificationData&) {
    m_plotsHelper.coinCollectorPressed(nullptr);
}

void NuzzlepodViewController::manualCollector(const KZS::NotificationData& data) {
    engine::Ref* node = data.dictionary ? data.dictionary->objectForKey("toolObj") : nullptr;
    m_plotsHelper.coinCollectorPressed(dynamic_cast<engine::Node*>(node));
}

// Plots and their pictures

NuzzlepodViewControllerInterface::PlotNodes NuzzlepodViewController::loadPlots() {
    PlotNodes plots;
    if (getCurrentLocation() != "garden") return plots;
    engine::Array* nodes = KZLayer::getChildrenWithProperty(getView(), "plotId");
    for (engine::Ref* object : nodes ? nodes->objects() : std::vector<engine::Ref*>()) {
        // Should two nodes carry the same plot id, the later one in the array replaces the
        // earlier.
        plots[textProperty(object, "plotId")] = static_cast<engine::Node*>(object);
    }
    return plots;
}

engine::Node* NuzzlepodViewController::productNode(const std::string& role, engine::Ref* plotNode) const {
    return childWith(_foreground, role, textProperty(plotNode, "plotId"));
}

bool NuzzlepodViewController::isPlotDraggable(engine::Ref* plotNode) {
    return productNode(kDragProduct, plotNode);
}

bool NuzzlepodViewController::isDecayDraggable(engine::Ref* plotNode) {
    return productNode(kThrowProduct, plotNode);
}

// Replaces what holder shows with the layout (key + ".Ccb") or the image (key + ".Sprite")
// its properties name for key; a file that cannot be found leaves it empty.
void NuzzlepodViewController::fillProductPicture(engine::Node* holder, const std::string& key) {
    if (!holder) return;
    // The layout wins when both properties exist. With neither, the holder keeps the picture it
    // has, since the children are removed inside the branches. For product "rose" at stage "100"
    // the layout property is "rose.100.Ccb".
    if (hasProperty(holder, key + ".Ccb")) {
        holder->removeAllChildren();
        const std::string path = KZS::CMService::lookForFile(textProperty(holder, key + ".Ccb"));
        engine::Node* picture = path.empty() ? nullptr : loadNode(path, false, false);
        if (picture) holder->addChild(picture);
    } else if (hasProperty(holder, key + ".Sprite")) {
        holder->removeAllChildren();
        const std::string path = KZS::CMService::lookForFile(textProperty(holder, key + ".Sprite"));
        engine::Sprite* picture = path.empty() ? nullptr : engine::Sprite::create(path);
        if (picture) holder->addChild(picture);
    }
}

void NuzzlepodViewController::setAnimatedPlotState(engine::Ref* plot, const std::string& product,
                                                   const std::string& stage, bool reset) {
    auto* plotNode = dynamic_cast<engine::Node*>(plot);
    // The picture goes into the plot's direct child whose Product property reads "empty"; a plot
    // without one is left untouched, foreground included.
    engine::Node* holder = childWith(plotNode, "Product", "empty");
    if (!holder) return;
    if (reset) {
        // Unregistered while the children are still attached, because the list is gone after
        // removeAllChildren.
        for (engine::Node* child : holder->getChildren()) unregisterAnimationManager(child);
        holder->removeAllChildren();
    }
    fillProductPicture(holder, product + "." + stage);
    const bool ready = stage == kReadyStage;
    if (!ready && stage != kDecayedStage) return;
    // Ready and decayed exclude each other, so filling one foreground holder empties the other.
    // "rose" at "100" fills the DragProduct holder from "rose.drag"; at "1000" it fills
    // ThrowProduct from "rose.decay.drag".
    engine::Node* shown = productNode(ready ? kDragProduct : kThrowProduct, plot);
    engine::Node* cleared = productNode(ready ? kThrowProduct : kDragProduct, plot);
    if (cleared) cleared->removeAllChildren();
    fillProductPicture(shown, product + (ready ? ".drag" : ".decay.drag"));
}

// The harvest flight

void NuzzlepodViewController::autoAnimatePlot(const std::string& plot) {
    engine::Node* product = childWith(_foreground, kDragProduct, plot);
    engine::Node* collector = KZLayer::getChildByProperty(_background, "toolId", "coinCollector");
    if (!product || !collector || !product->getParent() || !collector->getParent()) return;
    notify("showF." + plot);
    activateTransparentTouchBlocker();
    const engine::Vec2 home = product->getPosition();
    // A position is relative to the node's parent, and the two nodes sit in different layers, so
    // the collector's position goes through world space into the space of the product's parent.
    // This is why both parents were required above.
    const engine::Vec2 target = product->getParent()->convertToNodeSpace(
        collector->getParent()->convertToWorldSpace(collector->getPosition()));
    // After the 0.4 s flight flowerDrop runs, then a zero-length move puts the node back at its
    // starting point. The touch blocker is lifted in that callback, so stopping this action early
    // would leave it up.
    product->runAction(engine::Sequence::create(
        engine::EaseIn::create(engine::MoveTo::create(kFlightTime, target), kFlightRate),
        engine::createAutoreleased<engine::CallFunc>([this, product, plot] { flowerDrop(product, plot); },
                                                     this),
        engine::MoveTo::create(0, home)));
}

void NuzzlepodViewController::flowerDrop(engine::Node*, const std::string& plot) {
    m_plotsHelper.flowerDrop(plot);
    deactivateTransparentTouchBlocker();
    notify("hideF." + plot);
}

// Tools, hints and the boost dialog

engine::Node* NuzzlepodViewController::getToolsById(const std::string& id) {
    return KZLayer::getChildByProperty(getView(), "toolId", id);
}

void NuzzlepodViewController::runGardenTutorialAnimation(const std::string& name) {
    if (isAnimationRunning(name)) return;
    m_currentHelpAnimation = name;
    loadHelp();
    runAnimation(name, nullptr, false);
}

void NuzzlepodViewController::setBoostDialog(engine::Ref* node) {
    auto* anchor = dynamic_cast<engine::Node*>(node);
    if (!anchor || !_boostDialog || !anchor->getParent() || !_boostDialog->getParent()) return;
    _boostDialog->setPosition(_boostDialog->getParent()->convertToNodeSpace(
        anchor->getParent()->convertToWorldSpace(anchor->getPosition())));
}

void NuzzlepodViewController::setBoostProgressBar(float percent, bool rvTooShort) {
    if (_plotProgress) _plotProgress->setPercentage(percent, 0);
    if (!_boostDialog || !rvTooShort) return;
    // Direct children alone are tested, and a later call with rvTooShort false does not show them
    // again.
    for (engine::Node* child : _boostDialog->getChildren()) {
        if (hasProperty(child, "onself.rvFinished")) child->setVisible(false);
    }
}

bool NuzzlepodViewController::checkIfBoostDialog() { return _boostDialog != nullptr; }

void NuzzlepodViewController::createTools(ToolCounts tools) { createPlotProduct(tools); }

// The current help animation, shared by the garden hints and the scene's help.

void NuzzlepodViewController::stopCurrentHelpAnimation() {
    // The name is kept after the stop, so getCurrentHelpAnimation reports the last hint started,
    // whether or not it still runs.
    if (!m_currentHelpAnimation.empty()) stopAnimationIfRunning(m_currentHelpAnimation);
}

const std::string& NuzzlepodViewController::getCurrentHelpAnimation() const { return m_currentHelpAnimation; }
