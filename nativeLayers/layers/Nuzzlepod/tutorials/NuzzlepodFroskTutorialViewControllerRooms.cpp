#include "engine/base/Dictionary.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodFroskTutorialViewController.h"

using Tutorial = NuzzlepodFroskTutorialViewController;

// Rooms, the map, dress-up and overlays. Placeholders until these topics are built: they
// change nothing, and a room change is refused.

bool Tutorial::moveToLocation(const std::string&, bool) { return false; }

void Tutorial::moveToLocationOnPress(engine::Node*, bool) {}

void Tutorial::moveToLocationPressed(engine::Node*) {}

void Tutorial::needBarPressed(engine::Node*) {}

void Tutorial::homePressed(engine::Node*) {}

void Tutorial::mainHousePressed(engine::Node*) {}

void Tutorial::removeBlockAfterMapOpedDelayed(float) {}

void Tutorial::animationDidComplete(const std::string& name) { NuzzlepodBaseViewController::animationDidComplete(name); }

void Tutorial::loadTools() {}

void Tutorial::categoryPressed(engine::Node*) {}

void Tutorial::dressupCategoryPressed(engine::Node*) {}

void Tutorial::dressupItemPressed(engine::Node*) {}

void Tutorial::buildDressupItems(const std::string&, const std::string&) {}

engine::Dictionary* Tutorial::buildDressupItem(const std::string&) { return nullptr; }

bool Tutorial::handleOverlays(engine::Node*, const std::string&) { return false; }

engine::Node* Tutorial::getToolFromUnderlay(engine::Node*) { return nullptr; }

void Tutorial::runToolReaction(const std::string&) {}

void Tutorial::onDressUpItemBecomeVisible() {}

engine::Node* Tutorial::getOverlay(engine::Node*, const std::string&) { return nullptr; }

void Tutorial::turnOffOverlays(engine::Node*) {}

bool Tutorial::updateOverlays(engine::Node*, const std::string&, bool) { return false; }

engine::Node* Tutorial::getToolActiveTarget(const std::string&) { return nullptr; }
