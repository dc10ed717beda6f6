#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateWellcom.h"

#include "engine/nodes/Label.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/GiftNode.h"
#include "nodes/KZNode.h"
#include "nodes/KZPressableSprite.h"
#include "nodes/KZSprite.h"

void TutorialStateWellcom::onEnter() {
    NuzzlepodOndiTutorialViewController& tutorial = TutorialSteps::tutorialOf(*this);
    const std::initializer_list<engine::Node*> header = {
        tutorial._levelProgressParent, tutorial._levelLabel, tutorial._currencyParent, tutorial._homeButton,
        tutorial._dailyMissions,       tutorial._dailyFake,  tutorial._dailyLabel,     tutorial._giftNode};
    for (engine::Node* node : header) TutorialSteps::setVisible(node, false);
}
