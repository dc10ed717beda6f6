/*
 * Creates the tutorial scene, starts its guide and timer, and takes both down again. Construction
 * sets the tutorial mode variable, init loads the layout and enters the first stage, and the scene
 * callbacks then show the pet and attach the observers. Tool use reported by the scene is passed
 * to the current stage. Two nodes that may outlive their layers are held by manual reference
 * counts, which the destructor gives back.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodFroskTutorialViewController.h"

#include "app/GlobalConstants.h"
#include "app/bridges/AdGeneratorService.h"
#include "app/bridges/BackButtonHelper.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/Alert.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/view/CVarsContainer.h"
#include "kzs/view/KZSpriteBaseLoader.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/InfluenceSprite.h"
#include "nodes/KZPressableSprite.h"

namespace gc = GlobalConstants;

namespace {

const char* const kEmptyTexture = "ccb/ccbResources/ui/dialogs/profile/empty.png";
constexpr float kTickInterval = 0.1f;

}  // namespace

using Tutorial = NuzzlepodFroskTutorialViewController;

Tutorial* Tutorial::create(GameCharacterInterface& character) {
    auto* tutorial = new Tutorial(character);
    tutorial->init();
    // The caller gets no ownership: the object must be retained or added to a scene before the
    // autorelease pool drains.
    tutorial->autorelease();
    return tutorial;
}

Tutorial::NuzzlepodFroskTutorialViewController(GameCharacterInterface& character)
    : m_gameCharacter(character),
      m_currentLocation("livingroom"),
      m_inAppHelper(*this, character),
      m_toolOverlayHelper(*this, character) {
    KZS::CVarsContainer::instance()->set("tutorialModeFrosk", 1);
}

Tutorial::~NuzzlepodFroskTutorialViewController() {
    // A static flag shared by all influence sprites, so it would stay set after the tutorial if it
    // were not reset here.
    InfluenceSprite::m_ignoreTouch = false;
    clearStateFactory();
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
    // The scheduler holds this object as a bare target; a timer left behind would tick a destroyed
    // controller.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    setDialogNode(nullptr);
    setLastInfluenceSprite(nullptr);
}

bool Tutorial::init() {
    // Both binding groups and the empty texture name are set before the layout loads, because
    // loading is what fills the outlets.
    bindFirstGroup();
    setLevelString();
    bindSecondGroup();
    KZSpriteBaseLoader::setEmptyTextureFilename(kEmptyTexture);
    if (!initWithCcbNamed(kLayout)) {
        qxLog(kLogTrace, "QX", "NuzzlepodFroskTutorialViewController: the layout %s cannot be read", kLayout);
        return false;
    }
    // Reached only with a loaded layout; after a failed load no guide is read, no stage entered
    // and no timer started.
    m_layoutLoaded = true;
    m_guide.loadGuide(kGuide, this);
    m_currentTutorialStage = m_guide.getFirstStage();
    // The first stage is entered before the timer is scheduled, so its first tick comes about 0.1
    // s after its entry.
    if (m_currentTutorialStage) m_currentTutorialStage->onEnter();
    engine::Director::getInstance()->getScheduler()->schedule(&Tutorial::tutorialTick, this, kTickInterval,
                                                              false);
    changeVisualState(1);
    // Read before the flag is written, otherwise the first play would look like a repeat. On the
    // first play the skip button is scaled to zero width; on later ones it has full width.
    const bool playedBefore = isTutorialPlayed();
    if (!playedBefore) setIsTutorialPlayed();
    if (_tutorialSkip) _tutorialSkip->setScaleX(playedBefore ? 1.0f : 0.0f);
    if (_debugManager) _debugManager->setVisible(isDebugMode());
    return true;
}

void Tutorial::report(const std::string& message, const char* file, int line) {
    KZS::qx_assert(file, line, message.c_str());
}

// Scene callbacks

void Tutorial::ccTouchMoved(engine::Touch* touch, engine::Event* event) {
    KZViewController::ccTouchMoved(touch, event);
}

void Tutorial::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    KZViewController::ccTouchEnded(touch, event);
}

GameCharacterInterface* Tutorial::getGameCharacter(bool real) {
    if (real) return &m_gameCharacter;
    return &m_tutorialCharacter;
}

std::string Tutorial::getCurrentLocation() { return m_currentLocation; }

bool Tutorial::isCheatMode() const { return isDebugMode(); }

// The tools call this as they would the pet scene's; the tutorial consumes nothing in the
// model: the guitar gives the music back, the tool plays its reaction and the stage hears it.
bool Tutorial::consumeTool(const std::string& toolId, int amount) {
    if (toolId == "guitarTool1") resumeBackgroundMusic(0);
    // The reaction starts before the stage hears of the use, since the stage may end on it and
    // move the tutorial on.
    runToolReaction(toolId);
    if (m_currentTutorialStage) m_currentTutorialStage->onToolUse(toolId, amount);
    // False on every path, whatever the tool or amount.
    return false;
}

// Lifecycle

void Tutorial::onEnter() {
    NuzzlepodBaseViewController::onEnter();
    // Hidden during the scene transition; onEnterTransitionDidFinish shows it again.
    if (_character) _character->setVisible(false);
}

void Tutorial::onEnterTransitionDidFinish() {
    NuzzlepodBaseViewController::onEnterTransitionDidFinish();
    BackButtonHelper::getInstance()->notifyBackButtonEvent(BackButtonHelper::SCENE_ENTER);
    m_inAppHelper.addObservers();
    if (_character) {
        // The pet appears 0.1 s later, so the undress notification below goes out while it is
        // still hidden.
        _character->runAction(
            engine::Sequence::create(engine::DelayTime::create(0.1f), engine::Show::create()));
    }
    notify(gc::Notifications::UndressCharacter);
    if (_loadingScreen) _loadingScreen->setVisible(false);
    qxServices::AdGeneratorService::instance()->viewWithoutAds(false);
}

void Tutorial::onExit() {
    NuzzlepodBaseViewController::onExit();
    // Pairs with addObservers in onEnterTransitionDidFinish. The two removals that follow are
    // repeated in the destructor, which also covers a controller that never entered a scene.
    m_inAppHelper.removeObservers();
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

// Nodes kept past their layers

void Tutorial::setDialogNode(KZSubLayer* node) {
    // Retain comes before release so that setting the node already held is harmless: a count of 1
    // goes to 2 and back to 1, where the reverse order would destroy it.
    if (node) node->retain();
    if (m_dialogNode) m_dialogNode->release();
    m_dialogNode = node;
}

// The dialog's layer may have gone with its own parent before its closing timeline ends.
void Tutorial::closeDialogNode() {
    if (!m_dialogNode) return;
    // The reference held here keeps the node alive through its removal, so it can still be
    // unregistered; it is let go last.
    if (m_dialogNode->getParent()) m_dialogNode->removeFromParentAndCleanup(true);
    unregisterAnimationManager(m_dialogNode);
    setDialogNode(nullptr);
}

void Tutorial::setLastInfluenceSprite(engine::Node* sprite) {
    // Same order as in setDialogNode, for the same reason. The sprite stays valid after its parent
    // drops it, until another sprite or null replaces it.
    if (sprite) sprite->retain();
    if (m_lastInfluenceSprite) m_lastInfluenceSprite->release();
    m_lastInfluenceSprite = sprite;
}
