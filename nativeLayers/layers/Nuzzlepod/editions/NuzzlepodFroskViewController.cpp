/*
 * Sets up a pet scene, ties its layout and notifications to handlers, and answers its profile,
 * award, dialog and back-button events. Static tables pair names with member functions, and the
 * bind and observe steps turn their rows into callbacks through the stored member pointers. Setup
 * order matters: menus, outlets and tool observers are registered first, then the layout loads,
 * and the other observers and the first room follow only if it loaded. The tables in use are
 * remembered so they can be registered again when the scene returns to the stage. Several handlers
 * stop the running animation before handing over to the base class or a helper.
 */
#include "nativeLayers/layers/Nuzzlepod/editions/NuzzlepodFroskViewController.h"

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZGlow.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSpriteBaseLoader.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperPosts.h"
#include "nodes/KZSpriteGroup.h"

namespace gc = GlobalConstants;

namespace {

using Frosk = NuzzlepodFroskViewController;

// Passed to scheduleOnce in levelUpLayerUnloaded, so the location-change step that follows a
// level-up runs later and not inside the unload callback.
constexpr float kPlaygroundTutorialAfterLevelUp = 2.0f;
constexpr float kVisualStateCheck = 0.1f;

}  // namespace

NuzzlepodFroskViewController* NuzzlepodFroskViewController::create(GameCharacterInterface& model,
                                                                   int firstLocationIndex) {
    auto* scene = new NuzzlepodFroskViewController(model, firstLocationIndex);
    // Runs on the fully constructed object, so virtual calls made during it reach this class's
    // overrides. Its outcome is read from isLayoutLoaded(), which initAdditions sets, and not from
    // a return value.
    scene->init();
    return engine::autoreleasedIfInitialised(scene, scene->isLayoutLoaded());
}

NuzzlepodFroskViewController::NuzzlepodFroskViewController(GameCharacterInterface& model,
                                                           int firstLocationIndex)
    : NuzzlepodViewController(model, firstLocationIndex) {}

NuzzlepodFroskViewController::~NuzzlepodFroskViewController() {
    stopBackgroundMusic();
    // The observer callbacks capture this object, so they must be gone before it is: a
    // notification posted later would otherwise call into freed memory. The scheduler line below
    // does the same for pending timed callbacks.
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    // Gives back the reference this scene holds on the inventory node. The pointer stays null if
    // the inventory was never loaded.
    if (m_levelUpInventory) m_levelUpInventory->release();
}

// Bindings

#define FROSK_MENU(name) \
    { #name, &Frosk::name }
// The initialisers follow the field order of FroskObserverBinding: withData, plain, named,
// testerOnly. Each macro fills exactly one of the three handler slots, and observeFrosk relies on
// that.
#define FROSK_OBSERVE(name, member) \
    { name, &Frosk::member, nullptr, nullptr, false }
#define FROSK_OBSERVE_PLAIN(name, member) \
    { name, nullptr, &Frosk::member, nullptr, false }
// For handlers that need the posted name. It lets one member serve several notifications, as the
// six playground tutorial rows do.
#define FROSK_OBSERVE_NAMED(name, member) \
    { name, nullptr, nullptr, &Frosk::member, false }
#define FROSK_TESTER(name, member) \
    { name, nullptr, &Frosk::member, nullptr, true }

const std::vector<Frosk::FroskMenuBinding>& NuzzlepodFroskViewController::froskMenuBindings() {
    // A function-local static, built on the first call and kept until the program ends. The
    // callbacks hold references to its rows, so the rows must not move or be changed after
    // binding.
    static const std::vector<FroskMenuBinding> bindings = {
        FROSK_MENU(footerLayerLoaded),
        FROSK_MENU(levelUpLayerUnloaded),
        FROSK_MENU(CloseDialogPressed),
        FROSK_MENU(showMilestonesPressed),
        FROSK_MENU(debugPlayerPressed),
        FROSK_MENU(dressupCategoryPressed),
        FROSK_MENU(roomDecorationsPressed),
        FROSK_MENU(mainHousePressed),
        FROSK_MENU(kitchenMarketCategoryPressed),
        FROSK_MENU(dressupItemPressed),
        FROSK_MENU(marketItemPressed),
        FROSK_MENU(InAppButtonPressed),
        FROSK_MENU(speakerOn),
        FROSK_MENU(speakerOff),
        FROSK_MENU(takePhotoPressed),
        FROSK_MENU(InAppStoreLayerUnloaded),
    };
    return bindings;
}

const std::vector<Frosk::FroskObserverBinding>& NuzzlepodFroskViewController::froskToolObserverBindings() {
    // Touch began and touch ended share handleToolTouch, which receives only the payload and not
    // the posted name, so it cannot tell the two apart by name.
    static const std::vector<FroskObserverBinding> bindings = {
        FROSK_OBSERVE(gc::Notifications::ToolPressed, toolPressed),
        FROSK_OBSERVE(gc::Notifications::ToolTouchBegan, handleToolTouch),
        FROSK_OBSERVE(gc::Notifications::ToolTouchEnded, handleToolTouch),
        FROSK_OBSERVE(gc::Notifications::ToolBackInPlace, onToolBackInPlace),
        FROSK_OBSERVE(gc::Notifications::ConsumeTool, onToolConsumed),
        FROSK_OBSERVE_PLAIN(gc::Notifications::ToolReject, onToolRejected),
        FROSK_OBSERVE_PLAIN(gc::Notifications::TowelAllvisited, onTowelAllVisited),
    };
    return bindings;
}

// The tester buttons change the level and open the debug player: tester mode only.
const std::vector<Frosk::FroskObserverBinding>& NuzzlepodFroskViewController::froskObserverBindings() {
    static const std::vector<FroskObserverBinding> bindings = {
        FROSK_OBSERVE("MarketButton.pressed", onEnterMarketPressed),
        FROSK_OBSERVE_PLAIN("ResetPGTutorialButton.pressed", resetPlaygroundTutorialPressed),
        FROSK_OBSERVE("MarketExitButton.pressed", onLeaveMarket),
        FROSK_TESTER("DebugButton.pressed", debugButtonPressed),
        FROSK_TESTER("LevelUpButton.pressed", levelUpButtonPressed),
        FROSK_TESTER("LevelDownButton.pressed", levelDownButtonPressed),
        FROSK_OBSERVE_PLAIN("headerTutorialButton.pressed", headerTutorialButtonPressed),
        FROSK_OBSERVE("stopNodeSounds", onStopNodeSounds),
        FROSK_OBSERVE_PLAIN(gc::Notifications::LevelUp, onLevelUp),
        FROSK_OBSERVE("dressupInit", onDressupInit),
        FROSK_OBSERVE_PLAIN(gc::Notifications::BabyWantsExit, onBabyWantsExit),
        FROSK_OBSERVE_NAMED(gc::Notifications::PlaygroundTutorialWants, onPlayGroundTutorialNotification),
        FROSK_OBSERVE_NAMED(gc::Notifications::PlaygroundTutorialCurrency, onPlayGroundTutorialNotification),
        FROSK_OBSERVE_NAMED(gc::Notifications::PlaygroundTutorialTools, onPlayGroundTutorialNotification),
        FROSK_OBSERVE_NAMED(gc::Notifications::PlaygroundTutorialMiniGame, onPlayGroundTutorialNotification),
        FROSK_OBSERVE_NAMED(gc::Notifications::PlaygroundTutorialFinal, onPlayGroundTutorialNotification),
        FROSK_OBSERVE_NAMED(gc::Notifications::PlaygroundTutorialFinalPressed,
                            onPlayGroundTutorialNotification),
    };
    return bindings;
}

#undef FROSK_MENU
#undef FROSK_OBSERVE
#undef FROSK_OBSERVE_PLAIN
#undef FROSK_OBSERVE_NAMED
#undef FROSK_TESTER

const std::vector<std::string>& NuzzlepodFroskViewController::froskOutletNames() {
    // The order is a contract: bindFroskOutlets and getFroskOutlet pair these names by index with
    // their own node arrays. A name added here needs its node at the same position in both, or the
    // loops read past the end of an array.
    static const std::vector<std::string> names = {"_footer",      "_mouthNode",   "_blorit",
                                                   "_plantTarget", "_wantsBubble", "_headPosition"};
    return names;
}

void NuzzlepodFroskViewController::bindFroskMenus() {
    for (const FroskMenuBinding& binding : froskMenuBindings()) {
        // Captures the row by reference, which is valid because the table is static. A sender that
        // is not a node reaches the handler as null, since dynamic_cast yields null on a mismatch.
        addMenuHandler(binding.name, [this, &binding](engine::Ref* sender) {
            (this->*binding.member)(dynamic_cast<engine::Node*>(sender));
        });
    }
}

void NuzzlepodFroskViewController::bindFroskOutlets() {
    // Holds the addresses of the members, not their values, so that binding an outlet can fill the
    // member itself.
    engine::Node** nodes[] = {&_footer, &_mouthNode, &_blorit, &_plantTarget, &_wantsBubble, &_headPosition};
    const std::vector<std::string>& names = froskOutletNames();
    for (std::size_t i = 0; i < names.size(); ++i) addOutlet(names[i], nodes[i]);
}

engine::Node* NuzzlepodFroskViewController::getFroskOutlet(const std::string& name) const {
    // Rebuilt on every call from the current members, so an outlet bound since the last call is
    // seen.
    engine::Node* const nodes[] = {_footer, _mouthNode, _blorit, _plantTarget, _wantsBubble, _headPosition};
    const std::vector<std::string>& names = froskOutletNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return nodes[i];
    }
    return nullptr;
}

void NuzzlepodFroskViewController::observeFrosk(const std::vector<FroskObserverBinding>& bindings) {
    KZS::NotificationCenter* centre = KZS::NotificationCenter::sharedNotificationCenter();
    // Read once per call, so the tester rows follow the mode in force when a table is registered,
    // including when it is registered again on stage entry.
    const bool tester = isDebugMode();
    for (const FroskObserverBinding& binding : bindings) {
        if (binding.testerOnly && !tester) continue;
        // The callback keeps a reference to the row, so the table passed in must outlive the
        // observer. The two static tables do; a temporary vector would leave the reference
        // dangling.
        centre->addObserver(binding.name, this,
                            [this, &binding](const std::string& name, const KZS::NotificationData& data) {
                                // Checks the slots in turn and treats named as the fallback
                                // without testing it, so a row with all three slots empty would
                                // call through a null member pointer.
                                if (binding.withData)
                                    (this->*binding.withData)(data);
                                else if (binding.plain)
                                    (this->*binding.plain)();
                                else
                                    (this->*binding.named)(name);
                            });
    }
    // Remembers the table by address for addStageObservers.
    m_observedTables.push_back(&bindings);
}

// The scene's own observers come back with the pet scene's when it enters the stage again.
void NuzzlepodFroskViewController::addStageObservers() {
    NuzzlepodViewController::addStageObservers();
    // Iterates over a copy, because observeFrosk appends to m_observedTables while the loop runs.
    // Clearing the member first keeps the list from doubling: two tables in, two tables remembered
    // afterwards, not four.
    const std::vector<const std::vector<FroskObserverBinding>*> tables = m_observedTables;
    m_observedTables.clear();
    for (const auto* table : tables) observeFrosk(*table);
}

// Start

bool NuzzlepodFroskViewController::initAdditions() {
    setTutorialSceneName("FroskTutorial");
    // Handlers and outlets are registered before the layout loads, so their names are already
    // known when it asks for them.
    bindFroskMenus();
    bindFroskOutlets();
    // A static setter, so the file name belongs to the loader class and not to this scene. It is
    // set ahead of the layout so that it is in place for sprites created from it.
    KZSpriteBaseLoader::setEmptyTextureFilename("ccb/ccbResources/ui/dialogs/profile/empty.png");
    observeFrosk(froskToolObserverBindings());
    // On failure the tool observers above are already registered, and the destructor removes them.
    // The second table is not taken up and no room is loaded.
    if (!initWithCcbNamed(kLayout)) return false;
    // create() reads this flag after init() to decide whether the caller gets a scene.
    m_layoutLoaded = true;
    observeFrosk(froskObserverBindings());
    changeVisualState(0);
    loadFirstLocation();
    updateGiftNode();
    setBlorit("");
    setPlantTarget("");
    return true;
}

// The rest of the edition contract.

void NuzzlepodFroskViewController::goToPlayGround() {}
// Currency stays unavailable until the playground tutorial has been completed.
bool NuzzlepodFroskViewController::isCurrencyAvailable() { return isPlaygroundTutorialCompleted(); }
// Calls through the base class end in this empty body, so a special-offer gift has no effect in
// this scene. The other empty overrides in this group work the same way.
void NuzzlepodFroskViewController::plimboGiftGivenBySpecialOffer(std::string, int) {}
void NuzzlepodFroskViewController::createPlotProduct(ToolCounts) {}
void NuzzlepodFroskViewController::unschedulePetCounters() {}
bool NuzzlepodFroskViewController::shouldPreventAlternativeBabyWants() { return false; }
void NuzzlepodFroskViewController::activateInGameTutorials() { setPlaygroundTutorialActive(); }
void NuzzlepodFroskViewController::updateSpecialNodes() { updateGiftNode(); }
void NuzzlepodFroskViewController::updateCurrencyInDialogs() {}
std::string NuzzlepodFroskViewController::getCurrencySignChar(const std::string&) { return {}; }
void NuzzlepodFroskViewController::giftPressedAddition(engine::Node*) { stopCurrentAnimation(); }
void NuzzlepodFroskViewController::footerLayerLoaded(engine::Node*) { initNeedsUpdate(); }
void NuzzlepodFroskViewController::onTowelAllVisited() {}
void NuzzlepodFroskViewController::allNonInterruptableAnimationsDidComplete() {
    notify("blockLocationChange.end");
}
void NuzzlepodFroskViewController::onEnterMarketPressed(const KZS::NotificationData& data) {
    onEnterMarket(data);
}
void NuzzlepodFroskViewController::resetPlaygroundTutorialPressed() { setPlaygroundTutorialNotStarted(); }
void NuzzlepodFroskViewController::takePhotoPressed(engine::Node*) { takePhoto(); }

bool NuzzlepodFroskViewController::isGiftVisibleInLocation() {
    // Both must agree: the base's own conditions and the locations helper. The helper is asked
    // only when the base says yes.
    return NuzzlepodViewController::isGiftVisibleInLocation() && getLocationsHelper().shouldShowGift();
}

void NuzzlepodFroskViewController::homePressed(engine::Node* node) {
    stopCurrentAnimation();
    NuzzlepodViewController::homePressed(node);
}

void NuzzlepodFroskViewController::runIdleAnimationAfterDelay(float) {
    // Does nothing while the store is open among the dialogs. Otherwise the requested delay is
    // ignored and the base is called with 0.
    if (childOfType(_dialogs, "InAppStore")) return;
    NuzzlepodViewController::runIdleAnimationAfterDelay(0);
}

void NuzzlepodFroskViewController::currencyHeaderPressed(engine::Node* node) {
    // The base runs first, so the label and store button updates below act on the state it leaves.
    NuzzlepodViewController::currencyHeaderPressed(node);
    updateRewardedAdsLabel();
    updateDialogRewardedAdsButton("InAppStore", m_rewardedAdsHelper.isRewardedAdsReady(), false);
}

// Handlers

void NuzzlepodFroskViewController::levelUpLayerUnloaded(engine::Node*) {
    setLevelUpDialogShowing(false);
    // With the gift dialog open, both the tutorial start and the forced baby want are skipped, but
    // the reward and the visual state retry below still happen.
    if (!childOfType(getView(), "giftDialog")) {
        const int playgroundLevel = getRequiredLevel("playground", OVERLAY_TYPE_LOCATION, false);
        // Tests for equality, so only arriving at the exact level counts: if the playground needs
        // level 4, unloading the dialog at level 4 starts the tutorial, and at level 5 it does
        // not.
        if (m_model.getCurrentLevel() == playgroundLevel && !isPlaygroundTutorialCompleted()) {
            setRunPlaygroundTutorial(true);
            scheduleOnce(&NuzzlepodViewController::locationChangeEndedDelayed,
                         kPlaygroundTutorialAfterLevelUp);
        }
        launchBabyWantsOnLevelUp();
    }
    grantLevelUpReward();
    startVisualStateRetry(kVisualStateCheck);
}

void NuzzlepodFroskViewController::CloseDialogPressed(engine::Node* node) {
    KZSubLayer* dialog = KZLayer::getParentOfType<KZSubLayer>(node);
    setClosingDialog(dialog);
    // The context is reset only when the closed dialog counts as a screen. The value sent is the
    // text "null", not a null pointer.
    if (dialog && dialog->isScreen())
        notify(gc::Notifications::SetAppPopupContext, HelperPosts::dictionary({{"context", "null"}}));
}

void NuzzlepodFroskViewController::showMilestonesPressed(engine::Node*) {
    stopCurrentAnimation();
    showAwardsDialog();
}

// The scene switcher opens the tester screen only in tester mode.
void NuzzlepodFroskViewController::debugPlayerPressed(engine::Node*) {
    NuzzlepodSceneManager().replaceScene("DebugPlayer", m_model);
}

// The button notifications carry no sender node, so these wrappers pass null to the handlers that
// expect one.
void NuzzlepodFroskViewController::debugButtonPressed() { debugPlayerPressed(nullptr); }
void NuzzlepodFroskViewController::levelUpButtonPressed() { levelUpPressed(nullptr); }
void NuzzlepodFroskViewController::levelDownButtonPressed() { levelDownPressed(nullptr); }

void NuzzlepodFroskViewController::headerTutorialButtonPressed() {
    NuzzlepodSceneManager().replaceScene("FroskTutorial", m_model);
    dropDownPressed(nullptr);
}

void NuzzlepodFroskViewController::InAppButtonPressed(engine::Node* node) {
    stopCurrentAnimation();
    m_inAppHelper.InAppButtonPressed(node, getCurrentLocation());
}

void NuzzlepodFroskViewController::InAppStoreLayerUnloaded(engine::Node*) {
    // Calls the base version directly, because this class's own version returns early if the store
    // layer is still found among the dialogs.
    NuzzlepodViewController::runIdleAnimationAfterDelay(0);
}

// The payload names the node by its address: only a node that still lives is reached.
void NuzzlepodFroskViewController::onStopNodeSounds(const KZS::NotificationData& data) {
    if (!data.dictionary) return;
    auto* properties =
        dynamic_cast<CCBDynamicProperties*>(KZGlow::atollnode(data.dictionary->valueForKey("node")));
    if (properties) properties->stopAllSounds();
}

void NuzzlepodFroskViewController::onDressupInit(const KZS::NotificationData& data) {
    if (data.dictionary) notifyDressupItemBecomeVisible(data.dictionary->valueForKey("toolId"));
}

void NuzzlepodFroskViewController::onLevelUp() {
    stopCurrentAnimation();
    clearNewRoomDecorationStatusForLocation();
    updateNewRoomDecoration(0);
    updateOverlays();
}

// Profile and awards

void NuzzlepodFroskViewController::profilePressed(engine::Node* node) {
    stopCurrentAnimation();
    NuzzlepodViewController::profilePressed(node);
    const int days = m_model.getDaysTillHoliday();
    // Zero and negative counts both mean Christmas. With 5 days left the text is "5 Days until
    // Christmas!!"; with 0 it is "It's Christmas!" and the extra itsChristmas notification goes
    // out with the same dictionary.
    const bool christmas = days < 1;
    engine::Dictionary* profile = HelperPosts::dictionary(
        {{"name", m_model.getCharacterName()},
         {"level", "Level " + std::to_string(m_model.getCurrentLevel())},
         {"daysCount",
          christmas ? std::string("It's Christmas!") : std::to_string(days) + " Days until Christmas!!"}});
    notify(gc::Notifications::ProfileData, profile);
    if (christmas) notify("itsChristmas", profile);
    // The state number becomes part of the notification name, so state 3 posts the prefix followed
    // by "3". The line below does the same with the room name.
    notify(gc::Notifications::CharacterStateEvent + std::to_string(getCurrentVisualState()));
    notify(gc::NameParts::ProfilePrefix + getCurrentLocation());
}

engine::Dictionary* NuzzlepodFroskViewController::buildAwardItems() {
    engine::Array* items = engine::Array::create();
    // The order of this list is the order of the items in the result, which is wrapped in a
    // dictionary under the key "items".
    for (const char* award : {"GrowingUp", "YummyMommy", "BabyStylist", "BestAtSleeping", "FunTimeMommy",
                              "RoomDesigner", "Shopaholy", "TidyBaby", "GoodListener"}) {
        items->addObject(m_prizeHelper.buildAwardItem(award));
    }
    engine::Dictionary* list = engine::Dictionary::create();
    list->setObject(items, "items");
    return list;
}

// Back button: open dress-up sliders close before the scene is left.
void NuzzlepodFroskViewController::handleBackPressed(const std::string& operation) {
    qxLog(kLogTrace, "QX", "NuzzlepodFroskViewController::handleBackPressed operation=%s -->",
          operation.c_str());
    engine::Array* sliders = engine::Array::create();
    KZLayer::getChildrenOfType<KZSpriteGroup>(sliders, _tools);
    const int count = static_cast<int>(sliders->count());
    // Only leaving for the cover page is held back. With two sliders open, that operation posts
    // closeDUP and stops here, so the scene is left only by a later press that finds none. Other
    // operations go to the base even while sliders are open.
    if (operation == "moveToCoverPage" && count > 0) {
        qxLog(kLogTrace, "QX", "NuzzlepodFroskViewController::handleBackPressed closeDUP slidersCount=%d",
              count);
        notify("closeDUP");
    } else {
        qxLog(kLogTrace, "QX", "NuzzlepodFroskViewController::handleBackPressed base");
        NuzzlepodViewController::handleBackPressed(operation);
    }
    qxLog(kLogTrace, "QX", "NuzzlepodFroskViewController::handleBackPressed <--");
}

// Shared small steps

// The base's current idle or reaction timeline.
void NuzzlepodFroskViewController::stopCurrentAnimation() {
    const std::string& running = getCurrentIdleAnimation();
    // An empty name means that no timeline is current, so there is nothing to stop.
    if (!running.empty()) stopAnimationIfRunning(running);
}

engine::Node* NuzzlepodFroskViewController::childOfType(engine::Node* parent, const std::string& name) const {
    // Lets callers pass an outlet that may still be null, and get null back.
    if (!parent) return nullptr;
    engine::Array* layers = engine::Array::create();
    KZLayer::getChildrenOfType<KZSubLayer>(layers, parent);
    for (engine::Ref* object : layers->objects()) {
        // The static_cast relies on getChildrenOfType having collected only KZSubLayer objects
        // into this array.
        auto* layer = static_cast<KZSubLayer*>(object);
        // The parent itself never counts as a match, even if it carries the wanted name. With
        // several matches, the first one collected is returned.
        if (layer != parent && layer->getStringProperty("name") == name) return layer;
    }
    return nullptr;
}

bool NuzzlepodFroskViewController::hasProperty(engine::Node* node, const std::string& name) {
    // A null node, or one without dynamic properties, gives a null cast and so the answer false.
    auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
    return properties && properties->hasProperty(name);
}
