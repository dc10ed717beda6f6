/*
 * Drives the start page as a chain of timed steps: a press, a short wait, then either the intro
 * layer or a scene change through the scene manager. Menu handlers and outlets are bound before
 * the layout is read, and outlets may stay null, so the steps test them first. Intro and dialogs
 * are child layers of one view, told apart by tag and sharing one touch blocker. The flags for
 * start pressed, intro loaded and popup ready decide where an animation end, a back press or a
 * second tap leads. Analytics events are posted through the notification centre along the way.
 */
#include "nativeLayers/layers/Nuzzlepod/NuzzlepodCoverViewController.h"

#include <cstdio>
#include <cstdlib>

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/String.h"
#include "kzs/CMService.h"
#include "kzs/NotificationCenter.h"
#include "kzs/SystemTime.h"
#include "kzs/UserDataService.h"
#include "kzs/diagnostics/Alert.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/CloudHelper.h"
#include "nodes/HelperUtils.h"
#include "nodes/TypeSafeNodeContainer.h"

namespace gc = GlobalConstants;

// Shared by all covers of the process, so coming back to the start page with a new cover does not
// report the load time again.
bool NuzzlepodCoverViewController::s_gameLoadedReported = false;

namespace {

const char* const kCoverLayout = "ccb/coverPage.ccbi";
const char* const kIntroLayout = "ccb/intro.ccbi";
const char* const kTutorialFile = "tutorial.plist";
// Used when the tutorial file was read but has no "tutorialEndStageNumber" entry.
const int kDefaultTutorialEndStage = 6;

}  // namespace

// The cover is returned autoreleased, so a caller that wants to keep it must retain it or hand it
// to an owner. The model is held by reference and must outlive the cover.
NuzzlepodCoverViewController* NuzzlepodCoverViewController::create(GameCharacterInterface& model) {
    auto* cover = new NuzzlepodCoverViewController(model);
    cover->init();  // without its layout the cover still comes back, with no view
    cover->autorelease();
    return cover;
}

NuzzlepodCoverViewController::NuzzlepodCoverViewController(GameCharacterInterface& model)
    : m_model(model),
      m_inAppHelper(*this, model),
      m_infoPageHelper(*this, m_inAppHelper),
      m_cloudHelper(nullptr) {
    // A virtual call made during the base's construction cannot reach this class's
    // addStageObservers, so the cover's own observers are added here directly.
    addCoverObservers();
    m_cloudHelper = CloudHelper::getInstance(&model);
}

void NuzzlepodCoverViewController::addStageObservers() {
    NuzzlepodBaseViewController::addStageObservers();
    addCoverObservers();
}

// The lambdas hold a bare this, so these registrations must not outlive the cover.
void NuzzlepodCoverViewController::addCoverObservers() {
    KZS::NotificationCenter* centre = KZS::NotificationCenter::sharedNotificationCenter();
    centre->addObserver(
        gc::Notifications::BackButtonReaction, this,
        [this](const std::string&, const KZS::NotificationData& data) { onBackPressed(data); });
    centre->addObserver(gc::Notifications::ShowPopupOnAppStart, this,
                        [this](const std::string&, const KZS::NotificationData&) { onAppStartAdReady(); });
}

// Returns false when the layout cannot be read; in that case no impression is counted and no node
// is touched.
bool NuzzlepodCoverViewController::init() {
    // Must come before the layout is read, since reading it is what connects buttons to handlers
    // and fills the outlets.
    bindLayout();
    if (!initWithCcbNamed(kCoverLayout)) return false;
    if (_debugManager) _debugManager->setVisible(isDebugMode());
    sendTutorialEvent("CoverPageImpression");
    // A new player sees neither the intro button, squeezed to zero width, nor the store, because
    // the start button will lead through the intro anyway.
    if (isFirstPlay()) {
        if (_intro) _intro->setScaleX(0);
        if (_store) _store->setVisible(false);
    }
    return true;
}

void NuzzlepodCoverViewController::bindLayout() {
    addMenuHandler(gc::Notifications::DebugPlayerPressed,
                   [this](engine::Ref*) { m_sceneManager.replaceScene("DebugPlayer", m_model); });
    addMenuHandler(gc::Notifications::CloseDialogPressed,
                   [this](engine::Ref* sender) { closeDialogPressed(sender); });
    addMenuHandler("moreAppsPressed", [this](engine::Ref*) { m_infoPageHelper.showMoreApps(); });
    addMenuHandler("startAppPressed", [this](engine::Ref* sender) { startAppPressed(sender); });
    addMenuHandler("startTutorialPressed", [this](engine::Ref* sender) { startTutorialPressed(sender); });
    addMenuHandler("infoPressed", [this](engine::Ref*) { m_infoPageHelper.openInfo(); });
    // Opens the intro directly, without marking the start as pressed, so when the movie plays to
    // its end animationDidComplete returns to the cover instead of leaving it.
    addMenuHandler("introPressed", [this](engine::Ref*) { loadIntro(0); });
    addMenuHandler("storePressed", [this](engine::Ref* sender) {
        m_inAppHelper.launchInAppDialog(dynamic_cast<engine::Node*>(sender));
        notify("openInAppDialogInCoverPage");
    });
    addMenuHandler(gc::Notifications::InAppButtonPressed, [this](engine::Ref* sender) {
        m_inAppHelper.InAppButtonPressed(dynamic_cast<engine::Node*>(sender), "cover");
    });
    addMenuHandler("skipIntroPressed", [this](engine::Ref*) {
        // The intro's sound is stopped before finishIntro removes its layer and starts the
        // background music again.
        runAnimation("stopIntroSound", nullptr, false);
        finishIntro();
    });
    addMenuHandler("cloudSyncPressed", [this](engine::Ref* sender) { cloudSyncPressed(sender); });
    // Each outlet gets the address of a member that starts as null and stays null if the layout
    // has no node of that name.
    addOutlet("_debugManager", &_debugManager);
    addOutlet("_moreApps", &_moreApps);
    addOutlet("_store", &_store);
    addOutlet("_touchBlocker", &_touchBlocker);
    addOutlet("_tutorial", &_tutorial);
    addOutlet("_intro", &_intro);
    addOutlet("_startApp", &_startApp);
    addOutlet("_introSkip", &_introSkip);
}

// Entering and leaving

void NuzzlepodCoverViewController::onEnterTransitionDidFinish() {
    NuzzlepodBaseViewController::onEnterTransitionDidFinish();
    tellBackButtonCoverEntered();
    m_inAppHelper.addObservers();
    // The button is hidden first because updateMoreApps takes a visible button as already shown
    // and returns. If the page is not ready yet, the button stays hidden until moreAppsLoaded
    // calls updateMoreApps again.
    if (_moreApps) {
        _moreApps->setVisible(false);
        updateMoreApps();
    }
    connectToCloud();
    scheduleOnce(&NuzzlepodBaseViewController::resumeBackgroundMusic, 0.5f);
    post(gc::Notifications::SendAnalyticsView, {{"screenName", "coverPage"}});
    post(gc::Notifications::SetAppLocationContext, {{"context", "coverPage"}});
    connectGameCenter();
}

// Leaving for another scene ends the cover: the cloud helper lets go of it, so nothing of
// this cover (its info page helper above all) still answers the next scene's web view.
void NuzzlepodCoverViewController::onExit() {
    NuzzlepodBaseViewController::onExit();
    // Pairs with addObservers in onEnterTransitionDidFinish, so the store helper listens only
    // while the cover is on stage.
    m_inAppHelper.removeObservers();
    if (m_cloudHelper) m_cloudHelper->detach(this);
}

// The more-apps button fades in once the more-apps page is ready.
void NuzzlepodCoverViewController::updateMoreApps() {
    if (!m_infoPageHelper.isMoreAppsReady() || !_moreApps || _moreApps->isVisible()) return;
    // The node is shown at scale 0 and made transparent before it gets its full size back, so it
    // does not flash at full opacity before the one-second fade.
    _moreApps->runAction(engine::Sequence::create(engine::ScaleTo::create(0, 0), engine::Show::create(),
                                                  engine::FadeOut::create(0), engine::ScaleTo::create(0, 1),
                                                  engine::FadeIn::create(1.0f)));
}

// The helper gets the cover and its view at once, but connecting waits three seconds.
void NuzzlepodCoverViewController::connectToCloud() {
    if (m_cloudHelper) m_cloudHelper->init(this, getView());
    scheduleOnce(&NuzzlepodCoverViewController::connectToCloudDelayed, 3.0f);
}

void NuzzlepodCoverViewController::connectToCloudDelayed(float) {
    if (m_cloudHelper) m_cloudHelper->connect();
}

// Start road

void NuzzlepodCoverViewController::startAppPressed(engine::Ref*) {
    // The flag swallows further taps while the delayed steps are pending; otherwise a double tap
    // would count the event twice and start the road again. It is cleared when the back button
    // closes the intro.
    if (m_startPressed) return;
    m_startPressed = true;
    sendTutorialEvent("CoverPageTapped");
    // Without a popup, the pet scene follows 0.1 + 0.6 = 0.7 seconds after the tap and the intro
    // 0.1 + 0.5 = 0.6 seconds after it. With a popup the first wait is 1.0 second, giving 1.6 and
    // 1.5.
    if (!m_appStartPopupReady) {
        scheduleOnce(&NuzzlepodCoverViewController::startAppPressedDelayed, 0.1f);
        return;
    }
    showSessionStartPopup();
    scheduleOnce(&NuzzlepodCoverViewController::startAppPressedDelayed, 1.0f);
    // One ready notification pays for one popup; a later press takes the short road until another
    // notification arrives.
    m_appStartPopupReady = false;
}

void NuzzlepodCoverViewController::startAppPressedDelayed(float) {
    if (isFirstPlay()) {
        scheduleOnce(&NuzzlepodCoverViewController::loadIntro, 0.5f);
        // Read by finishIntro to choose the tutorial over the pet scene; it is set here, before
        // the scheduled loadIntro runs.
        m_introFromStart = true;
        return;
    }
    scheduleOnce(&NuzzlepodCoverViewController::startApp, 0.6f);
}

void NuzzlepodCoverViewController::loadIntro(float) {
    m_introLoaded = true;
    stopBackgroundMusic();
    setViewWithoutAds(true);
    loadLayer(kIntroLayout, INTRO_LAYER_TAG);
    // Only a player who has already played the tutorial is offered the skip button, two seconds
    // into the intro.
    if (isTutorialPlayed()) scheduleOnce(&NuzzlepodCoverViewController::showSkipIntroButton, 2.0f);
}

void NuzzlepodCoverViewController::showSkipIntroButton(float) {
    // The intro may have been closed during the two-second wait, and then the button must stay as
    // it is.
    if (!m_introLoaded || !_introSkip) return;
    _introSkip->setScale(1.0f);
    _introSkip->setVisible(true);
}

void NuzzlepodCoverViewController::finishIntro() {
    unloadIntro(0);
    // Purging comes after the intro layer is removed, so that the cache can let go of what only
    // the intro was using.
    engine::Director::getInstance()->purgeCachedData();
    // Both ways go through the scheduler even with no delay, so the scene is not replaced inside
    // the animation callback or button handler that called this.
    if (m_introFromStart)
        scheduleOnce(&NuzzlepodCoverViewController::startTutorialDelayed, 0);
    else
        scheduleOnce(&NuzzlepodCoverViewController::startApp, 0);
}

// Undoes loadIntro step by step: music, ads, touch blocker, layer and flag. It leaves the cover on
// stage; going on to another scene is up to finishIntro.
void NuzzlepodCoverViewController::unloadIntro(float) {
    playBackgroundMusic();
    setViewWithoutAds(false);
    deactivateTouchBlocker();
    if (getView()) getView()->removeChildByTag(INTRO_LAYER_TAG, true);
    m_introLoaded = false;
}

void NuzzlepodCoverViewController::startTutorialDelayed(float) { startTutorialPressed(nullptr); }

void NuzzlepodCoverViewController::startTutorialPressed(engine::Ref*) {
    // Counted before the scene is replaced. The scene name is the edition plus "Tutorial", for
    // example "OndiTutorial" when the button sets no "appName".
    sendTutorialEvent("IntroMovieFinished");
    m_sceneManager.replaceScene(getAppName() + "Tutorial", m_model);
}

void NuzzlepodCoverViewController::startApp(float) { m_sceneManager.replaceScene(getAppName(), m_model); }

std::string NuzzlepodCoverViewController::getAppName() const {
    // The cast gives null both for a missing button and for one without dynamic properties, and
    // either case falls back to the default edition.
    auto* button = dynamic_cast<CCBDynamicProperties*>(_startApp);
    return button && button->hasProperty("appName") ? button->getStringProperty("appName") : "Ondi";
}

void NuzzlepodCoverViewController::animationDidComplete(const std::string& name) {
    if (name == "intro") {
        // An intro reached through the start button goes on to the next scene; one opened from the
        // intro button just closes and leaves the player on the cover.
        if (m_startPressed)
            finishIntro();
        else
            unloadIntro(0);
    } else if (name == "dialogStoreClose") {
        // The store layer is removed only once its closing animation has ended, so the animation
        // can be seen to its end.
        unloadInAppDialog();
    } else if (name == "enterAnimation") {
        notify("coverPage.enter");
    }
}

// Layers and dialogs

KZLayer* NuzzlepodCoverViewController::loadLayer(const std::string& file, int tag) {
    // On a missing file or view nothing is added and the touch blocker stays as it was, so a
    // failed load cannot leave the cover blocked.
    if (KZS::CMService::lookForFile(file).empty() || !getView()) return nullptr;
    KZLayer* layer = newLayer(file, false, false);
    if (!layer) return nullptr;
    layer->setTag(tag);
    getView()->addChild(layer);
    activateTouchBlocker();
    return layer;
}

// The blocker is lifted even when no child has the tag. Since intro and dialogs share it, removing
// one layer also lifts it for another that is still open.
void NuzzlepodCoverViewController::unloadLayer(int tag) {
    deactivateTouchBlocker();
    if (getView()) getView()->removeChildByTag(tag, true);
}

void NuzzlepodCoverViewController::unloadInAppDialog() { unloadLayer(DIALOG_LAYER_TAG); }

KZLayer* NuzzlepodCoverViewController::loadDialogLayer(const std::string& file,
                                                       const std::string& dialogName) {
    // Posted before the layer is loaded, so the event records the request to open the dialog
    // rather than its success.
    if (m_model.isDeltaDnaActive()) {
        post(gc::Notifications::LogComplexAnalyticsEvent,
             {{"eventName", "dialogOpened"}, {"dialogName", dialogName}});
    }
    KZLayer* dialog = loadLayer(file, DIALOG_LAYER_TAG);
    // The name is remembered only for a layer that really opened, as isDialogLoaded compares
    // against it.
    if (dialog) m_dialogFile = file;
    return dialog;
}

// Answered here, not by the base's false, so the store opens one layer however often it is pressed.
bool NuzzlepodCoverViewController::isDialogLoaded(const std::string& file) {
    // The name is not cleared when a dialog closes, so the tag lookup is what tells an open dialog
    // from one already removed.
    return getView() && getView()->getChildByTag(DIALOG_LAYER_TAG) && m_dialogFile == file;
}

void NuzzlepodCoverViewController::closeDialogPressed(engine::Ref* sender) {
    auto* dialog = KZLayer::getParentOfType<KZSubLayer>(dynamic_cast<engine::Node*>(sender));
    // Only a sub layer that counts as a screen resets the popup context, and the value sent is the
    // text "null", not an empty entry.
    if (dialog && dialog->isScreen()) post(gc::Notifications::SetAppPopupContext, {{"context", "null"}});
}

void NuzzlepodCoverViewController::cloudSyncPressed(engine::Ref* sender) {
    auto* button = dynamic_cast<CCBDynamicProperties*>(sender);
    // The button's "action" property decides what the cloud helper does, so the layout can offer
    // several actions through this one handler.
    if (button && m_cloudHelper) m_cloudHelper->react(button->getStringProperty("action"));
}

void NuzzlepodCoverViewController::activateTouchBlocker() {
    if (_touchBlocker) _touchBlocker->setScale(1.0f);
}

void NuzzlepodCoverViewController::deactivateTouchBlocker() {
    // At scale 0 the blocker covers no area, so touches reach the nodes below; activating it
    // restores its full size.
    if (_touchBlocker) _touchBlocker->setScale(0.0f);
}

// Interface answers of the cover

GameCharacterInterface* NuzzlepodCoverViewController::getGameCharacter(bool) { return &m_model; }

void NuzzlepodCoverViewController::increaseCurrency(int amount, const std::string& currency) {
    m_model.increaseCurrency(amount, currency);
}

int NuzzlepodCoverViewController::getScoreValue(const std::string& name) {
    return m_model.getScoreValue(name);
}

void NuzzlepodCoverViewController::setScoreValue(const std::string& name, int value) {
    m_model.setScoreValue(name, value);
}

// Goes to the pet scene at once, skipping the start road with its waits, popup and intro.
void NuzzlepodCoverViewController::goToPlayGround() { startApp(0); }

void NuzzlepodCoverViewController::moreAppsLoaded() { updateMoreApps(); }

void NuzzlepodCoverViewController::plimboGiftGivenBySpecialOffer(std::string, int) {}

// Notifications

void NuzzlepodCoverViewController::onAppStartAdReady() { m_appStartPopupReady = true; }

void NuzzlepodCoverViewController::onBackPressed(const KZS::NotificationData& data) {
    if (!data.dictionary) {
        KZS::qx_assert("nativeLayers/layers/Nuzzlepod/NuzzlepodCoverViewController", __LINE__,
                       "payload.dictionary");
        return;
    }
    const std::string operation = data.dictionary->valueForKey("backButtonOperation");
    qxLog(kLogTrace, "QX", "NuzzlepodCoverViewController::onBackPressed operation=%s", operation.c_str());
    // Other back button operations are ignored here. With no intro open, "closePopUps" is passed
    // on to the dialogs; with the intro open, it closes the intro instead.
    if (operation != "closePopUps") return;
    if (!m_introLoaded) {
        notify(gc::Notifications::CloseAllDialogs);
        return;
    }
    unloadIntro(0);
    // Lets the start button work again, since the player is back on the cover.
    m_startPressed = false;
}

// Every value travels as a string object in a fresh dictionary, so numbers must be turned into
// text by the caller.
void NuzzlepodCoverViewController::post(const std::string& name,
                                        std::initializer_list<std::pair<const char*, std::string>> values) {
    engine::Dictionary* payload = engine::Dictionary::create();
    for (const auto& value : values) payload->setObject(engine::String::create(value.second), value.first);
    notify(name, payload);
}

// Analytics

int NuzzlepodCoverViewController::requiredTutorialSteps() const {
    const std::string path = KZS::CMService::lookForFile(kTutorialFile);
    // With no readable tutorial file the total is just the fixed 2 steps that are also part of the
    // full sum below.
    if (path.empty()) return 2;
    engine::Dictionary* tutorial = engine::Dictionary::createWithContentsOfFile(path);
    if (!tutorial) return 2;
    auto* stages = dynamic_cast<engine::Array*>(tutorial->objectForKey("stages"));
    const int stageCount = stages ? static_cast<int>(stages->count()) : 0;
    const int endStage = tutorial->objectForKey("tutorialEndStageNumber")
                             ? std::atoi(tutorial->valueForKey("tutorialEndStageNumber").c_str())
                             : kDefaultTutorialEndStage;
    // For example, an end stage of 6 and a list of 4 stages give 6 + 4 + 2 = 12. A missing stage
    // list counts as 0.
    return endStage + stageCount + 2;
}

void NuzzlepodCoverViewController::sendTutorialEvent(std::string stepName) {
    // Returning players are neither reported nor counted.
    if (!isFirstPlay()) return;
    if (m_model.isDeltaDnaActive()) {
        // Numbers below ten get a leading zero so that step names sort in order: the first call
        // gives "00.CoverPageImpression", the next "01.CoverPageTapped", and the eleventh starts
        // with "10.".
        const std::string step =
            (m_tutorialStepCounter < 10 ? "0" : "") + std::to_string(m_tutorialStepCounter) + "." + stepName;
        post(gc::Notifications::LogComplexAnalyticsEvent,
             {{"eventName", "tutorial"},
              {"missionName", "none"},
              {"tutorialStepsCompleted", HelperUtils::intToStr(m_tutorialStepCounter, "0")},
              {"tutorialStepsRequired", HelperUtils::intToStr(requiredTutorialSteps(), "0")},
              {"tutorialStepName", step},
              {"tutorialID", "MainTutorial"}});
    }
    // Counts even when the analytics service is inactive, so a step keeps its number if the
    // service becomes active later.
    ++m_tutorialStepCounter;
}

void NuzzlepodCoverViewController::onZORBReady() {
    NuzzlepodBaseViewController::onZORBReady();
    logGameLoadedAnalytics();
}

void NuzzlepodCoverViewController::logGameLoadedAnalytics() const {
    if (s_gameLoadedReported) return;
    // Set before the checks below, so a first call without an active service or a start time also
    // uses up the single report of this process.
    s_gameLoadedReported = true;
    const std::string startTime = KZS::UserDataService::instance()->get("AppStartTime");
    if (!m_model.isDeltaDnaActive() || startTime.empty()) return;
    char duration[32];
    // The difference is in whole seconds: a stored start of "1000" and a current time of 1012 give
    // "12". The 32-byte buffer holds any 64-bit number with its sign.
    std::snprintf(duration, sizeof duration, "%ld",
                  static_cast<long>(KZS::SystemTime::secondsSinceEpoch()) - std::atol(startTime.c_str()));
    // The payload is built by hand because this method is const and the post helper is not.
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create("gameLoaded"), "eventName");
    payload->setObject(engine::String::create(duration), "sceneDuration");
    KZS::NotificationData data;
    data.dictionary = payload;
    KZS::NotificationCenter::sharedNotificationCenter()->post(gc::Notifications::LogComplexAnalyticsEvent,
                                                              data, this);
}

// Clears the process-wide flag, so the next onZORBReady can report again.
void NuzzlepodCoverViewController::forgetGameLoadedReport() { s_gameLoadedReported = false; }
