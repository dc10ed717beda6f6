/*
 * Carries a screen through its life on the stage: it loads the layout, listens for notifications,
 * starts analytics and music once the enter transition ends, and drops timers and observers on
 * exit. The constructor subscribes first, initWithCcbNamed adds the background observer, and
 * onEnter subscribes again only when an earlier exit had dropped them; two flags carry that state
 * between the calls. Helpers for popup notices, stored flags, timelines, effect pausing and node
 * lookup build on the framework controller. The closing group does nothing or returns empty
 * values, so a screen overrides just what it supports.
 */
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodBaseViewController.h"

#include "app/GlobalConstants.h"
#include "app/bridges/AnalyticsObserver.h"
#include "app/bridges/BackButtonHelper.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/base/String.h"
#include "engine/nodes/ParticleSystem.h"
#include "kzs/CMService.h"
#include "kzs/NotificationCenter.h"
#include "kzs/SystemTime.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/UserDataService.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/CcbCompoundReader.h"
#include "kzs/view/KZCCBAnimationManager.h"
#include "kzs/view/KZGlow.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/kzView/ToolCatalogue.h"
#include "nativeLayers/layers/Nuzzlepod/NodeProperties.h"

namespace gc = GlobalConstants;

namespace {

const char* const kDebugMenuFile = "QuenlorDebugMenu.xml";
const char* const kFirstPlay = "FirstPlay";
const char* const kTutorialPlayedOnce = "tutorialPlayedOnce";

// The property has to exist and be true; a null layer or one without the property counts as an
// ordinary layer.
bool isPopupDialog(KZSubLayer* layer) {
    return layer && layer->hasProperty("isPopupDialog") && layer->getBoolProperty("isPopupDialog");
}

}  // namespace

NuzzlepodBaseViewController::NuzzlepodBaseViewController() {
    // Marks the content as in transition from construction on; applyAfterTransActions clears the
    // mark.
    setContentInTransition(true);
    m_backButtonHelper = BackButtonHelper::getInstance();
    m_focusGrabber.setRequiresService(KZS::PauseServiceDirector, true);
    // Music is the one service set to false here, unlike the director, effects and animation;
    // pauseCocos and resumeCocos start and stop the grabber with these settings.
    m_focusGrabber.setRequiresService(KZS::PauseServiceMusic, false);
    m_focusGrabber.setRequiresService(KZS::PauseServiceEffects, true);
    m_focusGrabber.setRequiresService(KZS::PauseServiceAnimation, true);
    // Called from a constructor, this virtual call runs the version in this class, not an
    // override. A subclass with observers of its own has to register them itself for the first
    // stay on the stage; its override takes effect on re-entry.
    addStageObservers();
    // The interval counts from construction, so shouldPauseResume also refuses a request in the
    // first half second of the screen's life.
    m_lastPauseResume = KZS::SystemTime::universalTime();
}

// Timers and observers refer to this object by raw pointer, so both must be gone before it is
// destroyed. This repeats the work of onExit for a controller that never entered or left the
// stage.
NuzzlepodBaseViewController::~NuzzlepodBaseViewController() {
    stopAnalyticsObserver();
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    stopObserving();
}

// Observers

void NuzzlepodBaseViewController::observe(const std::string& name,
                                          void (NuzzlepodBaseViewController::*handler)()) {
    KZS::NotificationCenter::sharedNotificationCenter()->addObserver(
        name, this,
        [this, handler](const std::string&, const KZS::NotificationData&) { (this->*handler)(); });
}

void NuzzlepodBaseViewController::addStageObservers() {
    observe(gc::Notifications::ZorbIsReady, &NuzzlepodBaseViewController::onZORBReady);
    // The glow handlers need the notification's data, which observe() discards, so they are
    // registered directly with one shared lambda.
    for (const char* name : {"glowIn", "glowOut"}) {
        KZS::NotificationCenter::sharedNotificationCenter()->addObserver(
            name, this, [this](const std::string&, const KZS::NotificationData& data) { onGlow(data); });
    }
    observe(gc::Notifications::StartBackgroundMusic, &NuzzlepodBaseViewController::playBackgroundMusic);
    m_observingStage = true;
}

void NuzzlepodBaseViewController::scheduleMemberOnce(void (engine::Ref::*member)(float), float delay) {
    // The zeros are the interval and the repeat count: one call after the delay. Because this
    // controller is the target, unscheduleAllForTarget cancels a call still waiting when the
    // screen exits.
    engine::Director::getInstance()->getScheduler()->schedule(member, this, 0, 0, delay, false);
}

void NuzzlepodBaseViewController::addBackgroundObserver() {
    observe(gc::Notifications::ApplicationDidEnterBackground,
            &NuzzlepodBaseViewController::onEnterBackground);
    m_observingBackground = true;
}

void NuzzlepodBaseViewController::stopObserving() {
    // Removes every observer of this controller, the background one included. Only the stage flag
    // is cleared; m_observingBackground stays true so that onEnter knows to register that observer
    // again.
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
    m_observingStage = false;
}

// Scene set-up and lifecycle

bool NuzzlepodBaseViewController::initWithCcbNamed(const std::string& file) {
    // The flag keeps a second layout load from registering the background observer twice.
    if (!m_observingBackground) addBackgroundObserver();
    const bool loaded = KZViewController::initWithCcbNamed(file);
    // Preloading follows the layout load and runs even if that load failed; the returned value
    // reports the layout alone.
    preloadBackgroundMusic();
    return loaded;
}

void NuzzlepodBaseViewController::registerCcbNodeLoaders() {
    // The node kit's classes, then the care tools.
    Nuzzlepod::registerSceneNodeLoaders(getLibrary());
}

void NuzzlepodBaseViewController::onEnter() {
    KZViewController::onEnter();
    // Observers dropped by an earlier exit come back with the stage.
    if (!m_observingStage) {
        // On the first entry the constructor's observers are still in place and this block is
        // skipped; running it then would register them twice and call each handler twice.
        addStageObservers();
        if (m_observingBackground) addBackgroundObserver();
    }
    showBannerView();
}

void NuzzlepodBaseViewController::onEnterTransitionDidFinish() {
    KZViewController::onEnterTransitionDidFinish();
    startAnalyticsObserver();
    // While the splash is showing, music is not started here; the StartBackgroundMusic observer is
    // the other way into playBackgroundMusic.
    if (!isSplashActive()) playBackgroundMusic();
}

void NuzzlepodBaseViewController::applyAfterTransActions(float) {
    // The banner is requested a second time, after the request in onEnter, and then the transition
    // mark set by the constructor is lifted.
    showBannerView();
    setContentInTransition(false);
}

void NuzzlepodBaseViewController::onExit() {
    KZViewController::onExit();
    stopAnalyticsObserver();
    // Cancels everything scheduled on this controller, calls made through scheduleOnce included;
    // they are not rescheduled on re-entry, whereas the observers are.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    stopObserving();
}

void NuzzlepodBaseViewController::onEnterBackground() {
    qxLog(kLogTrace, "QX", "NuzzlepodBaseViewController::onEnterBackground -->");
    pauseBackgroundMusic();
    qxLog(kLogTrace, "QX", "NuzzlepodBaseViewController::onEnterBackground <--");
}

void NuzzlepodBaseViewController::onZORBReady() { onSplashIsDone(); }

void NuzzlepodBaseViewController::onGlow(const KZS::NotificationData& data) { KZGlow::onGlow(data); }

void NuzzlepodBaseViewController::pauseCocos() {
    qxLog(kLogTrace, "QX", "NuzzlepodBaseViewController::pauseCocos  grabFocus grab=yes");
    m_focusGrabber.onStart();
}

void NuzzlepodBaseViewController::resumeCocos() {
    qxLog(kLogTrace, "QX", "NuzzlepodBaseViewController::resumeCocos grabFocus grab=no ");
    m_focusGrabber.onStop();
}

bool NuzzlepodBaseViewController::shouldPauseResume() {
    const boost::posix_time::ptime now = KZS::SystemTime::universalTime();
    const double elapsed = (now - m_lastPauseResume).total_microseconds() / 1e6;
    // A refused request leaves the stamp alone, so the interval runs from the last accepted one.
    // With a stamp at 10.0 s, a request at 10.4 s is refused, and one at 10.6 s is accepted and
    // moves the stamp to 10.6 s. If the clock is set back, elapsed turns negative and requests are
    // refused until it catches up.
    if (elapsed <= PAUSE_RESUME_INTERVAL) return false;
    m_lastPauseResume = now;
    return true;
}

// Popup bookkeeping

void NuzzlepodBaseViewController::layerLoaded(KZSubLayer* layer) {
    KZViewController::layerLoaded(layer);
    // Ordinary sublayers stop here, so listeners hear about popup dialogs alone.
    if (!isPopupDialog(layer)) return;
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create(gc::Notifications::PopupLoaded), "notificationId");
    // The dialog itself travels in the payload, so a listener can reach the layer that opened; the
    // unload notice carries only its name.
    payload->setObject(layer, "dialogObject");
    KZS::NotificationData data;
    data.dictionary = payload;
    KZS::NotificationCenter::sharedNotificationCenter()->post(gc::Notifications::PopupLoaded, data, nullptr);
}

void NuzzlepodBaseViewController::layerUnloaded(KZSubLayer* layer) {
    KZViewController::layerUnloaded(layer);
    if (isPopupDialog(layer)) notify(gc::Notifications::PopupUnloaded);
}

void NuzzlepodBaseViewController::notifyDialogLoaded(bool loaded) { tellBackButtonDialogLoaded(loaded); }

// Flags

bool NuzzlepodBaseViewController::isDebugMode() {
    // The presence of the menu file is the switch, and it is looked up afresh on each call, not
    // cached.
    return !KZS::CMService::lookForFile(kDebugMenuFile).empty();
}

bool NuzzlepodBaseViewController::isInDebugMode() { return isDebugMode(); }

bool NuzzlepodBaseViewController::isFirstPlay() {
    // In debug mode the flag lives in the local user data, and any stored value other than "no"
    // counts as a first play.
    if (isDebugMode()) return std::string(KZS::UserDataService::instance()->get(kFirstPlay)) != "no";
    GameCharacterInterface* model = getGameCharacter(false);
    // Outside debug mode the pet model's score decides, and exactly 1 means first play. Without a
    // model the answer is false, which is what a screen gets unless it overrides getGameCharacter.
    return model && model->getScoreValue(kFirstPlay) == 1;
}

void NuzzlepodBaseViewController::setIsFirstPlay() {
    if (isDebugMode()) {
        KZS::UserDataService::instance()->put(kFirstPlay, "no");
        KZS::UserDataService::instance()->save();
        return;
    }
    // Writes 0 to the same score that isFirstPlay compares with 1; with no model nothing is
    // stored.
    if (GameCharacterInterface* model = getGameCharacter(false)) model->setScoreValue(kFirstPlay, 0);
}

bool NuzzlepodBaseViewController::isFirstPlayCloud() {
    // First play is inferred from the absence of cloud data, independently of the FirstPlay flag
    // used by isFirstPlay.
    return !KZS::UserDataCloudAdapter::instance()->isUserDataOnCloud();
}

bool NuzzlepodBaseViewController::isTutorialPlayed() {
    return KZS::UserDataCloudAdapter::instance()->get(kTutorialPlayedOnce) == "yes";
}

void NuzzlepodBaseViewController::setIsTutorialPlayed() {
    KZS::UserDataCloudAdapter::instance()->put(kTutorialPlayedOnce, "yes", true);
}

// Timelines

void NuzzlepodBaseViewController::runAnimation(const std::string& name, engine::Node* node, bool tween) {
    KZViewController::runAnimation(name, node, tween);
}

void NuzzlepodBaseViewController::stopRunningAnimation(std::string name) { stopAnimationIfRunning(name); }

bool NuzzlepodBaseViewController::isAnimationRunning(std::string name) {
    return KZViewController::isAnimationRunning(name);
}

engine::Node* NuzzlepodBaseViewController::getLayerForAnimation(const std::string& name) {
    return KZViewController::getLayerForAnimation(name);
}

std::vector<std::string> NuzzlepodBaseViewController::getAnimationManagerKeys() {
    return KZViewController::getAnimationManagerKeys();
}

KZCCBAnimationManager* NuzzlepodBaseViewController::getAnimationManagerFromKey(const std::string& key) {
    return getAnimationManager(key);
}

void NuzzlepodBaseViewController::stopAllRunningAnimations() {
    // Goes through the registered animation managers one by one; a key whose manager is no longer
    // found is skipped.
    for (const std::string& key : getAnimationManagerKeys()) stopRunningAnimationsByKey(key);
}

void NuzzlepodBaseViewController::stopRunningAnimationsByKey(const std::string& key) {
    KZCCBAnimationManager* manager = getAnimationManager(key);
    if (!manager) return;
    // Resets every sequence the manager knows, whether or not it is running at the moment.
    for (const std::string& sequence : manager->getSequenceNames()) manager->resetAnimations(sequence, true);
}

// Visual effects

void NuzzlepodBaseViewController::pauseAllViewVisualEffects() {
    pauseAllVisualEffectsIncludingChildren(getView());
}

void NuzzlepodBaseViewController::pauseAllVisualEffectsIncludingChildren(engine::Node* node) {
    if (!node) return;
    // The root view is left running and only its descendants are paused, while the recursion still
    // passes through it.
    if (node != getView()) {
        node->pause();
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(node)) particles->stopSystem();
    }
    for (engine::Node* child : node->getChildren()) pauseAllVisualEffectsIncludingChildren(child);
}

void NuzzlepodBaseViewController::resumeAllViewVisualEffects() {
    resumeAllVisualEffectsIncludingChildren(getView());
}

void NuzzlepodBaseViewController::resumeAllVisualEffectsIncludingChildren(engine::Node* node) {
    if (!node) return;
    // Unlike the pausing walk, this also resumes the starting node, the view included. Particle
    // systems get no restart here, so those stopped by the pausing walk stay stopped.
    node->resume();
    engine::Array* descendants = engine::Array::create();
    CCBDynamicProperties::getChildrenOfType<engine::Node>(descendants, node);
    for (engine::Ref* descendant : descendants->objects()) static_cast<engine::Node*>(descendant)->resume();
}

// Node helpers

KZLayer* NuzzlepodBaseViewController::getView() { return KZViewController::getView(); }

bool NuzzlepodBaseViewController::hasDynamicProperty(engine::Node* node, const std::string& name) {
    // A node without dynamic properties gives null here, and the answer is then false.
    CCBDynamicProperties* properties = propertiesOf(node);
    return properties && properties->hasProperty(name);
}

void NuzzlepodBaseViewController::repositionMapIfNeeded() {
    // Does nothing unless the view has a sublayer named "homeScroll" that carries a starting
    // position; that value becomes x, and y is set to 0.
    auto* map = dynamic_cast<KZSubLayer*>(KZLayer::getChildByProperty(getView(), "name", "homeScroll"));
    if (map && map->hasProperty("startingPosition"))
        map->setPosition(map->getFloatProperty("startingPosition"), 0);
}

void NuzzlepodBaseViewController::updateLabel(const std::string& name, const std::string& key,
                                              const std::string& text) {
    engine::Dictionary* payload = engine::Dictionary::create();
    // The payload holds a single entry, so the key must be the one the listening label reads.
    payload->setObject(engine::String::create(text), key);
    notify(name, payload);
}

void NuzzlepodBaseViewController::notifyWithPrefixAndSuffix(const std::string& middle,
                                                            engine::Dictionary* data) {
    if (!data) return;
    // The name is joined without separators: prefix "show", middle "Gift" and suffix "Popup" post
    // "showGiftPopup". A null dictionary posts nothing.
    notify(data->valueForKey("prefix") + middle + data->valueForKey("suffix"));
}

engine::Node* NuzzlepodBaseViewController::loadNodeTemp(const std::string& file, bool preload) {
    // The reader lives only for this call but shares the controller's node loaders, so the file
    // can use the same custom classes as the main layout.
    CcbCompoundReader reader(getLibrary());
    return reader.readNodeWithOwner(file, this, preload, false);
}

std::vector<engine::Node*> NuzzlepodBaseViewController::getItemNodesById(const std::string& id,
                                                                         std::string prefix) {
    std::vector<engine::Node*> nodes;
    if (!getView()) return nodes;
    // The property name is built from the prefix: prefix "tool" with id "soap" finds the nodes
    // whose "toolId" is "soap". Before a view exists the result is an empty list.
    for (engine::Ref* node : KZLayer::getChildrenWithProperty(getView(), prefix + "Id", id)->objects()) {
        nodes.push_back(static_cast<engine::Node*>(node));
    }
    return nodes;
}

// Neutral answers: a screen without a pet has no model, dialogs, currencies or rooms.

GameCharacterInterface* NuzzlepodBaseViewController::getGameCharacter(bool) { return nullptr; }
// False reports that nothing was consumed, whatever the tool and count.
bool NuzzlepodBaseViewController::consumeTool(const std::string&, int) { return false; }
KZLayer* NuzzlepodBaseViewController::loadDialogLayer(const std::string&, const std::string&) {
    return nullptr;
}
void NuzzlepodBaseViewController::setClosingDialog(KZSubLayer*) {}
// The amount is dropped, in keeping with isCurrencyAvailable answering false.
void NuzzlepodBaseViewController::increaseCurrency(int, const std::string&) {}
void NuzzlepodBaseViewController::goToPlayGround() {}
int NuzzlepodBaseViewController::getScoreValue(const std::string&) { return 0; }
void NuzzlepodBaseViewController::setScoreValue(const std::string&, int) {}
void NuzzlepodBaseViewController::activateTouchBlocker() {}
void NuzzlepodBaseViewController::deactivateTouchBlocker() {}
void NuzzlepodBaseViewController::postNotification(const std::string&, engine::Dictionary*) {}
float NuzzlepodBaseViewController::getIdleTime() { return 0; }
bool NuzzlepodBaseViewController::isCurrencyAvailable() { return false; }
void NuzzlepodBaseViewController::updateCurrency(const std::string&) {}
// An empty string stands for no location, so a caller has to cope with it.
std::string NuzzlepodBaseViewController::getCurrentLocation() { return {}; }
void NuzzlepodBaseViewController::plimboGiftGivenBySpecialOffer(std::string, int) {}
void NuzzlepodBaseViewController::updateRewardedAdsLabel() {}
void NuzzlepodBaseViewController::updateRewardedAdsButton(bool) {}
void NuzzlepodBaseViewController::showBabyWants(const std::string&, bool) {}
float NuzzlepodBaseViewController::getBabyWantsPeriod(const std::string&) { return 0; }
void NuzzlepodBaseViewController::takePhoto() {}
void NuzzlepodBaseViewController::takePhotoDidFinish() {}
void NuzzlepodBaseViewController::launchLevelUpDialog(engine::Array*) {}
void NuzzlepodBaseViewController::onSpecialOfferPurchased(const std::string&) {}
// Empty here means that no offer was bought for the trigger.
std::string NuzzlepodBaseViewController::getPurchasedSpecialOffer(const std::string&) { return {}; }
