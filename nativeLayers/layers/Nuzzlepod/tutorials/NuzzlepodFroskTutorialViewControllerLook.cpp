#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodFroskTutorialViewController.h"
#include "nodes/KZSprite.h"

using Tutorial = NuzzlepodFroskTutorialViewController;

// The pet's look, timelines and influences. Placeholders until these topics are built:
// timelines run as the base runs them, the rest changes nothing.

void Tutorial::changeVisualState(int) {}

void Tutorial::loadCharacterVisualState() {}

void Tutorial::runAnimation(const std::string& name, engine::Node* node, bool flag) {
    NuzzlepodBaseViewController::runAnimation(name, node, flag);
}

bool Tutorial::runIdleAnimation() { return true; }

void Tutorial::runIdleAnimationAfterDelay(float) {}

void Tutorial::onCreateInfluence(const KZS::NotificationData&) {}

void Tutorial::createInfluence() {}

KZSprite* Tutorial::getInfluenceSprite(const std::string&) { return nullptr; }

void Tutorial::undimmedInfluence(bool) {}
