/*
 * Sets up the Ondi scene: ties layout names and notifications to methods, loads the layout,
 * restores stored state and starts or resumes the tutorials. The bindings live in static tables,
 * which bindOndiTables registers before initAdditions loads the layout; dispatchOndi then calls
 * the bound method with or without the payload. initLocations fixes the room order that the first
 * location index counts in, and onEnterTransitionDidFinish chooses the tutorial state from stored
 * progress. Observers hold a plain pointer to the scene, so the destructor removes them and the
 * timers before it lets go of its nodes.
 */
#include "nativeLayers/layers/Nuzzlepod/editions/NuzzlepodOndiViewController.h"

#include <cstdlib>

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Sprite.h"
#include "kzs/NotificationCenter.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/UserDataService.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSpriteBaseLoader.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/kzView/NodeRefContainer.h"
#include "nodes/KZNode.h"
#include "nodes/KZSprite.h"

namespace gc = GlobalConstants;

// The index counts in the room list of initLocations, where 0 is the kitchen and 7 the playground.
// The new scene and the result of init go together into the autorelease helper, whose return value
// is the one callers use.
NuzzlepodOndiViewController* NuzzlepodOndiViewController::create(GameCharacterInterface& model,
                                                                 int firstLocationIndex) {
    auto* scene = new NuzzlepodOndiViewController(model, firstLocationIndex);
    return engine::autoreleasedIfInitialised(scene, scene->init());
}

NuzzlepodOndiViewController::NuzzlepodOndiViewController(GameCharacterInterface& model,
                                                         int firstLocationIndex)
    : NuzzlepodViewController(model, firstLocationIndex), m_infoPageHelper(*this, m_inAppHelper) {}

NuzzlepodOndiViewController::~NuzzlepodOndiViewController() {
    stopBackgroundMusic();
    // The observer callbacks captured this as a plain pointer, so they have to be gone before the
    // scene is; a notification posted later would otherwise call into a destroyed object.
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
    // The same holds for delayed calls with the scene as target. With both cut off, the clean-up
    // below cannot be interrupted by a late callback that uses the nodes being released.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    clearToolPlaceholders();
    unschedulePetCounters();
    releaseInventoryNode();
    setMapZoomTarget(nullptr);
    setHomeDialogNode(nullptr);
    setDressupPreviewNode(nullptr);
}

// Bindings

#define ONDI_MENU(name, member) \
    { name, &NuzzlepodOndiViewController::member }
// The row's second field takes a handler that wants the payload and the third stays null;
// ONDI_OBSERVE_PLAIN does the reverse. A handler has to be listed with the macro that fits its
// signature, or the row does not compile.
#define ONDI_OBSERVE(name, member) \
    { name, &NuzzlepodOndiViewController::member, nullptr }
// For handlers without parameters: the payload is dropped in dispatchOndi.
#define ONDI_OBSERVE_PLAIN(name, member) \
    { name, nullptr, &NuzzlepodOndiViewController::member }

// Maps the names used by buttons and layer events in the layout to methods that take the sending
// node. Several names may share a method: the bath, sink, hair salon and spa help buttons all lead
// to salonHelpPressed, and rooms without help of their own lead to noHelpPressed.
const std::vector<NuzzlepodOndiViewController::OndiMenuBinding>&
NuzzlepodOndiViewController::ondiMenuBindings() {
    // Built once and never changed afterwards. The handlers made in bindOndiTables keep references
    // to these rows, so the table must stay static and must not grow or be reordered at run time.
    static const std::vector<OndiMenuBinding> bindings = {
        ONDI_MENU(gc::Notifications::NextToolsPressed, nextToolsPressed),
        ONDI_MENU("prevScenePressed", prevScenePressed),
        ONDI_MENU("nextScenePressed", nextScenePressed),
        ONDI_MENU(gc::Notifications::CategoryPressed, categoryButtonPressed),
        ONDI_MENU(gc::Notifications::CloseDialogPressed, CloseDialogPressed),
        ONDI_MENU("diaperPressed", diaperPressed),
        ONDI_MENU("takePhotoPressed", takePhotoPressed),
        ONDI_MENU(gc::Notifications::DebugPlayerPressed, debugPlayerPressed),
        ONDI_MENU(gc::Notifications::InAppButtonPressed, InAppButtonPressed),
        ONDI_MENU("kitchenHelpPressed", kitchenHelpPressed),
        ONDI_MENU("dressupHelpPressed", dressupHelpPressed),
        ONDI_MENU("playgroundHelpPressed", playgroundHelpPressed),
        ONDI_MENU("bathroomHelpPressed", bathroomHelpPressed),
        ONDI_MENU("bathHelpPressed", salonHelpPressed),
        ONDI_MENU("sinkHelpPressed", salonHelpPressed),
        ONDI_MENU("restroomHelpPressed", noHelpPressed),
        ONDI_MENU("clinicHelpPressed", clinicHelpPressed),
        ONDI_MENU("hairSalonHelpPressed", salonHelpPressed),
        ONDI_MENU("spaHelpPressed", salonHelpPressed),
        ONDI_MENU("gardenHelpPressed", gardenHelpPressed),
        ONDI_MENU("bedroomHelpPressed", bedroomHelpPressed),
        ONDI_MENU("diaperHelpPressed", diaperHelpPressed),
        ONDI_MENU("sinkSmallHelpPressed", noHelpPressed),
        ONDI_MENU("danceroomHelpPressed", noHelpPressed),
        ONDI_MENU("buyMarketItemPressed", buyMarketItemPressed),
        ONDI_MENU("showMilestonesPressed", showMilestonesPressed),
        ONDI_MENU("genericSidePanelTabPressed", genericSidePanelTabPressed),
        ONDI_MENU("useSpritesheetsPressed", useSpritesheetsPressed),
        ONDI_MENU("coinThrower", coinThrower),
        ONDI_MENU("salonToolBlocker", salonToolBlocker),
        ONDI_MENU(gc::Notifications::DressupItemPressed, dressupItemPressed),
        ONDI_MENU("homeLayerLoaded", homeLayerLoaded),
        ONDI_MENU("extraEnergyLayerLoaded", extraEnergyLayerLoaded),
        ONDI_MENU("characterLayerLoaded", doNothingPressed),
        ONDI_MENU("characterLayerUnloaded", doNothingPressed),
        ONDI_MENU("alternateCharacterLayerUnloaded", alternateCharacterLayerUnloaded),
        ONDI_MENU("alternateCharacterLayerLoaded", alternateCharacterLayerLoaded),
        ONDI_MENU("genericSidePanelLayerLoaded", genericSidePanelLayerLoaded),
        ONDI_MENU("levelUpLayerUnloaded", levelUpLayerUnloaded),
        ONDI_MENU("InAppStoreLayerUnloaded", InAppStoreLayerUnloaded),
        ONDI_MENU("giftDialogLayerUnloaded", giftDialogLayerUnloaded),
        ONDI_MENU("savedPhotoDialogLayerUnloaded", savedPhotoDialogLayerUnloaded),
        ONDI_MENU("plimboGiftPressed", plimboGiftPressed),
        ONDI_MENU("celebrateHelpPressed", doNothingPressed),
        ONDI_MENU("petCareHelpPressed", doNothingPressed),
        ONDI_MENU("CloseHomeDialogPressed", CloseHomeDialogPressed),
    };
    return bindings;
}

// Maps notification names to methods, with or without the payload. One method may serve several
// names: handleToolTouch gets both the start and the end of a touch and has to tell them apart by
// the payload, while onCapeOn serves the barber cape and the spa towel alike.
const std::vector<NuzzlepodOndiViewController::OndiObserverBinding>&
NuzzlepodOndiViewController::ondiObserverBindings() {
    // Static for the same reason as the menu table: each registered observer refers to its row for
    // as long as it is registered.
    static const std::vector<OndiObserverBinding> bindings = {
        ONDI_OBSERVE(gc::Notifications::ToolPressed, toolPressed),
        ONDI_OBSERVE("dressupPreviewTouched", dressupPreviewPressed),
        ONDI_OBSERVE_PLAIN(gc::Notifications::DressCharacter, hideDressupPreviewButton),
        ONDI_OBSERVE(gc::Notifications::ToolTouchBegan, handleToolTouch),
        ONDI_OBSERVE(gc::Notifications::ToolTouchEnded, handleToolTouch),
        ONDI_OBSERVE(gc::Notifications::ToolBackInPlace, onToolBackInPlace),
        ONDI_OBSERVE(gc::Notifications::ConsumeTool, onToolConsumed),
        ONDI_OBSERVE(gc::Notifications::ToolVisit, onToolVisited),
        ONDI_OBSERVE_PLAIN(gc::Notifications::ToolReject, onToolRejected),
        ONDI_OBSERVE(gc::Notifications::CloseSidePanel, onCloseSidePanel),
        ONDI_OBSERVE_PLAIN("showHomeDialog", showHomeDialog),
        ONDI_OBSERVE("DiaperPhase1.enter", onChangeDiaper),
        ONDI_OBSERVE("DiaperCleaned", onChangeDiaper),
        ONDI_OBSERVE_PLAIN("barberCapeOn", onCapeOn),
        ONDI_OBSERVE_PLAIN("spaTowelOn", onCapeOn),
        ONDI_OBSERVE_PLAIN("startTransitionToRoom", moveToLocationWithZoom),
        ONDI_OBSERVE_PLAIN("barberCapeEntered", onCapeEntered),
        ONDI_OBSERVE_PLAIN("spaTowelEntered", onCapeEntered),
        ONDI_OBSERVE_PLAIN("refreshToolSlider", refreshToolSlider),
        ONDI_OBSERVE("inAppPurchaseCompleted", onInAppPurchaseCompleted),
        ONDI_OBSERVE("inAppPurchaseFailed", onInAppPurchaseFailed),
        ONDI_OBSERVE_PLAIN("validateXpSound", validateXpSound),
        ONDI_OBSERVE("bathroom.enter", onBathroomEnter),
        ONDI_OBSERVE("celebrate.enter", onCelebrateEnter),
        ONDI_OBSERVE("celebrate.exit", onCelebrateExit),
        ONDI_OBSERVE_PLAIN(gc::Notifications::MoveToCelebrate, moveToCelebrateLocation),
        ONDI_OBSERVE_PLAIN("moveMeToRestroom", moveToRestroomLocation),
        ONDI_OBSERVE_PLAIN("moveMeToSink", moveToSinkLocation),
        ONDI_OBSERVE_PLAIN("restroom.exited", onRestroomExit),
        ONDI_OBSERVE_PLAIN("sinkSmall.exited", onSinkSmallExit),
        ONDI_OBSERVE_PLAIN("washingHandsSinkEnd1.end", onSinkSmallHandWashCompleted),
        ONDI_OBSERVE_PLAIN("playgroundHandAnimation", createPlaygroundSequence),
        ONDI_OBSERVE(gc::Notifications::PlimboConsumableOpen, onPlimboConsumableOpen),
        ONDI_OBSERVE_PLAIN(gc::Notifications::ShowPlimboGiftReward, onShowPlimboGiftReward),
        ONDI_OBSERVE(gc::Notifications::PlimboCurrencyOpen, onPlimboCurrencyOpen),
        ONDI_OBSERVE(gc::Notifications::PlimboExperienceOpen, onPlimboExperienceOpen),
        ONDI_OBSERVE_PLAIN(gc::Notifications::PlimboGiftFinish, onPlimboGiftFinish),
        ONDI_OBSERVE_PLAIN(gc::Notifications::PlimboGiftUpdateLabel, plimboGiftUpdateLabel),
        ONDI_OBSERVE_PLAIN(gc::Notifications::LastConsumableCollected, onPlateLeave),
        ONDI_OBSERVE_PLAIN(gc::Notifications::PlimboGiftOpen, onPlimboGiftOpen),
        ONDI_OBSERVE("RvPlimboGiftFinished", onPlimboGiftPressed),
        ONDI_OBSERVE("DoubleGiftNodePressed", onDoublePlimboGiftPressed),
        ONDI_OBSERVE("TaskGiftNodePressed", onTaskPlimboGiftPressed),
        ONDI_OBSERVE("TaskDoubleGiftNodePressed", onTaskDoublePlimboGiftPressed),
        ONDI_OBSERVE("GiftNodePressed", onPlimboGiftPressed),
        ONDI_OBSERVE_PLAIN("needBarFull.Energy", onEnergyFull),
        ONDI_OBSERVE_PLAIN("Sponge.allvisited", onSpongeFull),
        ONDI_OBSERVE_PLAIN(gc::Notifications::MiniGameExit, onMiniGameExit),
        ONDI_OBSERVE_PLAIN("playgroundTutorialAutoplay.end", onPlaygroundTutorialLoaded),
        ONDI_OBSERVE_PLAIN("playground.exit", playgroundLayerExit),
        ONDI_OBSERVE_PLAIN("pgTutorialShadeOff", playgroundTutorialShadeOff),
        ONDI_OBSERVE_PLAIN(gc::Notifications::HomeExit, homeExit),
        ONDI_OBSERVE_PLAIN("visualChange.start", visualChangeEnded),
        ONDI_OBSERVE_PLAIN(gc::Notifications::PlayGroundOverlaysLoaded, playgroundOverlaysLoaded),
        ONDI_OBSERVE(gc::Notifications::ConsumableArived, onConsumableArrived),
        ONDI_OBSERVE_PLAIN("bathHelp.end", onBathHelpAnimationCompleted),
        ONDI_OBSERVE_PLAIN("bathHelpTooYoung.end", onBathHelpAnimationCompleted),
        ONDI_OBSERVE_PLAIN(gc::Notifications::PlaygroundTutorialCompleted, onOndiPlaygroundTutorialCompleted),
        ONDI_OBSERVE_PLAIN(gc::Notifications::BuildMarketItemsUpdateOnly, buildMarketItemsUpdateOnly),
        ONDI_OBSERVE_PLAIN("NuzaInAppRestoreCompleted", onInAppRestoreCompleted),
        ONDI_OBSERVE_PLAIN("spa.visualStateChanged", onSpaVisualStateChanged),
        ONDI_OBSERVE_PLAIN("hairSalon.visualStateChanged", onHairSalonVisualStateChanged),
        ONDI_OBSERVE_PLAIN("startShowingBabyWants", startShowingBabyWants),
        ONDI_OBSERVE_PLAIN("endShowingBabyWants", endShowingBabyWants),
        ONDI_OBSERVE_PLAIN("idleAnimationEnable", onIdleEnable),
        ONDI_OBSERVE_PLAIN("idleAnimationDisable", onIdleDisable),
        ONDI_OBSERVE("petCare.enter", onPetEnter),
        ONDI_OBSERVE("petCare.exit", onPetExit),
        ONDI_OBSERVE("petCounterReappear", onPetReappear),
        ONDI_OBSERVE("petCounterStart", onPetCounterStart),
        ONDI_OBSERVE_PLAIN("petCounterPause", onPetCounterPause),
        ONDI_OBSERVE_PLAIN("petCounterResume", onPetCounterResume),
        ONDI_OBSERVE("introPetTutorialFinished", onIntroPetTutorialFinished),
        ONDI_OBSERVE("playPetTutorialFinished", onPlayPetTutorialFinished),
        ONDI_OBSERVE_PLAIN("startTapFirstTutorial", startTapFirstTutorial),
        ONDI_OBSERVE_PLAIN("tapFirstTutorialNext", tapFirstTutorialNextTapped),
        ONDI_OBSERVE_PLAIN("locationRefusalRVSuccesful", onLocationRefusalRVSuccess),
        ONDI_OBSERVE_PLAIN("locationRefusalRVFail", onLocationRefusalRVFail),
        ONDI_OBSERVE_PLAIN("genericSidePanel.Layer.pressed", onSidePanelLayerTouched),
        ONDI_OBSERVE_PLAIN("genericSidePanel.Layer.Out.pressed", onSidePanelLayerTouchedOut),
        ONDI_OBSERVE_PLAIN("leftPanelEnter.end", onSidePanelOpened),
        ONDI_OBSERVE_PLAIN("leftPanelExit.end", onSidePanelClosed),
        ONDI_OBSERVE_PLAIN("showLampPointer", onShowBedroomLampPointer),
        ONDI_OBSERVE_PLAIN("mobileOnPressed", onMobileOnPressed),
        ONDI_OBSERVE_PLAIN("mobileOffPressed", onMobileOffPressed),
        ONDI_OBSERVE_PLAIN("showRushBtnPointer", onShowBedroomRushButtonPointer),
        ONDI_OBSERVE_PLAIN("hideRushBtnPointer", onHideBedroomRushButtonPointer),
        ONDI_OBSERVE_PLAIN("hideSkipSleepPointer", onHideBedroomSkipSleepPointer),
    };
    return bindings;
}

#undef ONDI_MENU
#undef ONDI_OBSERVE
#undef ONDI_OBSERVE_PLAIN

// The order is part of the contract with bindOndiTables, which pairs names and members by
// position. A name inserted in the middle shifts those after it onto the wrong members, so both
// places have to change together.
const std::vector<std::string>& NuzzlepodOndiViewController::ondiOutletNames() {
    static const std::vector<std::string> names = {
        "_help",
        "_bottle",
        "_wipe",
        "_wipebg",
        "_diaperPhase1",
        "_diaper",
        "_dirtyDiaper",
        "_dirtyDiaperParticles",
        "_categories",
        "_mouthNode",
        "_inAppButton",
        "_hairNode",
        "_hairBack",
        "_showerCap",
        "_barberCape",
        "_dressupShirts",
        "_tutorialSkip",
        "_platePlaceholder",
        "_consumablePlaceholder",
        "_appleTestSpecialOffers",
        "_healthInfluence",
        "_hungerInfluence",
        "_hygineInfluence",
        "_loveInfluence",
        "_funInfluence",
        "_energyInfluence",
        "_toolSlider",
    };
    return names;
}

// Registers menu handlers, then outlets, then observers. The outlets are added in groups because
// the members differ in type; the groups cover positions 0 to 26 of the name list without a gap.
void NuzzlepodOndiViewController::bindOndiTables() {
    for (const OndiMenuBinding& binding : ondiMenuBindings()) {
        // A sender that is not a node arrives as null, so a bound method that uses its argument
        // has to allow for that.
        addMenuHandler(binding.name, [this, &binding](engine::Ref* sender) {
            (this->*binding.member)(dynamic_cast<engine::Node*>(sender));
        });
    }
    // Plain nodes for positions 0 to 9, in the same order as the names: position 0 pairs _help
    // with &_help and position 9 pairs _mouthNode with &_mouthNode.
    engine::Node** nodes[] = {&_help,         &_bottle,   &_wipe,        &_wipebg,
                              &_diaperPhase1, &_diaper,   &_dirtyDiaper, &_dirtyDiaperParticles,
                              &_categories,   &_mouthNode};
    const std::vector<std::string>& names = ondiOutletNames();
    for (std::size_t i = 0; i < 10; ++i) addOutlet(names[i], nodes[i]);
    // Position 10 is registered by itself because its member cannot go into the arrays of plain
    // nodes around it.
    addOutlet(names[10], &_inAppButton);
    engine::Node** more[] = {&_hairNode,   &_hairBack,      &_showerCap,
                             &_barberCape, &_dressupShirts, &_tutorialSkip};
    // Offset 11 follows the ten nodes and the in-app button: i = 0 gives _hairNode at 11, i = 5
    // gives _tutorialSkip at 16.
    for (std::size_t i = 0; i < 6; ++i) addOutlet(names[11 + i], more[i]);
    addOutlet(names[17], &_platePlaceholder);
    addOutlet(names[18], &_consumablePlaceholder);
    addOutlet(names[19], &_appleTestSpecialOffers);
    // The six influence sprites fill positions 20 to 25, from _healthInfluence to
    // _energyInfluence; the array order has to follow the name list, or one need would show on
    // another's sprite.
    KZSprite** influences[] = {&_healthInfluence, &_hungerInfluence, &_hygineInfluence,
                               &_loveInfluence,   &_funInfluence,    &_energyInfluence};
    for (std::size_t i = 0; i < 6; ++i) addOutlet(names[20 + i], influences[i]);
    // The last name, position 26, goes through a container that holds the address of _toolSlider,
    // since that member is a KZSubLayer reference rather than a bare node pointer.
    addOutlet(names[26], std::make_unique<Nuzzlepod::NodeRefContainer<KZSubLayer>>(&_toolSlider));
    observeOndi();
}

// Called from bindOndiTables and again from addStageObservers, so the whole table is registered in
// one place and a new row needs no change here.
void NuzzlepodOndiViewController::observeOndi() {
    KZS::NotificationCenter* centre = KZS::NotificationCenter::sharedNotificationCenter();
    for (const OndiObserverBinding& binding : ondiObserverBindings()) {
        // The row is captured by reference, which holds because the table is static. The scene is
        // captured as a plain pointer, which holds until the destructor removes its observers.
        centre->addObserver(binding.name, this,
                            [this, &binding](const std::string&, const KZS::NotificationData& data) {
                                dispatchOndi(binding, data);
                            });
    }
    // From now on addStageObservers may register this table again together with the base class's
    // observers.
    m_ondiObserving = true;
}

// At most one of the two pointers is called. The payload form is tested first, and a row with
// neither set is ignored.
void NuzzlepodOndiViewController::dispatchOndi(const OndiObserverBinding& binding,
                                               const KZS::NotificationData& data) {
    if (binding.withData)
        (this->*binding.withData)(data);
    else if (binding.plain)
        (this->*binding.plain)();
}

void NuzzlepodOndiViewController::addStageObservers() {
    NuzzlepodViewController::addStageObservers();
    // Before bindOndiTables has run, only the base class's observers are added; the Ondi table
    // then gets its first registration from bindOndiTables.
    if (!m_ondiObserving) return;
    observeOndi();
    // The dress-up notification is not part of the table, so it has to be registered separately,
    // as initAdditions does at the start.
    registerDressUpNotification();
}

// Start

bool NuzzlepodOndiViewController::initAdditions() {
    setTutorialSceneName("OndiTutorial");
    // Handlers and outlets have to be known before the layout is loaded in this method, since it
    // is the layout that refers to them by name.
    bindOndiTables();
    KZSpriteBaseLoader::setEmptyTextureFilename("ccb/ccbResources/ui/dialogs/profile/empty.png");
    // A layout that fails to load ends the start here, before anything is scheduled or written to
    // the stored data.
    if (!initWithCcbNamed(kLayout)) return false;
    auto* root = dynamic_cast<CCBDynamicProperties*>(getView());
    // The alternate character needs the property both present and true on the root node. A root
    // without dynamic properties, or without this one, turns it off.
    m_alternateCharacterEnabled = root && root->hasProperty("enableAlternateCharacter") &&
                                  root->getBoolProperty("enableAlternateCharacter");
    if (m_alternateCharacterEnabled) notify("idleAnimationShouldStart");
    scheduleDiaper();
    scheduleRestroom();
    registerDressUpNotification();
    KZS::UserDataCloudAdapter* cloud = KZS::UserDataCloudAdapter::instance();
    const std::string diaper = cloud->get("usingDiaperVisible");
    // Only the two known texts are kept. Anything else, such as a value that was never set, is
    // replaced by "using diaper", so later readers find one of the two.
    if (diaper != "not using diaper" && diaper != "using diaper")
        cloud->put("usingDiaperVisible", "using diaper", true);
    const std::string dirtyCount = cloud->get("dirtyDiaperOccasionCount");
    // A stored "3" restores a count of 3, and text that does not start with a number gives 0. With
    // nothing stored the member keeps the value it had.
    if (!dirtyCount.empty()) m_dirtyDiaperCount = std::atoi(dirtyCount.c_str());
    changeVisualState(0.0f);
    loadFirstLocation();
    updateGiftNode();
    initSounds();
    // The bath event is sent only while both the playground and the bathroom tutorial are
    // unfinished; having completed either one is enough to leave it out.
    if (!isPlaygroundTutorialCompleted() && !isBathroomTutorialCompleted())
        sendTutorialEvent("BathEntered", 0, "none");
    return true;
}

// Sets the room order and prepares the tutorial state for a scene that is opened directly in the
// bathroom or the playground.
void NuzzlepodOndiViewController::initLocations(int firstLocationIndex) {
    // The position in this list is the location index: bathroom is 1 and playground 7. A room
    // inserted before the playground would change the meaning of the literal indexes tested below.
    getLocationsHelper().init({"kitchen", "bathroom", "bath", "sink", "restroom", "bedroom", "dressup",
                               "playground", "clinic", "hairSalon", "spa", "garden", "petCare", "danceroom"});
    // Index 1 sets the flag and leaves at the next line, index 7 sets it and goes on, and index 0,
    // the kitchen, leaves it false.
    m_openedFromTutorial = firstLocationIndex == 1 || firstLocationIndex == 7;
    if (firstLocationIndex != 7) return;
    // Opening in the playground means the bathroom part is over, so it is stored as passed; the
    // playground tutorial is then marked as started unless it is already complete.
    KZS::UserDataCloudAdapter::instance()->put("BathroomTutorialStatus", "passed", true);
    if (!isPlaygroundTutorialCompleted()) setPlaygroundTutorialStarted();
}

void NuzzlepodOndiViewController::initSounds() {
    // Finds the nodes in the layout that carry a preloadSound property, so a new sound is
    // preloaded by marking a node in the layout, without a change here.
    engine::Array* nodes = KZLayer::getChildrenWithProperty(getView(), "preloadSound");
    if (!nodes) return;
    for (std::size_t i = 0; i < nodes->count(); ++i) {
        auto* properties = dynamic_cast<CCBDynamicProperties*>(nodes->objectAtIndex(i));
        // A node that does not offer dynamic properties is passed over and the loop goes on with
        // the next.
        if (properties)
            engine::AudioEngine::getInstance()->preloadEffect(properties->getStringProperty("preloadSound"));
    }
}

// Runs when the scene has finished coming in: it dresses the pet for the room, then settles the
// tutorials by stored progress and level, and last handles the one-time rate dialog request.
void NuzzlepodOndiViewController::onEnterTransitionDidFinish() {
    NuzzlepodViewController::onEnterTransitionDidFinish();
    const bool playgroundDone = isPlaygroundTutorialCompleted();
    if (!playgroundDone) notify(gc::Notifications::NeedBarUp);
    // No cape is on when the scene is entered, so the flag is reset before the pet is dressed for
    // its room.
    m_capeOn = false;
    handleLocationDress(getCurrentLocation());
    m_openedFromTutorial = false;
    // Currency stays hidden until the playground tutorial is complete.
    if (_currencyParent) _currencyParent->setVisible(playgroundDone);
    // There are three outcomes. A finished tutorial is announced as done, an unfinished one is
    // resumed if the pet's level opens the playground, and below that level nothing is started, so
    // the tutorial waits for a later entry.
    if (playgroundDone) {
        m_playgroundTutorialState = PLAYGROUND_TUTORIAL_DONE;
        notify(gc::Notifications::PlaygroundTutorialDone);
        notify(gc::Notifications::StartTapFirstTutorialReady);
        if (isTapFirstTutorialCompleted()) {
            setTapFirstTutorialState(5);
        } else {
            m_tapFirstTutorialState = 5;
            notify(gc::Notifications::StartTapFirstTutorialReady);
        }
    } else if (m_model.getCurrentLevel() >= getRequiredLevel("playground", OVERLAY_TYPE_LOCATION, false)) {
        resumePlaygroundTutorial();
    }
    KZS::UserDataService* local = KZS::UserDataService::instance();
    if (std::string(local->get("debugShowRateUs")) == "yes") {
        // The request is reset and saved before the dialog is shown, so it works once and the next
        // entry does not show the dialog again.
        local->put("debugShowRateUs", "no");
        local->save();
        onShowRateUs(KZS::NotificationData());
    }
}

// An unfinished playground tutorial goes on where the pet is: in the playground at its
// currency step, elsewhere from its start.
void NuzzlepodOndiViewController::resumePlaygroundTutorial() {
    // Elsewhere the tutorial starts over, because its first steps lead the pet to the playground;
    // a pet already there has those steps behind it.
    if (getCurrentLocation() != "playground") {
        startPlaygroundTutorial();
        return;
    }
    // Marked as started first, then the initial steps are run and the state is put on the currency
    // step, which takes the place of the full start.
    setPlaygroundTutorialStarted();
    playgroundTutorialInitialSteps(false);
    m_playgroundTutorialState = PLAYGROUND_TUTORIAL_CURRENCY;
    // Daily missions and the home button are hidden, which leaves the player fewer ways out of the
    // room during the tutorial.
    notify(gc::Notifications::HideDailyMissions);
    notify("hideHomeButton");
}

void NuzzlepodOndiViewController::onEnterForeground() {
    qxLog(kLogTrace, "QX", "NuzzlepodOndiViewController::onEnterForeground -->");
    // The base class handles the return first; the pet is then dressed again for the room it is
    // in, as on entering the scene.
    NuzzlepodViewController::onEnterForeground();
    handleLocationDress(getCurrentLocation());
    qxLog(kLogTrace, "QX", "NuzzlepodOndiViewController::onEnterForeground <--");
}

// The scene switcher opens the tester screen only in tester mode.
void NuzzlepodOndiViewController::debugPlayerPressed(engine::Node*) {
    dropDownPressed(nullptr);
    // The current model is handed to the scene manager along with the scene name, so the request
    // stays tied to the same pet.
    NuzzlepodSceneManager().replaceScene("DebugPlayer", m_model);
}

// The rest of the edition contract: the topics that fill these in have not landed yet.
void NuzzlepodOndiViewController::fixMiniGameInfluence(int) {}
void NuzzlepodOndiViewController::setEnteringMiniGame() {}
