/*
 * Builds the main game scene around a borrowed character model and connects it to its layout and
 * to the game's notifications. Construction hands the scene and model to a set of helpers; init
 * then settles the model's state, opens the first location, makes the bindings and starts the
 * periodic work. Bindings come from three static tables, for menu handlers, observers and layout
 * outlets, and each event travels from a registered lambda through a dispatch method to a member
 * function. The names bound are kept in lists, and the list of observers also decides what is
 * taken up again when the scene returns to the stage.
 */
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"

#include <algorithm>

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Bool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/Integer.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "kzs/NotificationCenter.h"
#include "kzs/SystemTime.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/UserDataService.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZProgressBar.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/CloudHelper.h"
#include "nodes/GiftNode.h"
#include "nodes/KZNode.h"
#include "nodes/KZPressableLayerColor.h"
#include "nodes/KZPressableNode.h"
#include "nodes/KZPressableSprite.h"
#include "nodes/KZSprite.h"
#include "nodes/TypeSafeNodeContainer.h"

namespace gc = GlobalConstants;

namespace {

// Seconds between two runs of activateSpotsPeriodic.
const float kSpotsPeriod = 5.0f;
// Seconds between two runs of launchAutoHelp. The delay read from the model in init only decides
// whether the timer is started; it does not set this period.
const float kAutoHelpPeriod = 5.0f;

using Scene = NuzzlepodViewController;

}  // namespace

// Construction and start

NuzzlepodViewController::NuzzlepodViewController(GameCharacterInterface& model, int firstLocationIndex)
    : m_model(model),
      m_gamesManager(),
      m_locationsHelper(firstLocationIndex),
      m_babyWantsHelper(*this, model),
      m_plotsHelper(*this, model),
      m_rewardedAdsHelper(*this, model),
      m_gameCenterHelper(*this, model),
      m_toolOverlayHelper(*this, model),
      m_inAppHelper(*this, model),
      m_prizeHelper(*this, model),
      m_plimboGiftHelper(model),
      m_dailyTasksHelper(*this, model),
      m_specialOfferHelper(*this, model, m_gamesManager),
      m_takePhotoHelper(*this),
      m_levelUpHelper(*this, model, m_gamesManager),
      m_rateUsHelper(model),
      m_dailyMissionHelper(*this, model),
      m_animationTestHelper(*this, model),
      m_inGameNotificationView(*this),
      m_inGameNotificationController(),
      m_cloudHelper(nullptr),
      m_firstLocationIndex(firstLocationIndex) {
    // One reading serves all three times, so touch and auto-help intervals are measured from the
    // same instant instead of from an unset time.
    const boost::posix_time::ptime now = KZS::SystemTime::universalTime();
    m_touchBeganTime = now;
    m_touchEndedTime = now;
    m_lastAutoHelpTime = now;
    // A sleeping state left in the model does not carry over into a new scene.
    m_model.setSleepingMode(false);
    m_cloudHelper = CloudHelper::getInstance(&model);
}

NuzzlepodViewController::~NuzzlepodViewController() {
    // These run in the destructor body, before the members are destroyed, so the helpers and the
    // lists still exist while popups, the prepared layer and the callbacks are released.
    releasePopupStack();
    releasePreparedStateLayer();
    releaseAnimationCallbacks();
}

// The flag is ignored and the result is never null, since m_model is a reference. The scene does
// not own the model, which must therefore outlive it.
GameCharacterInterface* NuzzlepodViewController::getGameCharacter(bool) { return &m_model; }

// Becomes true when resetModel takes its first-play path, and so has its final meaning only after
// init has called that method.
bool NuzzlepodViewController::isFreshStart() const { return m_freshStart; }

const std::vector<std::string>& NuzzlepodViewController::getNonInterruptableAnimations() const {
    return m_nonInterruptableAnimations;
}

// Has two outcomes. On a later play it just clears the first-time flag and leaves the model alone.
// On a first play it resets the model, marks the fresh start and then announces levels not yet
// reported. init calls it first, so that the location, the level test and the currency labels all
// work from the model as it stands after the reset.
void NuzzlepodViewController::resetModel() {
    if (!isFirstPlay()) {
        setIsFirstTimeUser(false);
        return;
    }
    m_model.resetAll(isDebugMode());
    m_freshStart = true;
    setIsFirstTimeUser(true);
    setIsFirstPlay();
    if (isFirstPlayCloud() || isDebugMode()) resetDressupSprites();
    // Starts at 2 because level 1 is never reached by levelling up. With a current level of 4 and
    // "yes" stored under Level3SentToDDNA, notifications go out for levels 2 and 4; at level 1 the
    // loop does not run. The loop only reads the stored marks and does not write them.
    for (int level = 2; level <= m_model.getCurrentLevel(); ++level) {
        const std::string sentKey = "Level" + std::to_string(level) + "SentToDDNA";
        if (std::string(KZS::UserDataService::instance()->get(sentKey)) == "yes") continue;
        engine::Dictionary* payload = engine::Dictionary::create();
        payload->setObject(engine::Integer::create(level), "GameCharacterLevel");
        // Tells receivers of LevelUp that this one is for analytics only, as opposed to a level
        // just gained.
        payload->setObject(engine::Bool::create(true), "LogOnlyAnalytics");
        notify(gc::Notifications::LevelUp, payload);
    }
}

// The order matters: the model is reset first, the location is opened next because later steps ask
// for the current location, and the bindings are in place before the labels, helpers and timers
// start. The result is true on every path, so a missing view or property does not count as a
// failure.
bool NuzzlepodViewController::init() {
    resetModel();
    initLocations(m_firstLocationIndex);
    // A first scene at level 1 writes the playground status before the bindings read it:
    // an empty status counts as completed and would leave the tutorial's observer out.
    if (m_model.getCurrentLevel() == 1) setPlaygroundTutorialNotStarted();
    bindMenuHandlers();
    bindOutlets();
    observeNotifications();
    updateCurrencyLabel(m_model.getCurrencyAmount("Coins"), "Coins");
    updateCurrencyLabel(m_model.getCurrencyAmount("Gems"), "Gems");
    initAdditions();
    m_plotsHelper.init();
    m_dailyMissionHelper.init();
    // Decided once, for the location open at this moment. A delay of 0 or less there means that no
    // timer is started here, whatever later locations ask for.
    if (m_model.getAutoHelpPeriodicDelay(getCurrentLocation()) > 0) {
        engine::Director::getInstance()->getScheduler()->schedule(&NuzzlepodViewController::launchAutoHelp,
                                                                  this, kAutoHelpPeriod,
                                                                  engine::kRepeatForever, 0, false);
    }
    // Both the view and its property are optional. Without either, the list stays as it was
    // constructed. The property is read as one text with commas between the animation names.
    if (auto* view = dynamic_cast<CCBDynamicProperties*>(getView())) {
        if (view->hasProperty("nonInterruptableAnimations")) {
            m_nonInterruptableAnimations = view->getStringsProperty("nonInterruptableAnimations", ',');
        }
    }
    logEnergyStatusAnalytics("appStart");
    continueGiftCounting();
    addInterfaceButtonsMenuHandlers();
    return true;
}

// init ignores this result, so returning false would not stop the start.
bool NuzzlepodViewController::initAdditions() { return true; }

// The node is not used; the loading of the layer is only the signal to send the categories.
void NuzzlepodViewController::animationTestLayerLoaded(engine::Node*) {
    m_animationTestHelper.sendCategories();
}

// This handler is bound by hand because it has no entry in menuBindings. It is pushed to the same
// list as the table's handlers, so boundMenuHandlers reports it too, after them, since init calls
// this method last.
void NuzzlepodViewController::addInterfaceButtonsMenuHandlers() {
    addMenuHandler("animationTestLayerLoaded", [this](engine::Ref* sender) {
        animationTestLayerLoaded(dynamic_cast<engine::Node*>(sender));
    });
    m_boundMenuHandlers.push_back("animationTestLayerLoaded");
}

// Bindings

#define SCENE_MENU(name) \
    { #name, #name, &Scene::name }
// Fills the slot for handlers that take the notification's data and leaves the plain slot null.
// For example, SCENE_OBSERVE("garden.exit", gardenSceneExit) gives "garden.exit",
// "gardenSceneExit", the member pointer and nullptr.
#define SCENE_OBSERVE(notification, method) \
    { notification, #method, &Scene::method, nullptr }
// The mirror case, for methods without parameters: the data slot is null and the plain slot is
// filled. dispatchObserver relies on exactly one of the two being set, so a method's signature
// decides which macro its entry needs.
#define SCENE_OBSERVE_PLAIN(notification, method) \
    { notification, #method, nullptr, &Scene::method }

// The table is a function-local static, built on the first call and never changed afterwards. That
// is what lets the handlers keep references to its entries: a table built per call would leave
// them dangling. To add a button, declare the method with a node parameter and add one line; the
// menu name and the method name are then the same text.
const std::vector<NuzzlepodViewController::MenuBinding>& NuzzlepodViewController::menuBindings() {
    static const std::vector<MenuBinding> bindings = {
        SCENE_MENU(dropDownPressed),
        SCENE_MENU(mutePressed),
        SCENE_MENU(levelUpPressed),
        SCENE_MENU(levelDownPressed),
        SCENE_MENU(homePressed),
        SCENE_MENU(giftPressed),
        SCENE_MENU(startMiniGamePressed),
        SCENE_MENU(awardItemPressed),
        SCENE_MENU(awardRewardPressed),
        SCENE_MENU(showRewardedAdPressed),
        SCENE_MENU(playOnPressed),
        SCENE_MENU(gameCenterPressed),
        SCENE_MENU(needBarPressed),
        SCENE_MENU(moveToLocationPressed),
        SCENE_MENU(moveToPlaygroundPressed),
        SCENE_MENU(babyWantsPressed),
        SCENE_MENU(tutorialPressed),
        SCENE_MENU(characterBodyPressed),
        SCENE_MENU(generateGemsPressed),
        SCENE_MENU(helpPressed),
        SCENE_MENU(profilePressed),
        SCENE_MENU(dailyMissionsLayerLoaded),
        SCENE_MENU(announcementsLayerLoaded),
        SCENE_MENU(dailyMissionsLayerUnloaded),
        SCENE_MENU(specialOfferDialogLayerUnloaded),
        SCENE_MENU(showAnnouncementsPressed),
        SCENE_MENU(rateUsShowSendMailPressed),
        SCENE_MENU(rateUs5StarsPressed),
        SCENE_MENU(rateUsSendMailPressed),
        SCENE_MENU(dontShowRateUsAgainPressed),
        SCENE_MENU(showRateUsAgainPressed),
        SCENE_MENU(dailyTasksButtonPressed),
        SCENE_MENU(missionStackButtonPressed),
        SCENE_MENU(collectDailyTasksRewardPressed),
        SCENE_MENU(SkipSleepPressed),
        SCENE_MENU(adDebugLayerLoaded),
        SCENE_MENU(RVDebugMenuLayerLoaded),
        SCENE_MENU(freeCoinsPressed),
        SCENE_MENU(cloudSyncPressed),
        SCENE_MENU(showOptionsPressed),
        SCENE_MENU(currencyHeaderPressed),
        SCENE_MENU(gemsHeaderPressed),
        SCENE_MENU(headerLayerLoaded),
        SCENE_MENU(headerLayerUnloaded),
        SCENE_MENU(dailyBonusLayerUnloaded),
        SCENE_MENU(miniGamesFinishDialogLayerUnloaded),
        SCENE_MENU(retryLastMiniGamePressed),
        SCENE_MENU(headerForMiniGameLayerUnloaded),
        SCENE_MENU(awardsLayerUnloaded),
        SCENE_MENU(profileLayerUnloaded),
        SCENE_MENU(homeLayerUnloaded),
        SCENE_MENU(plotPressed),
        SCENE_MENU(plotSkipped),
        SCENE_MENU(coinCollectorPressed),
        SCENE_MENU(skipMissionPressed),
        SCENE_MENU(rewardMissionPressed),
        SCENE_MENU(gotoScenePressed),
        SCENE_MENU(toggleAnimationHolder),
        SCENE_MENU(promotionLayerUnloaded),
        SCENE_MENU(ReduceSleepPressed),
        SCENE_MENU(specialOfferPressed),
        SCENE_MENU(closeSpecialOfferDialogPressed),
    };
    return bindings;
}

// Several names may lead to one method: the seven lamp, mobile, lights and alarm notifications all
// reach handleSleepingMode, and twelve slider names reach onToolSliderNotification. The name
// itself is not passed on, so such a method receives just the data. The cleanupAllEditBoxesInView
// entry is written out by hand because its member pointer is taken from the base class
// KZViewController, while the macros always name the scene. As with the menu table, the entries
// must stay in place, since registered lambdas refer to them.
const std::vector<NuzzlepodViewController::ObserverBinding>& NuzzlepodViewController::observerBindings() {
    static const std::vector<ObserverBinding> bindings = {
        SCENE_OBSERVE(gc::Notifications::CurrencyChanged, onCurrencyChanged),
        SCENE_OBSERVE(gc::Notifications::NotifLampOn, handleSleepingMode),
        SCENE_OBSERVE(gc::Notifications::NotifLampOff, handleSleepingMode),
        SCENE_OBSERVE(gc::Notifications::NotifMobileOn, handleSleepingMode),
        SCENE_OBSERVE(gc::Notifications::NotifMobileOff, handleSleepingMode),
        SCENE_OBSERVE(gc::Notifications::LightsOn, handleSleepingMode),
        SCENE_OBSERVE(gc::Notifications::LightsOff, handleSleepingMode),
        SCENE_OBSERVE(gc::Notifications::AlarmClockPressed, handleSleepingMode),
        SCENE_OBSERVE("handleGiftPrize", handleGiftPrize),
        SCENE_OBSERVE(gc::Notifications::LoadMiniGameDialog, loadMiniGameDialog),
        SCENE_OBSERVE(gc::Notifications::OnMiniGameOver, onMiniGameOver),
        SCENE_OBSERVE(gc::Notifications::PopupLoaded, popupLoaded),
        SCENE_OBSERVE_PLAIN(gc::Notifications::PopupUnloaded, popupUnloaded),
        SCENE_OBSERVE(gc::Notifications::MiniGameStart, onMiniGameStart),
        SCENE_OBSERVE(gc::Notifications::CloseMiniGameOverDialogPressed, onClosingGameOverPopup),
        SCENE_OBSERVE(gc::Notifications::HomeMiniGameOverDialogPressed, onClosingGameOverPopup),
        SCENE_OBSERVE(gc::Notifications::HomeMiniGamePausePressed, onClosingGameOverPopup),
        SCENE_OBSERVE(gc::Notifications::ResumeLastMiniGamePressed, onResumeLastMiniGame),
        SCENE_OBSERVE("closeResumeLastMiniGame.pressed", onResumeLastMiniGame),
        SCENE_OBSERVE_PLAIN(gc::Notifications::PlaygroundTutorialCompleted, onPlaygroundTutorialCompleted),
        SCENE_OBSERVE_PLAIN("extendedTutorialCompleted", onExtendedTutorialCompleted),
        SCENE_OBSERVE_PLAIN("playgroundToolsLoaded", onPlaygroundToolsLoaded),
        SCENE_OBSERVE(gc::Notifications::InfluenceSpriteTouchBegan, onHideInfluenceTooltip),
        SCENE_OBSERVE(gc::Notifications::HomeButtonSqueezeEnd, onClosingGameOverPopup_Step2),
        SCENE_OBSERVE(gc::Notifications::ApplyInfluence, onApplyInfluence),
        SCENE_OBSERVE_PLAIN(gc::Notifications::LocationChangeEnded, onLocationChangeEnded),
        SCENE_OBSERVE("MilestoneAchieved", onMilestoneAchieved),
        SCENE_OBSERVE(gc::Notifications::AwardAchieved, onAwardAchieved),
        SCENE_OBSERVE(gc::Notifications::LocalNotification, onLocalNotification),
        SCENE_OBSERVE(gc::Notifications::CreateInfluence, onCreateInfluence),
        SCENE_OBSERVE(gc::Notifications::AutoInfluence, onAutoInfluence),
        SCENE_OBSERVE(gc::Notifications::RequestUpdateOverlay, onUpdateOverlayRequest),
        SCENE_OBSERVE_PLAIN(gc::Notifications::UpdateAllOverlays, updateOverlays),
        SCENE_OBSERVE_PLAIN("characterBody.rubbed", onCharacterBodyRubbed),
        SCENE_OBSERVE_PLAIN("dogBody.rubbed", onCharacterBodyRubbed),
        SCENE_OBSERVE_PLAIN("dogBody.pressed", onCharacterBodyRubbed),
        SCENE_OBSERVE(gc::Notifications::CharacterNameEditingDidEnd, onCharacterNameEditingDidEnd),
        SCENE_OBSERVE("pauseBackgroundMusic", onPauseBackgroundMusic),
        SCENE_OBSERVE("resumeBackgroundMusic", onResumeBackgroundMusic),
        SCENE_OBSERVE_PLAIN(gc::Notifications::ActivateTouchBlocker, onActivateTouchBlocker),
        SCENE_OBSERVE_PLAIN(gc::Notifications::DeactivateTouchBlocker, onDeactivateTouchBlocker),
        SCENE_OBSERVE_PLAIN(gc::Notifications::ApplicationWillEnterForeground, onEnterForeground),
        SCENE_OBSERVE(gc::Notifications::BackButtonReaction, onBackPressed),
        SCENE_OBSERVE("generateCoins", onGenerateCoins),
        SCENE_OBSERVE(gc::Notifications::PlaygroundTutorialShowToolsPressed,
                      playgroundTutorialShowToolsPressed),
        SCENE_OBSERVE(gc::Notifications::PlaygroundTutorialFinalPressed, playgroundTutorialFinalPressed),
        SCENE_OBSERVE(gc::Notifications::ActivateSpot, onActivateSpot),
        SCENE_OBSERVE(gc::Notifications::ShowAllSpots, onShowAllSpots),
        SCENE_OBSERVE_PLAIN(gc::Notifications::HandBackButtonPressed, fakeAndroidBackButton),
        SCENE_OBSERVE(gc::Notifications::MiniGameCreated, onMiniGameCreated),
        SCENE_OBSERVE(gc::Notifications::BeforeProfileDialogClose, onCloseProfileDialogPressed),
        SCENE_OBSERVE(gc::Notifications::BecomeVisible, onDressUpItemBecomeVisible),
        SCENE_OBSERVE(gc::Notifications::DressupTint, onDressUpTint),
        SCENE_OBSERVE(gc::TesterControls::ShowRateUs, onShowRateUs),
        SCENE_OBSERVE_PLAIN("needBarFull.Hygiene", onHygieneFull),
        SCENE_OBSERVE(gc::Notifications::LevelUpDialog, onLevelUpDialogLaunched),
        {gc::Notifications::ProfileDialogCloseStart, "cleanupAllEditBoxesInView", nullptr,
         &KZViewController::cleanupAllEditBoxesInView},
        SCENE_OBSERVE("MarketButton2.pressed", onEnterMarket),
        SCENE_OBSERVE("kitchenToolSliderEmptyPlaceHolderPressed", onEnterMarket),
        SCENE_OBSERVE("kitchenToolSlider.Empty2", onToolSliderNotification),
        SCENE_OBSERVE("kitchenToolSlider.Empty3", onToolSliderNotification),
        SCENE_OBSERVE("kitchenToolSlider.Empty4", onToolSliderNotification),
        SCENE_OBSERVE("kitchenToolSlider.Full2", onToolSliderNotification),
        SCENE_OBSERVE("kitchenToolSlider.Full3", onToolSliderNotification),
        SCENE_OBSERVE("kitchenToolSlider.Full4", onToolSliderNotification),
        SCENE_OBSERVE("gardenToolSlider.Empty2", onToolSliderNotification),
        SCENE_OBSERVE("gardenToolSlider.Empty3", onToolSliderNotification),
        SCENE_OBSERVE("gardenToolSlider.Empty4", onToolSliderNotification),
        SCENE_OBSERVE("gardenToolSlider.Full2", onToolSliderNotification),
        SCENE_OBSERVE("gardenToolSlider.Full3", onToolSliderNotification),
        SCENE_OBSERVE("gardenToolSlider.Full4", onToolSliderNotification),
        SCENE_OBSERVE(gc::Notifications::CoinsInfluenceArived, onCoinsInfluenceArived),
        SCENE_OBSERVE("garden.exit", gardenSceneExit),
        SCENE_OBSERVE("manualCoinCollect", manualCollector),
        SCENE_OBSERVE("missionStackShow", missionStackShow),
        SCENE_OBSERVE("dailyTasksDialogShow", dailyTasksDialogShow),
        SCENE_OBSERVE("reduceSleepTime", onReduceSleepTime),
        SCENE_OBSERVE("minigameInlineStart", onMinigameInlineStart),
        SCENE_OBSERVE("minigameInlineStop", onMinigameInlineStop),
        SCENE_OBSERVE("minigameInlinePause", onMinigameInlinePause),
        SCENE_OBSERVE("minigameInlineResume", onMinigameInlineResume),
        SCENE_OBSERVE("MoodRVRefused", onMoodRVRefused),
        SCENE_OBSERVE("updateBedroomProgressTimer", onUpdateBedroomProgressTimer),
        SCENE_OBSERVE(gc::Notifications::DebugRVResume, debugRVResume),
        SCENE_OBSERVE(gc::Notifications::DebugRVPause, debugRVPause),
        SCENE_OBSERVE("closeAdDebugDialog.end", debugRVResume),
        SCENE_OBSERVE("closeCloudDialogManual", onCloudDialogClosed),
        SCENE_OBSERVE("restroomFromBabyWant", onRestroomFromBabyWant),
        SCENE_OBSERVE("restroomPhase.1.started", onRestroomPhase1Started),
        SCENE_OBSERVE("restroomPhase.1.completed", onRestroomPhase1Completed),
        SCENE_OBSERVE("restroomPhase.2.started", onRestroomPhase2Started),
        SCENE_OBSERVE("restroomPhase.2.completed", onRestroomPhase2Completed),
        SCENE_OBSERVE("restroomPhase.all.completed", onRestroomFinished),
        SCENE_OBSERVE("sink.exit", onRestroomFinishedManual),
        SCENE_OBSERVE("restroomHelpManual", onRestroomHelpManual),
        SCENE_OBSERVE("sitOnToilet", cancelRestroomToiletHelpAnimation),
        SCENE_OBSERVE("endToiletPaperTooltip", cancelRestroomHelpAnimation),
        SCENE_OBSERVE("endSoapTooltip", cancelSinkSmallHelpAnimation),
        SCENE_OBSERVE_PLAIN(gc::Notifications::RewardedAdShowExplicit, onRewardedAdTouchBlocker),
        SCENE_OBSERVE("invokeRandomNotification", onInvokeRandom),
        SCENE_OBSERVE("rateUsClose", onRatePressedClose),
        SCENE_OBSERVE("rateUsLater", onRatePressedLater),
        SCENE_OBSERVE_PLAIN("UnloadBabyWants", unloadWantsLayer),
        SCENE_OBSERVE_PLAIN("babyWantsAnimationEnable", enableBabyWants),
        SCENE_OBSERVE_PLAIN("babyWantsAnimationDisable", disableBabyWants),
        SCENE_OBSERVE("buySpecialOfferDialogPressed", buySpecialOfferDialogPressed),
        SCENE_OBSERVE(gc::Notifications::MoveToLocationNotification, moveToLocationNotification),
        SCENE_OBSERVE("danceMoveDone", launchBabyWantsOnNeedFull),
    };
    return bindings;
}

// Makes one entry from a member's name: the name as text, a lambda that registers the member's
// address as an outlet, and a lambda that reads its present value. SCENE_OUTLET(_pet) gives
// "_pet", a call of addOutlet with &scene._pet, and a getter returning scene._pet as an
// engine::Node. The text comes from the member itself, so renaming a member also changes the
// outlet name the layout has to use.
#define SCENE_OUTLET(member)                                                                                \
    {                                                                                                       \
#member,                                                                                            \
            [](Scene &                                                                                      \
               scene) { scene.addOutlet(#member, &scene.member); }, [](const Scene& scene)                  \
                                                                         -> engine::                        \
                                                                             Node* { return scene.member; } \
    }

// No entry holds a node or a scene; both lambdas receive the scene as an argument, so one static
// table serves every instance.
const std::vector<NuzzlepodViewController::OutletBinding>& NuzzlepodViewController::outletBindings() {
    static const std::vector<OutletBinding> bindings = {
        SCENE_OUTLET(_background),
        SCENE_OUTLET(_foreground),
        SCENE_OUTLET(_header),
        SCENE_OUTLET(_dialogs),
        SCENE_OUTLET(_character),
        SCENE_OUTLET(_pet),
        SCENE_OUTLET(_sidePanel),
        SCENE_OUTLET(_miniGame),
        SCENE_OUTLET(_sleepMiniGame),
        SCENE_OUTLET(_headerForMiniGame),
        SCENE_OUTLET(_loadingScreen),
        SCENE_OUTLET(_touchBlocker),
        SCENE_OUTLET(_highScoreLabel),
        SCENE_OUTLET(_coinsLabel),
        SCENE_OUTLET(_tools),
        SCENE_OUTLET(_muteButton),
        SCENE_OUTLET(_muteButtonGP),
        SCENE_OUTLET(_currencyLabel),
        SCENE_OUTLET(_gemsLabel),
        SCENE_OUTLET(_currencyInfluence),
        SCENE_OUTLET(_gemsInfluence),
        SCENE_OUTLET(_currencyParent),
        SCENE_OUTLET(_levelLabel),
        SCENE_OUTLET(_levelProgress),
        SCENE_OUTLET(_playOnProgress),
        SCENE_OUTLET(_xpInfluence),
        SCENE_OUTLET(_giftNode),
        SCENE_OUTLET(_giftHand),
        SCENE_OUTLET(_babyWants),
        SCENE_OUTLET(_rewardedAdsButton),
        SCENE_OUTLET(_camera),
        SCENE_OUTLET(_roomBlocker),
        SCENE_OUTLET(_skipSleepTimer),
        SCENE_OUTLET(_gotoMarket1),
        SCENE_OUTLET(_gotoMarket2),
        SCENE_OUTLET(_gotoMarket3),
        SCENE_OUTLET(_gotoMarketBag),
        SCENE_OUTLET(_influenceDepartureNode),
        SCENE_OUTLET(_influenceLendingNode),
        SCENE_OUTLET(_helpInfluence),
        SCENE_OUTLET(_debugManager),
        SCENE_OUTLET(_boostDialog),
        SCENE_OUTLET(_plotProgress),
        SCENE_OUTLET(_animationHolderToggle),
    };
    return bindings;
}

#undef SCENE_MENU
#undef SCENE_OBSERVE
#undef SCENE_OBSERVE_PLAIN
#undef SCENE_OUTLET

void NuzzlepodViewController::bindMenuHandlers() {
    for (const MenuBinding& binding : menuBindings()) {
        // The binding is captured by reference, which is sound because it lives in the static
        // table and not in the loop. A sender that is null or not a node arrives as a null node,
        // so each handler has to cope with null.
        addMenuHandler(binding.name, [this, &binding](engine::Ref* sender) {
            dispatchMenuHandler(binding, dynamic_cast<engine::Node*>(sender));
        });
        m_boundMenuHandlers.push_back(binding.name);
    }
}

void NuzzlepodViewController::bindOutlets() {
    for (const OutletBinding& binding : outletBindings()) {
        // Hands over the address of the member, not its value, so the pointer can be filled in
        // after this call.
        binding.bind(*this);
        m_boundOutlets.push_back(binding.name);
    }
}

// Registers the whole table, with one exception: the observer of InfluenceSpriteTouchBegan is left
// out when the playground tutorial is already completed. The list of names is emptied first, so it
// describes this round of registration alone.
void NuzzlepodViewController::observeNotifications() {
    m_observedNotifications.clear();
    // Read once before the loop. init must have written the tutorial status by now, as the
    // decision is not taken again later.
    const bool tutorialPending = !isPlaygroundTutorialCompleted();
    for (const ObserverBinding& binding : observerBindings()) {
        // Wrapping one side in std::string makes this a comparison of text; two plain character
        // pointers would compare addresses.
        if (binding.name == std::string(gc::Notifications::InfluenceSpriteTouchBegan) && !tutorialPending)
            continue;
        observe(binding);
        // The spots timer starts along with its observer, once per call of this method.
        // addStageObservers takes up the observer again without scheduling a second timer.
        if (binding.name == std::string(gc::Notifications::ActivateSpot)) {
            engine::Director::getInstance()->getScheduler()->schedule(
                &NuzzlepodViewController::activateSpotsPeriodic, this, kSpotsPeriod, false);
        }
    }
    // Set last: until then addStageObservers does no more than the base class, so entering the
    // stage before init has finished cannot register the table twice.
    m_observing = true;
}

// The single place where an observer is registered and its name recorded, which keeps
// m_observedNotifications in step with the notification center. The observer is registered under
// this scene, and the notification's name is dropped in the lambda because the binding already
// tells which method to call.
void NuzzlepodViewController::observe(const ObserverBinding& binding) {
    KZS::NotificationCenter::sharedNotificationCenter()->addObserver(
        binding.name, this, [this, &binding](const std::string&, const KZS::NotificationData& data) {
            dispatchObserver(binding, data);
        });
    m_observedNotifications.push_back(binding.name);
}

// Observers dropped by an exit come back when the scene enters the stage again, as they
// were at the start (the tutorial's observer only when it was taken up then).
void NuzzlepodViewController::addStageObservers() {
    NuzzlepodBaseViewController::addStageObservers();
    if (!m_observing) return;
    // The copy is needed because observe() fills the member list again. Without clearing, each
    // return to the stage would lengthen the list; without the copy, the search below would find
    // nothing and the tutorial's observer would be lost.
    const std::vector<std::string> names = m_observedNotifications;
    m_observedNotifications.clear();
    for (const ObserverBinding& binding : observerBindings()) {
        // Only this one notification is looked up in the old list; the others are registered again
        // unconditionally. If the tutorial was pending at the start, its name is in the list and
        // the observer returns even when the tutorial has been completed since.
        if (binding.name == std::string(gc::Notifications::InfluenceSpriteTouchBegan) &&
            std::find(names.begin(), names.end(), binding.name) == names.end()) {
            continue;
        }
        observe(binding);
    }
}

// The call goes through a member pointer, so if the method is virtual a subclass's override is the
// one that runs.
void NuzzlepodViewController::dispatchMenuHandler(const MenuBinding& binding, engine::Node* node) {
    (this->*binding.member)(node);
}

void NuzzlepodViewController::dispatchObserver(const ObserverBinding& binding,
                                               const KZS::NotificationData& data) {
    // The data slot is tested first and the plain one is called without a test, so an entry with
    // both slots null would be a call through a null pointer. For example, "dogBody.pressed" has
    // no data slot and ends in onCharacterBodyRubbed(), and its data is discarded.
    if (binding.withData)
        (this->*binding.withData)(data);
    else
        (this->*binding.plain)();
}

// The names stand in the order of binding, and the reference shows the live list rather than a
// snapshot.
const std::vector<std::string>& NuzzlepodViewController::boundMenuHandlers() const {
    return m_boundMenuHandlers;
}
const std::vector<std::string>& NuzzlepodViewController::boundOutlets() const { return m_boundOutlets; }
// Rebuilt whenever the scene takes up its stage observers, so a caller that needs the names across
// a stage entry should copy them.
const std::vector<std::string>& NuzzlepodViewController::observedNotifications() const {
    return m_observedNotifications;
}

// Walks the table and compares names exactly, including the leading underscore: "_pet" is found,
// "pet" is not. The node is read from the member at the time of the call.
engine::Node* NuzzlepodViewController::getOutlet(const std::string& name) const {
    for (const OutletBinding& binding : outletBindings()) {
        if (name == binding.name) return binding.get(*this);
    }
    // An unknown name gives null, and so does a known outlet whose member is null; the caller
    // cannot tell the two apart.
    return nullptr;
}
