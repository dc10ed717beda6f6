/*
 * Builds the edition's pet scene in advance, keeps it, and later makes it the running scene. The
 * framework variable for the closing tutorial is raised before the build and lowered by moveTo, or
 * at once if the build fails.
 */
#include "nativeLayers/layers/Nuzzlepod/editions/FroskSceneHandOver.h"

#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/TransitionCrossFade.h"
#include "kzs/view/CVarsContainer.h"
#include "nativeLayers/layers/Nuzzlepod/NuzzlepodSceneManager.h"
#include "nativeLayers/layers/Nuzzlepod/editions/NuzzlepodFroskViewController.h"

namespace {
const char* const kTutorialMode = "tutorialModeFrosk";
const char* const kClosingTutorial = "closingTutorialFrosk";
}  // namespace

FroskSceneHandOver::~FroskSceneHandOver() {
    if (m_scene) m_scene->release();
}

bool FroskSceneHandOver::prepare(GameCharacterInterface& model, int firstLocationIndex) {
    KZS::CVarsContainer* variables = KZS::CVarsContainer::instance();
    variables->set(kTutorialMode, 0);
    // Must precede create, since the rooms entered while the scene is built read it.
    variables->set(kClosingTutorial, 1.0f);
    NuzzlepodFroskViewController* scene = NuzzlepodFroskViewController::create(model, firstLocationIndex);
    if (!scene) {
        variables->set(kClosingTutorial, 0);
        return false;
    }
    // The old scene is released once its replacement exists, so a failed prepare keeps the earlier
    // one.
    if (m_scene) m_scene->release();
    m_scene = NuzzlepodSceneManager::sceneFor(scene);
    m_scene->retain();
    return true;
}

bool FroskSceneHandOver::moveTo() {
    if (!m_scene) return false;
    engine::Director* director = engine::Director::getInstance();
    if (director->getRunningScene())
        director->replaceScene(engine::TransitionCrossFade::create(0, m_scene));
    else
        director->runWithScene(m_scene);
    // Our reference is dropped after the director has been given the scene; released earlier, it
    // could be destroyed first.
    m_scene->release();
    m_scene = nullptr;
    KZS::CVarsContainer::instance()->set(kClosingTutorial, 0);
    return true;
}
