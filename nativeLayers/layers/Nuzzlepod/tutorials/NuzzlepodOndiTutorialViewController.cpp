/*
 * Creates, starts and tears down the tutorial scene, and forwards the calls its steps make to the
 * base classes. Creation binds handlers, loads the layout, hides the starting nodes, enters the
 * first step and starts the timer, so a step may already be running before the scene is on the
 * stage. The room's announcements wait for the end of the transition, which is also where a
 * tutorial without a first step is ended. Exit undoes the observers, the timer and the retained
 * look layer, and the destructor repeats part of this and frees what is still held.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"

#include "app/GlobalConstants.h"
#include "app/bridges/AdGeneratorService.h"
#include "app/bridges/BackButtonHelper.h"
#include "app/utils/Qx2CC.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Scene.h"
#include "kzs/NotificationCenter.h"
#include "kzs/UserDataService.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSpriteBaseLoader.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/InfluenceSprite.h"
#include "nodes/GiftNode.h"
#include "nodes/KZPressableSprite.h"

namespace gc = GlobalConstants;

namespace {

const char* const kDiaperKey = "usingDiaperVisible";
const char* const kEmptyTexture = "ccb/ccbResources/ui/dialogs/profile/empty.png";
constexpr float kTickInterval = 0.1f;

}  // namespace

// The result of init is not passed on: the caller gets an object even when the layout cannot be
// read, with m_layoutLoaded still false. The object is autoreleased, so a caller that keeps it
// must retain it.
NuzzlepodOndiTutorialViewController* NuzzlepodOndiTutorialViewController::create(
    GameCharacterInterface& model) {
    auto* tutorial = new NuzzlepodOndiTutorialViewController(model);
    tutorial->init();
    tutorial->autorelease();
    return tutorial;
}

// Members are built in the order the header declares them, not the order written here. _locations
// must stay declared before _currentLocation, which copies its first entry, "kitchen", and
// m_gamesManager before m_levelUpHelper, which receives it.
NuzzlepodOndiTutorialViewController::NuzzlepodOndiTutorialViewController(GameCharacterInterface& model)
    : _gameCharacter(model),
      _locations{"kitchen", "bathroom", "dressup", "clinic", "playground", "bedroom"},
      _currentLocation(_locations.front()),
      m_gamesManager(),
      m_levelUpHelper(*this, model, m_gamesManager),
      m_giftHelper(model),
      m_prizeHelper(*this, model),
      m_inAppHelper(*this, model) {}

NuzzlepodOndiTutorialViewController::~NuzzlepodOndiTutorialViewController() {
    InfluenceSprite::m_ignoreTouch = false;
    // The steps go first, while the scene members they reach through their context still exist.
    clearStateFactory();
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    if (_nextScene) _nextScene->release();
    if (_visualStateLayer) _visualStateLayer->release();
    releaseCelebrateInventory();
}

bool NuzzlepodOndiTutorialViewController::init() {
    // Both binding groups run before the layout loads, because loading is what fills the outlets.
    bindFirstGroup();
    storeDiaperChoice();
    bindSecondGroup();
    // Has to be set before the layout is read to apply to the sprites that the read creates.
    KZSpriteBaseLoader::setEmptyTextureFilename(kEmptyTexture);
    if (!initWithCcbNamed(kLayout)) {
        qxLog(kLogTrace, "QX", "NuzzlepodOndiTutorialViewController: the layout %s cannot be read", kLayout);
        return false;
    }
    // Lets onEnterTransitionDidFinish tell a tutorial without a first step from one whose layout
    // failed, since both leave _currentState null.
    m_layoutLoaded = true;
    if (_tools) {
        // The shift is a share of the screen height, so it grows with the screen; x is kept.
        _tools->setPosition(engine::Vec2(_tools->getPosition().x,
                                         _tools->getPosition().y - kToolsDrop * Qx2CC::scrn().height));
    }
    // Hiding comes before the first step, which can reach the gift node and the bottle; in the
    // other order it could undo what that step shows.
    hideStartNodes();
    enterFirstStep();
    engine::Director::getInstance()->getScheduler()->schedule(
        &NuzzlepodOndiTutorialViewController::tutorialTick, this, kTickInterval, false);
    changeVisualState(1);
    // On the first run the flag is stored and the skip button is squeezed to zero width; on later
    // runs the button keeps its layout size.
    if (!isTutorialPlayed()) {
        setIsTutorialPlayed();
        if (_tutorialSkip) _tutorialSkip->setScaleX(0);
    }
    return true;
}

// The pet scene keeps its choice in the cloud; the tutorial only makes sure a choice exists
// in the local store, as it always did.
void NuzzlepodOndiTutorialViewController::storeDiaperChoice() {
    KZS::UserDataService* local = KZS::UserDataService::instance();
    const std::string diaper = local->get(kDiaperKey);
    // Just these two exact strings count as a choice. Any other value, an empty one included, is
    // replaced by "using diaper" and saved.
    if (diaper == "not using diaper" || diaper == "using diaper") return;
    local->put(kDiaperKey, "using diaper");
    local->save();
}

void NuzzlepodOndiTutorialViewController::hideStartNodes() {
    if (_giftNode) _giftNode->setVisible(false);
    // Hidden by scale, not visibility, so setVisible(true) alone will not bring it back.
    if (_wipe) _wipe->setScale(0);
    if (_bottle) _bottle->setVisible(false);
    engine::Array* pressables = engine::Array::create();
    KZLayer::getChildrenOfType<KZPressableSprite>(pressables, _tools);
    // The cast relies on the query above collecting KZPressableSprite nodes only.
    for (engine::Ref* node : pressables->objects()) static_cast<engine::Node*>(node)->setVisible(false);
}

// A stage file whose first stage runs no step ends the tutorial as its last stage would,
// once the scene is on the stage (see onEnterTransitionDidFinish).
void NuzzlepodOndiTutorialViewController::enterFirstStep() {
    // The step table must be filled before getNextState picks from it, and the index starts one
    // below the first stage, 0.
    initStateFactory();
    _stageIndex = -1;
    _currentState = getNextState();
    if (_currentState) _currentState->onEnter();
}

// Scene callbacks

KZLayer* NuzzlepodOndiTutorialViewController::getView() { return NuzzlepodBaseViewController::getView(); }

GameCharacterInterface* NuzzlepodOndiTutorialViewController::getGameCharacter(bool forModel) {
    // Callers that pass false get null and must be ready for it.
    return forModel ? &_gameCharacter : nullptr;
}

std::string NuzzlepodOndiTutorialViewController::getCurrentLocation() { return _currentLocation; }

void NuzzlepodOndiTutorialViewController::ccTouchMoved(engine::Touch* touch, engine::Event* event) {
    // The class-qualified call matters here and in the forwarders below: an unqualified one would
    // call this same override again without end.
    KZViewController::ccTouchMoved(touch, event);
}

void NuzzlepodOndiTutorialViewController::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    KZViewController::ccTouchEnded(touch, event);
}

bool NuzzlepodOndiTutorialViewController::hasAnimation(const std::string& name) {
    return KZViewController::hasAnimation(name);
}

KZCCBAnimationManager* NuzzlepodOndiTutorialViewController::getAnimationManager(
    const std::string& layerName) {
    return KZViewController::getAnimationManager(layerName);
}

void NuzzlepodOndiTutorialViewController::stopAnimationIfRunning(const std::string& name) {
    KZViewController::stopAnimationIfRunning(name);
}

std::weak_ptr<KZViewController* const> NuzzlepodOndiTutorialViewController::getHandle() const {
    return KZViewController::getHandle();
}

void NuzzlepodOndiTutorialViewController::notify(const std::string& name, engine::Dictionary* dictionary) {
    KZViewController::notify(name, dictionary);
}

KZLayer* NuzzlepodOndiTutorialViewController::tryLoadLayer(engine::Node* parent, const std::string& file,
                                                           int zOrder, bool preload, bool async) {
    return KZViewController::tryLoadLayer(parent, file, zOrder, preload, async);
}

bool NuzzlepodOndiTutorialViewController::tryUnloadLayer(engine::Node* parent, const std::string& name) {
    return KZViewController::tryUnloadLayer(parent, name);
}

void NuzzlepodOndiTutorialViewController::repositionMapIfNeeded() {
    NuzzlepodBaseViewController::repositionMapIfNeeded();
}

// Lifecycle

void NuzzlepodOndiTutorialViewController::onEnter() {
    NuzzlepodBaseViewController::onEnter();
    // Keeps the character out of sight during the transition; onEnterTransitionDidFinish shows it
    // 0.1 s after the transition ends.
    if (_character) _character->setVisible(false);
}

void NuzzlepodOndiTutorialViewController::onEnterTransitionDidFinish() {
    NuzzlepodBaseViewController::onEnterTransitionDidFinish();
    BackButtonHelper::getInstance()->notifyBackButtonEvent(BackButtonHelper::SCENE_ENTER);
    m_inAppHelper.addObservers();
    notify(gc::Notifications::NeedBarUp);
    // Notification names are built from the room: in "kitchen" this sends "kitchen.showTitle", and
    // later "kitchen.enter" and "kitchen.tutorialEnter".
    notify(_currentLocation + ".showTitle");
    if (_character) {
        _character->runAction(
            engine::Sequence::create(engine::DelayTime::create(0.1f), engine::Show::create()));
    }
    notify(gc::Notifications::UndressCharacter);
    notify(_currentLocation + ".enter");
    notify(_currentLocation + ".tutorialEnter");
    qxServices::AdGeneratorService::instance()->viewWithoutAds(false);
    // Ends the tutorial only if the layout loaded, no step is current and the hand-over has not
    // run, so it cannot be handed over twice.
    if (m_layoutLoaded && !_currentState && !m_handedOver) {
        qxLog(kLogTrace, "QX", "NuzzlepodOndiTutorialViewController: no first step, the tutorial ends");
        endTutorial({"ExtendedTutorialStatus", "PlaygroundTutorialStatus"}, _tutorialFinishLocation);
    }
}

void NuzzlepodOndiTutorialViewController::onExit() {
    // Runs before the base class leaves the scene, while the sponge lesson's state is still in
    // place.
    restoreSpongeLevels();
    NuzzlepodBaseViewController::onExit();
    exitSleepingModeMusic();
    m_inAppHelper.removeObservers();
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    if (_visualStateLayer) _visualStateLayer->release();
    // Cleared after the release so that the destructor does not release the layer a second time.
    _visualStateLayer = nullptr;
}

void NuzzlepodOndiTutorialViewController::launchLevelUpDialog(engine::Array* items) {
    // With a null or empty list no notification is sent, so no dialog is asked for.
    if (!items || items->count() == 0) return;
    engine::Dictionary* dictionary = engine::Dictionary::create();
    // Both setters take the value first and the key second.
    dictionary->setString("ccb/CCBs/UI/dialogs/levelUp/levelUpInventory.ccbi", "ccbi");
    dictionary->setObject(items, "items");
    notify(gc::Notifications::LevelUpItems, dictionary);
}
