/*
 * Declares the controller that runs the pet scene of one edition by answering button presses,
 * notifications and timer ticks. The signature of a handler tells where it can be used: a node
 * pointer for menu rows, notification data or no argument for observer rows, a float for timers.
 * Handlers run at separate moments, so whatever one leaves for the next sits in the private
 * fields: the room being left, the open category, the tutorial steps, the nodes held. Several held
 * nodes are raw pointers carrying a retain, which makes the order of taking and giving back part
 * of the contract. Rooms, map, tools, market, tutorials and dress-up all share this one object and
 * its flags.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "kzs/NotificationData.h"
#include "nativeLayers/kzView/NodeRef.h"
#include "nativeLayers/kzView/NuzzlepodOndiSceneInterface.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"
#include "nativeLayers/layers/Nuzzlepod/editions/RoomLayerPair.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/NuzzlepodInfoPageHelper.h"

// Forward declarations are enough here because the header names these types through pointers
// alone. A source that calls into one of them, or converts it to a base pointer, needs the full
// header.
class KZNode;
class KZSprite;
class KZSubLayer;

namespace engine {
class Sprite;
// An incomplete Vec2 serves for reference parameters and even for the declared by-value return of
// getInfluenceLandingPoint(). Code that calls that method or builds a point needs the full
// definition.
struct Vec2;
}  // namespace engine

// The pet scene of the "Ondi" edition: its fourteen rooms and the rooms reached by name
// ("diaper", "celebrate", "sinkSmall"), the visible room move in three stages, the map
// dialog with its zooms, and the scene's side of the care tools. It binds its own tables
// beside the pet scene's; a row whose topic has not landed yet is bound and does nothing.
//
// Sources by topic: NuzzlepodOndiViewController.cpp (creation, bindings, start),
// ...Locations.cpp (rooms and moves), ...Map.cpp (the map dialog), ...Tools.cpp (tools).
class NuzzlepodOndiViewController : public NuzzlepodViewController, public NuzzlepodOndiSceneInterface {
public:
    // Pairs a name with a member function. The pointer carries no object, so a call has to supply
    // one, as in (this->*member)(node). The name is a bare pointer and is not copied into the row,
    // so its text must outlive the table; string literals do.
    struct OndiMenuBinding {
        const char* name;
        void (NuzzlepodOndiViewController::*member)(engine::Node*);
    };
    // A row fills one of two handler shapes. For example, onToolConsumed(data) fits withData,
    // while onSpongeFull() takes no argument and fits plain. With both set, withData wins and
    // plain is not reached; with both null the row has nothing to run, so test before calling.
    struct OndiObserverBinding {
        const char* name;
        void (NuzzlepodOndiViewController::*withData)(const KZS::NotificationData&);
        void (NuzzlepodOndiViewController::*plain)();  // used when withData is null
    };

    static constexpr const char* kLayout = "ccb/main.ccbi";
    // A factor, not a percentage: content 100 units wide shows 140 units wide at this scale.
    static constexpr float kMapZoomScale = 1.4f;

    // The playground tutorial's steps: 0 not running, 1 to 12 running, 13 done.
    enum PlaygroundTutorialStateEnum {
        // The enum is unscoped, so its values convert to int without a cast, and the state field,
        // its getter and its setter all use int. The compiler therefore accepts numbers outside 0
        // to 13; keeping to the range is up to the caller.
        PLAYGROUND_TUTORIAL_NOT_STARTED = 0,
        // Numerically this comes before PLAYGROUND_TUTORIAL_START: a test for state >= 2 leaves a
        // restart out, while state > 0 takes it in.
        PLAYGROUND_TUTORIAL_RESTART = 1,
        PLAYGROUND_TUTORIAL_START = 2,
        PLAYGROUND_TUTORIAL_STORK_LOADING = 3,
        PLAYGROUND_TUTORIAL_STORK_LOADED = 4,
        PLAYGROUND_TUTORIAL_WANTS = 5,
        PLAYGROUND_TUTORIAL_CURRENCY = 6,
        PLAYGROUND_TUTORIAL_BEFORE_MINI_GAME = 7,
        PLAYGROUND_TUTORIAL_IN_MINI_GAME = 8,
        PLAYGROUND_TUTORIAL_AFTER_MINI_GAME = 9,
        PLAYGROUND_TUTORIAL_STORK_AGAIN = 10,
        // Resuming is 11 and the tools step itself is 12, so both pass a test for "state >= 11 and
        // below 13". Inserting a step renumbers those after it and moves the bounds of such range
        // tests.
        PLAYGROUND_TUTORIAL_TOOLS_RESUME = 11,
        PLAYGROUND_TUTORIAL_TOOLS = 12,
        PLAYGROUND_TUTORIAL_DONE = 13,
    };

    static NuzzlepodOndiViewController* create(GameCharacterInterface& model, int firstLocationIndex);
    // Public, so an instance can also be built without create(). Virtual calls made in a
    // constructor do not reach a subclass, which is why start work that a subclass may extend
    // belongs in overridable methods such as initAdditions().
    NuzzlepodOndiViewController(GameCharacterInterface& model, int firstLocationIndex);
    // Raw pointers release nothing when they go. The retains behind m_homeDialogNode,
    // m_mapZoomTarget, m_dressupPreviewNode and the nodes in m_toolPlaceholders must be given back
    // by the end of the object's life, or those nodes leak.
    ~NuzzlepodOndiViewController() override;

    // The tables are static because a row holds a member pointer and no object: one table can
    // serve any number of controllers. They come back as const references, so callers read them in
    // place and cannot add rows.
    static const std::vector<OndiMenuBinding>& ondiMenuBindings();
    static const std::vector<OndiObserverBinding>& ondiObserverBindings();
    static const std::vector<std::string>& ondiOutletNames();

    // Start (NuzzlepodOndiViewController.cpp).
    bool initAdditions() override;
    void initLocations(int firstLocationIndex) override;
    void initSounds();
    void onEnterTransitionDidFinish() override;
    void resumePlaygroundTutorial();
    void onEnterForeground() override;
    void debugPlayerPressed(engine::Node* node);
    bool isOpenedFromTutorial() const { return m_openedFromTutorial; }
    int getDirtyDiaperCount() const { return m_dirtyDiaperCount; }

    // Rooms and moves (NuzzlepodOndiViewControllerLocations.cpp).
    std::string getLocationFromNeed(const std::string& need) override;
    // The reverse lookup of getLocationFromNeed(). When a room or need changes in one direction,
    // check the other too, or going from need to room and back may not end where it began.
    std::string getNeedFromLocation(const std::string& location) override;
    bool moveToLocation(const std::string& room, bool isMiniGame, bool giggle, bool quiet) override;
    void finishLocationChange();
    // Both room names are references. If m_movePrevious itself were passed as previous and then
    // reassigned during the call, previous would change with it; pass a copy when the old name is
    // still needed afterwards.
    void enterRoom(const std::string& room, const std::string& previous, bool giggle, bool quiet);
    void loadRoomLayers(const std::string& room, bool async);
    bool canAutoPlayLayer(KZLayer* layer) override;
    // The float parameter is the shape this class uses for timer callbacks, the same one
    // scheduleRepeating() accepts. A tick brings no room name, so the step has to read the move's
    // details from fields.
    void afterFinishLocationChange(float dt);
    void onLocationChangeEnded() override;
    bool shouldRefuseLocationChange(const std::string& room);
    // Neither this outcome nor the failing one takes an argument, so the room that was refused is
    // not handed back. Whatever the answer needs must have been stored before the offer was made.
    void onLocationRefusalRVSuccess();
    void onLocationRefusalRVFail();
    void checkForLocationBackgroundMusic();
    void notifyLocationAlternateCharacter(int visualState, const std::string& room);
    // Virtual without override: the method is introduced here, and a subclass can replace the
    // answer. Changing its signature would turn such a replacement into an unrelated method unless
    // it is marked override.
    virtual bool isIgnoreLevelUpLocation();
    void moveToCelebrateLocation();
    void moveToRestroomLocation();
    void moveToSinkLocation();
    void onRestroomExit();
    void onSinkSmallExit();
    void onSinkSmallHandWashCompleted();
    void homeExit();
    void handleBackPressed(const std::string& operation) override;
    void prevScenePressed(engine::Node* node);
    void nextScenePressed(engine::Node* node);
    // Returns a reference to the field, not a snapshot. A caller that keeps the reference across a
    // later move sees the new value; copy the string when the old one matters.
    const std::string& getReturnLocation() const { return m_returnLocation; }
    // Starts false, so a query made before the first move has finished reports false as well, not
    // just one made in the middle of a move.
    bool isLocationChangeFinished() const { return m_locationChangeFinished; }
    bool isMarketingPopupPending() const { return m_marketingPopupPending; }
    bool isMovingToCelebrate() const { return m_movingToCelebrate; }
    bool isWantsBubbleDisabledOnClick() const { return m_wantsBubbleDisabledOnClick; }
    // A separate flag from m_wantsBubbleDisabledOnClick and from m_bubbleAnimationDisabled. None
    // of the three getters or fields is derived from another, so clearing one leaves the others as
    // they were.
    bool isWantsBubbleBlocked() const { return m_wantsBubbleBlocked; }
    engine::Vec2 getInfluenceLandingPoint() const;
    // Null until the layout binds the outlet, so callers have to test the result before using it.
    engine::Node* getDirtyDiaperParticles() const { return _dirtyDiaperParticles; }

    // The map dialog (NuzzlepodOndiViewControllerMap.cpp).
    void homeLayerLoaded(engine::Node* node);
    void showHomeDialog();
    void CloseHomeDialogPressed(engine::Node* node);
    void moveToLocationPressed(engine::Node* node) override;
    void moveToLocationWithZoom();
    void moveToLocationOnPress(engine::Node* node, bool fromNeedBar, const std::string& room) override;
    void MapDialogZoomOut();
    void MapDialogZoomIn(const std::string& room);
    // Takes the same point, duration and delay as MoveMapToLocation(), plus a scale. Where the two
    // run together, give them matching times, or the map reaches its size and its place at
    // different moments.
    void ScaleMapToLocation(engine::Node* node, float scale, const engine::Vec2& point, float duration,
                            float delay);
    void MoveMapToLocation(engine::Node* node, const engine::Vec2& point, float duration, float delay);
    void callDeactivateMoveMapTouchBlocker(engine::Node* node, float delay);
    void deactivateMoveMapTouchBlocker();
    bool hasMapZoomInProperty();
    // Where room r sits on the map: its overlay in "homeScroll" space, and the scroll point
    // that centres it; false when the room has no overlay or the map no "homeScroll".
    bool mapPositions(const std::string& room, engine::Vec2& target, engine::Vec2& scroll);

    // Tools (NuzzlepodOndiViewControllerTools.cpp).
    bool notifyToolTouched(engine::Node* node, const std::string& toolId, bool isCategory) override;
    void offerLockedTool(engine::Node* node, const std::string& toolId);
    bool isToolLocked(engine::Node* node) override;
    void delayedNotifyTouchEndedForTooYoung(float dt);
    // Handlers from here on that take NotificationData belong in the withData column of an
    // observer row. onToolRejected() takes nothing and goes in plain, and those with a node
    // pointer fit a menu row. A handler in the wrong column does not compile.
    void toolPressed(const KZS::NotificationData& data);
    void pressTesterTool(const std::string& id, const KZS::NotificationData& data);
    void handleToolTouch(const KZS::NotificationData& data);
    void onToolBackInPlace(const KZS::NotificationData& data);
    void onToolConsumed(const KZS::NotificationData& data);
    void onToolVisited(const KZS::NotificationData& data);
    void onToolRejected();
    void coinThrower(engine::Node* node);
    void refreshToolSlider();
    void CloseDialogPressed(engine::Node* node);
    void nextToolsPressed(engine::Node* node);
    void categoryPressed(const std::string& category);
    void categoryButtonPressed(engine::Node* node);
    void loadTools(float dt) override;
    void toolsLoaded();
    // Whether the layer is the current room's sub-layer of _tools.
    bool isRoomToolsLayer(engine::Node* layer);
    bool isAnimatedToolAfterTouch(engine::Node* node) const;
    void sendAnimatedToolAnalytics(const std::string& toolId);
    // The node is given here but not to decreaseToolPlaceHolderZOrder(), which gets just the id.
    // The node therefore has to be remembered between the two calls, and the id used to lower it
    // must be the one used to raise it.
    void increaseToolPlaceHolderZOrder(engine::Node* node, const std::string& toolId);
    void decreaseToolPlaceHolderZOrder(const std::string& toolId);
    // Static, so it works from the node it is given and has no access to the controller's fields
    // or to the current room.
    static engine::Node* findDynamicToolSliderPlaceholder(engine::Node* node);
    engine::Node* getToolActiveTarget(const std::string& toolId) const;
    // The room's tool node of that id under _tools; null when there is none.
    engine::Node* getRoomTool(const std::string& toolId) const;
    bool allClinicInjuriesHealed() const;
    bool areToolButtonsInPlace() const { return m_toolButtonsInPlace; }
    // A reference to the live field: after setSelectedMarketItem() the same reference reads the
    // new id. The two category getters below behave in the same way.
    const std::string& getSelectedMarketItem() const { return m_selectedMarketItem; }
    const std::string& getCurrentCategory() const { return m_currentCategory; }
    const std::string& getPendingCategory() const { return m_pendingCategory; }
    // _toolSlider is kept beyond the life of the room's tools layer, so the shelf returned here
    // may already have left the scene. Holding a pointer is no proof that the shelf is on screen.
    KZSubLayer* getToolSlider() const;
    // Counts distinct keys in the map: holding "soap" twice and "towel" once gives 2, not 3.
    std::size_t heldPlaceholderCount() const { return m_toolPlaceholders.size(); }
    // Replaces the whole list instead of adding to it: setting {"a", "b"} and then {"c"} leaves
    // {"c"}, and an empty vector clears it. Nothing is redrawn here.
    void setUsableRoomTools(const std::vector<std::string>& tools) { m_usableRoomTools = tools; }
    const std::vector<std::string>& getUsableRoomTools() const { return m_usableRoomTools; }
    int getPlaygroundTutorialState() const { return m_playgroundTutorialState; }

    // The rest of the edition contract, in its first, plain form.
    void createPlotProduct(ToolCounts products) override;
    void giftPressedAddition(engine::Node* node) override;
    engine::Dictionary* buildAwardItems() override;
    void unschedulePetCounters() override;
    bool shouldPreventAlternativeBabyWants() override;
    void activateInGameTutorials() override;
    void resetDressupSprites() override;
    void updateSpecialNodes() override;
    void updateCurrencyInDialogs() override;
    std::string getVisualStateFileName(int state) override;
    void setInventoryCcbi(engine::Dictionary* dictionary) override;
    bool handleBackPressedOnPlaygroundTutorial() override;
    void openKitchenMarket() override;
    void fixMiniGameInfluence(int influence) override;
    void setEnteringMiniGame() override;

    // ---- Market, purchases, profile and store hooks (...Market.cpp).
    static constexpr const char* kMarketItemsCcbi = "ccb/CCBs/UI/dialogs/levelUp/levelUpInventory.ccbi";
    // The growth time of a garden tool as the market shows it ("1h ", "10m ", "59s").
    static std::string growthTimeText(int seconds);
    void launchMarketDialog(engine::Node* node, const std::string& source, const std::string& marketId);
    void populateMarketDialog();
    void delayedBuildMarketItems();
    void furtherDelayedBuildMarketItems(float dt);
    void updateMarketPeriodically(float dt);
    engine::Dictionary* buildMarketItem(const std::string& toolId);
    engine::Dictionary* buildGlobalMarketItem(const std::string& toolId);
    void buildMarketItems(const std::string& location, const std::string& onlyToolId);
    // The two parameters differ on purpose in kind: firstLocation is the call's own copy, while
    // locations is a non-const reference, so the call can alter the caller's list. Pass a copy if
    // the list is needed unchanged afterwards.
    void buildGlobalMarketItems(std::string firstLocation, std::vector<std::string>& locations);
    void notifyMarketItem(const std::string& toolId, const std::string& notificationName);
    void buildMarketItemsUpdateOnly();
    void updateCurrencyInMarket();
    void buyMarketItemPressed(engine::Node* node);
    void profilePressed(engine::Node* node) override;
    void onCloseProfileDialogPressed(const KZS::NotificationData& data) override;
    void onCloseInAppDialog(engine::Node* node) override;
    bool isCurrencyAvailable() override;
    void InAppButtonPressed(engine::Node* node);
    void InAppStoreLayerUnloaded(engine::Node* node);
    void onInAppPurchaseCompleted(const KZS::NotificationData& data);
    void onInAppPurchaseFailed(const KZS::NotificationData& data);
    void onInAppRestoreCompleted();
    // Stores the id and does nothing more: no item is looked up, no dialog is refreshed and no
    // check is made that the id exists.
    void setSelectedMarketItem(const std::string& toolId) { m_selectedMarketItem = toolId; }
    bool isMarketLaunching() const { return m_marketLaunching; }

    // ---- Baby wants and extra energy (...BabyWants.cpp).
    std::string selectNeedForWants() override;
    std::string selectNeedForExtraEnergy();
    float getBabyWantsPeriod(const std::string& name) override;
    bool shouldCloseBabyWants() override;
    void unloadWantsLayer() override;
    void startShowingBabyWants();
    void endShowingBabyWants();
    void extraEnergyLayerLoaded(engine::Node* node);
    void checkBabyWantsOnToolsUsed(float dt);
    void launchBabyWantsOnToolsUsedDelayed(float dt);
    // Starts true, so wants are allowed until some step turns them off.
    bool areWantsAllowed() const { return m_wantsAllowed; }

    // ---- Playground and tap-first tutorials (...Tutorials.cpp).
    static constexpr const char* kPlaygroundTutorialCcbi = "ccb/CCBs/tutorial/playgroundTutorial.ccbi";
    static constexpr const char* kPlaygroundTutorialHandCcbi =
        "ccb/CCBs/tutorial/playgroundTutorialHand.ccbi";
    static constexpr const char* kTutorialDialogsCcbi = "ccb/CCBs/tutorial/dialogs.ccbi";
    // The step a stored tap-first state resumes at: 1 when none or unreadable, 5 from 4 on.
    static int resumedTapFirstTutorialState(const std::string& stored);
    void startPlaygroundTutorial() override;
    // Takes a plain int, so pass the enumerators instead of literals; the compiler will not catch
    // a number that has no step.
    void setPlaygroundTutorialState(int state);
    void playgroundTutorialStart();
    void onPlaygroundTutorialLoaded();
    void playgroundTutorialInitialSteps(bool withBubble);
    void playgroundTutorial1stStorkLoaded();
    void playgroundTutorialWants();
    void playgroundTutorialCurrency();
    void playgroundTutorialBeforeMiniGame();
    void playgroundTutorialAfterMiniGame();
    void playgroundTutorialTools();
    void playgroundTutorialDone();
    void playgroundTutorialBubble(float dt);
    void loadStorkAndBubble(bool withBubble);
    void playgroundLayerExit();
    void playgroundTutorialShadeOff();
    void playgroundOverlaysLoaded();
    void createPlaygroundSequence();
    void playgroundHandNotification(engine::Node* node, int count);
    void onOndiPlaygroundTutorialCompleted();
    void onMiniGameExit();
    void startTapFirstTutorial();
    void setTapFirstTutorialState(int state);
    void moveToNextTapFirstTutorialState();
    // This step has no work of its own. The empty body lets the step sequence call it like the
    // others.
    void tapFirstTutorialStarted() {}
    void tapFirstTutorialGift();
    void tapFirstTutorialTasksBoard();
    void tapFirstTutorialDone();
    void tapFirstTutorialNextTapped();
    void backPressedOnPlaygroundTutorial();
    bool isTutorialOnRoomChange();
    void onRoomChangeTutorials();
    void onMiniGameMoveTutorials();
    int getTapFirstTutorialState() const { return m_tapFirstTutorialState; }
    void setCoinsBeforeTutorialMiniGame(int coins) { m_coinsBeforeTutorialMiniGame = coins; }

    // ---- Gift boxes, celebration, level-up and awards (...Gifts.cpp).
    static constexpr const char* kGiftInventoryCcbi = "ccb/CCBs/UI/dialogs/levelUp/levelUpInventory.ccbi";
    // This press brings a node, while the four gift handlers below take notification data, so the
    // two kinds come in through different tables.
    void plimboGiftPressed(engine::Node* node);
    void onPlimboGiftPressed(const KZS::NotificationData& data);
    void onDoublePlimboGiftPressed(const KZS::NotificationData& data);
    void onTaskPlimboGiftPressed(const KZS::NotificationData& data);
    void onTaskDoublePlimboGiftPressed(const KZS::NotificationData& data);
    void plimboGiftGivenBySpecialOffer(std::string box, int count) override;
    // A timer tick carries neither the box nor the count given to plimboGiftGivenBySpecialOffer(),
    // so anything needed here must be kept in a field between the two calls.
    void plimboGiftGivenBySpecialOfferDelayed(float dt);
    void onPlimboGiftOpen();
    void plimboGiftUpdateLabel();
    void onPlimboConsumableOpen(const KZS::NotificationData& data);
    void onPlimboCurrencyOpen(const KZS::NotificationData& data);
    void onPlimboExperienceOpen(const KZS::NotificationData& data);
    void onShowPlimboGiftReward();
    void onPlateLeave();
    void onConsumableArrived(const KZS::NotificationData& data);
    void onPlimboGiftFinish();
    // Tells the flying rewards where the landing node stands now.
    void notifyItemMove(const std::string& name);
    void onCelebrateEnter(const KZS::NotificationData& data);
    void onCelebrateExit(const KZS::NotificationData& data);
    void levelUpLayerUnloaded(engine::Node* node);
    void giftDialogLayerUnloaded(engine::Node* node);
    void showMilestonesPressed(engine::Node* node);
    void hideAwardButton(float dt);
    void showAwardButton(float dt);
    // Null until an inventory node has been set, so callers must allow for that.
    engine::Node* getInventoryNode() const { return m_inventoryNode; }
    // Hands out the helper itself, not a copy, so changes made through the reference act on the
    // scene's own gift state. The reference must not be kept beyond the controller.
    PlimboGiftHelper& getPlimboGiftHelper() { return m_plimboGiftHelper; }

    // ---- Pet-care counters, idle and scene hooks (...PetCare.cpp).
    void onPetEnter(const KZS::NotificationData& data);
    void onPetExit(const KZS::NotificationData& data);
    void onPetEnterDelayed(float dt);
    void onPetEnterRegularDelayed(float dt);
    void onPetCounterStart(const KZS::NotificationData& data);
    void onPetReappear(const KZS::NotificationData& data);
    void onPetCounterPause();
    void onPetCounterResume();
    // A plain flag, not a counter: after two disables, one enable turns idle back on. Two features
    // that both disable idle can therefore undo each other.
    void onIdleEnable() { m_idleDisabled = false; }
    void onIdleDisable() { m_idleDisabled = true; }
    void validateXpSound();
    void alternateCharacterLayerLoaded(engine::Node* node);
    void alternateCharacterLayerUnloaded(engine::Node* node);
    void useSpritesheetsPressed(engine::Node* node);
    // Gives a menu row a valid target for a press that is meant to have no effect. The parameter
    // is unnamed because it is not used.
    void doNothingPressed(engine::Node*) {}
    void runIdleAnimationAfterDelay(float dt) override;
    void goToPlayGround() override;
    bool shouldShowDailyTasksButton() const override;
    void characterBodyPressed(engine::Node* node) override;
    bool isGardenTooltipState() override;
    void setCharacterVisibilityAndFunction(bool visible);
    void setMouthIdle(bool regular);
    bool isIdleDisabled() const { return m_idleDisabled; }
    bool isUsingSpritesheets() const { return m_useSpritesheets; }

    // ---- Room tutorial status, tutorial events and help pointers (...TutorialStatus.cpp).
    void notifyPendingTutorials();
    void notifyPendingTutorial(const std::string& room, const std::string& statusKey,
                               const std::string& tutorialName);
    void sendTutorialEvent(const std::string& eventName, int step, const std::string& missionName);
    // These three are static and so keep nothing in a controller: the bathroom tutorial's status
    // lives outside the object and does not depend on which instance asks.
    static bool isBathroomTutorialCompleted();
    static void setBathroomTutorialCompleted();
    static void setBathroomTutorialActive();
    void onIntroPetTutorialFinished(const KZS::NotificationData& data);
    void onPlayPetTutorialFinished(const KZS::NotificationData& data);
    void onShowBedroomLampPointer();
    void scheduleBedroomLampPointer();
    void showBedroomLampPointer(float dt);
    void onMobileOnPressed();
    void onMobileOffPressed();
    void onShowBedroomRushButtonPointer();
    void showBedroomRushButtonPointer(float dt);
    void showBedroomSkipSleepPointer(float dt);
    void onHideBedroomRushButtonPointer();
    void onHideBedroomSkipSleepPointer();

    // Help animations (NuzzlepodOndiViewControllerHelp.cpp).
    using HelpRetry = void (NuzzlepodOndiViewController::*)(float);
    void runHelpAnimation(const std::string& name, engine::Node* node, bool flag);
    void loadHelp() override;
    void launchAutoHelp(float dt) override;
    void kitchenHelpPressed(engine::Node* node);
    void playgroundHelpPressed(engine::Node* node);
    void bathroomHelpPressed(engine::Node* node);
    void clinicHelpPressed(engine::Node* node);
    void salonHelpPressed(engine::Node* node);
    void gardenHelpPressed(engine::Node* node);
    void bedroomHelpPressed(engine::Node* node);
    void diaperHelpPressed(engine::Node* node);
    void noHelpPressed(engine::Node* node);
    void salonToolBlocker(engine::Node* node);
    // Easy to mix up with runBathRoomHelpAnimation(). Both have the same signature, so the
    // compiler accepts either one as a retry or timer.
    void runBathHelpAnimation(float dt);
    // Differs from bathroomHelpPressed() by the underscore and the parameter: the plain name takes
    // a node and suits a menu row, the underscored one takes a float and suits a timer or
    // HelpRetry. The kitchen and dress-up pairs follow the same pattern.
    void _bathroomHelpPressed(float dt);
    void _kitchenHelpPressed(float dt);
    void runBathRoomHelpAnimation(float dt);
    void runClinicHelpAnimation(float dt);
    // retry is called with a float and nothing else, so the help name and tool list passed here do
    // not travel with it. A retry method has to build its own arguments again.
    void runHelpAnimationByToolPriority(const std::string& help, const std::vector<std::string>& tools,
                                        const std::string& fallbackTool, HelpRetry retry, bool useFallback);
    void runHelpAnimationOnTool(const std::string& help, engine::Node* tool, engine::Node* target,
                                HelpRetry retry);
    bool isToolHelpLimiter(const std::string& toolId) const;
    void runSalonHelpAnimation(bool capeOnly);
    void runSalonCapeHelpAnimation();
    void showToolSliderHint();
    void onEnergyFull();
    void onCapeEntered();
    void onBathHelpAnimationCompleted();
    void onBathroomToolBackInPlace(const KZS::NotificationData& data);
    bool isToolHelpFinished() const { return m_toolHelpFinished; }

    // Diaper, cape, shower cap and wash states (NuzzlepodOndiViewControllerDiaper.cpp).
    void diaperPressed(engine::Node* node);
    void onChangeDiaper(const KZS::NotificationData& data);
    void onCapeOn();
    void onBathroomEnter(const KZS::NotificationData& data);
    void onSpongeFull();
    void onTowelAllVisited(const KZS::NotificationData& data);
    void pantsAreVisible();
    void pantsAreNotVisible();
    void dirtDiaper(float dt);
    void diaperDone(float dt);
    void showDirtyDiaperParticles(float dt);
    bool isDiaperMode() const;
    // Not const, unlike isDiaperMode() and isBareDiaper(), so it cannot be called through a const
    // reference, and a caller should not assume that asking leaves the state untouched.
    bool isDiaperDirty();
    bool shouldChangeDiaper();
    bool isBareDiaperVisible();
    bool isBareDiaper() const;
    bool isYoungMode();
    bool isCapeOn() const { return m_capeOn; }
    void scheduleDiaper();
    void updateDiaperNode();
    // The value is text, not a bool, and a bool does not convert to it; follow the strings that
    // existing callers pass.
    void setIsBareDiaper(const std::string& value);
    // Changes the flag alone. Showing or hiding the cape's node is a separate step, so a caller
    // that skips it can leave flag and picture out of step.
    void setCapeOn(bool on) { m_capeOn = on; }
    void handleShowerCap(const std::string& room);
    void updateWipeAndBottle();

    // Node hooks, timeline ends and special nodes (NuzzlepodOndiViewControllerHooks.cpp).
    void animationDidComplete(const std::string& name) override;
    void notifyNodeEnterTransitionDidFinish(engine::Node* node) override;
    void headerLayerUnloaded(engine::Node* node) override;
    void loadGardenWarnings();
    // Reports failure through its result, so a caller has to test it before relying on frames from
    // that sheet.
    bool tryLoadSpritesheet(const std::string& name);
    static bool isTrayEntered();
    // The node an Ondi outlet holds (null while unbound or for an unknown name).
    engine::Node* getOndiOutlet(const std::string& name) const;

    // Dress-up and the character's look (NuzzlepodOndiViewControllerDressUp.cpp).
    void dressupItemPressed(engine::Node* node);
    void dressupItemPreviewPressed(engine::Node* node);
    void dressupPreviewPressed(const KZS::NotificationData& data);
    void hideDressupPreviewButton();
    void setDressupItem(engine::Node* node);
    void handleDressupSwitch(const std::string& category);
    void handleDressupPreviewSwitch(const std::string& category);
    void handleLocationDress(const std::string& location);
    void handleDressUp(const std::string& location);
    void handleDressUpShirtsNode(const std::string& location);
    int getAccessoriesCount();
    int getBearDressUpCount();
    void registerDressUpNotification();
    void dressupHelpPressed(engine::Node* node);
    void _dressupHelpPressed(float dt);
    void changeVisualState(float dt) override;
    void attachCharacterVisualState(bool reloadSpots) override;
    void visualChangeEnded();
    void onSpaVisualStateChanged();
    void onHairSalonVisualStateChanged();
    static std::string dressupPriceText(int price, const std::string& currency);
    engine::Node* getDressupPreviewNode() const;
    // The previewed item's purchase; the market's preview purchase takes it over.
    virtual void buyPreviewMarketItemPressed(engine::Node* node, const std::string& toolId);

    // Side panel and categories (NuzzlepodOndiViewControllerSidePanel.cpp).
    void genericSidePanelTabPressed(engine::Node* node);
    void genericSidePanelLayerLoaded(engine::Node* node);
    void onCloseSidePanel(const KZS::NotificationData& data);
    void onSidePanelLayerTouched();
    void onSidePanelLayerTouchedOut();
    void onSidePanelOpened();
    void onSidePanelClosed();
    void loadSidePanel();
    void openSidePanel(float dt);
    void closeSidePanel(float dt);
    void showCategory(const std::string& category);
    // Takes its own copy of the name, so a caller may pass m_pendingCategory or m_currentCategory
    // even if that field is reassigned or cleared during the call.
    void showCategoryPanel(std::string category);
    void closeCategory() override;
    void sendPanelShowNotification(engine::Node* node);
    // The three readers differ in return type alone. None has a separate way to report a missing
    // key, so a caller cannot tell a property that is absent from one that really holds the
    // default returned.
    std::string getPanelCategoryStringProp(const std::string& key);
    bool getPanelCategoryBoolProp(const std::string& key);
    float getPanelCategoryFloatProp(const std::string& key);
    bool isSidePanelOpen() const { return m_sidePanelOpen; }
    bool isSidePanelReloadPending() const { return m_reloadSidePanel; }

protected:
    // Protected, as it is a hook in the base class's start-up and not something for outside
    // callers to run again.
    void addStageObservers() override;
    // Every Ondi observer row runs through here: the row's handler, when it has one.
    virtual void dispatchOndi(const OndiObserverBinding& binding, const KZS::NotificationData& data);

private:
    void bindOndiTables();
    void observeOndi();
    // The signed step lets one helper serve both directions, for instance -1 for back and 1 for
    // forward.
    void stepRoom(int step);
    // Emptying the map is not enough: it destroys the pointers, not the retains behind them. Each
    // node has to be released before its entry is erased.
    void clearToolPlaceholders();
    // Change the field through this setter. Assigning m_homeDialogNode directly would skip both
    // the release of the old node and the retain of the new one; the same goes for m_mapZoomTarget
    // and setMapZoomTarget().
    void setHomeDialogNode(engine::Node* node);
    void setMapZoomTarget(engine::Node* node);
    engine::Node* homeScroll();
    // Derived from the name, so there is no second flag to keep in step: any non-empty
    // m_currentCategory counts as open, and clearing it counts as closed. m_pendingCategory and
    // m_showingCategoryPanel have no say.
    bool isCategoryOpen() const { return !m_currentCategory.empty(); }

    // Ondi outlets, null until the layout binds them.
    engine::Node* _help = nullptr;
    engine::Node* _bottle = nullptr;
    engine::Node* _wipe = nullptr;
    engine::Node* _wipebg = nullptr;
    engine::Node* _diaperPhase1 = nullptr;
    engine::Node* _diaper = nullptr;
    engine::Node* _dirtyDiaper = nullptr;
    engine::Node* _dirtyDiaperParticles = nullptr;
    engine::Node* _categories = nullptr;
    engine::Node* _mouthNode = nullptr;
    // Typed as a Sprite while its neighbours are Nodes, so binding it from a general node needs a
    // cast to the right type. A layout node of another kind must not be stored here.
    engine::Sprite* _inAppButton = nullptr;
    engine::Node* _hairNode = nullptr;
    engine::Node* _hairBack = nullptr;
    engine::Node* _showerCap = nullptr;
    engine::Node* _barberCape = nullptr;
    engine::Node* _dressupShirts = nullptr;
    engine::Node* _tutorialSkip = nullptr;
    KZNode* _platePlaceholder = nullptr;
    KZNode* _consumablePlaceholder = nullptr;
    engine::Node* _appleTestSpecialOffers = nullptr;
    // The six influence sprites start null like the other outlets, and any one of them may be
    // unbound while the rest are set, so test the one about to be used.
    KZSprite* _healthInfluence = nullptr;
    KZSprite* _hungerInfluence = nullptr;
    KZSprite* _hygineInfluence = nullptr;
    KZSprite* _loveInfluence = nullptr;
    KZSprite* _funInfluence = nullptr;
    KZSprite* _energyInfluence = nullptr;
    // Kept: the room's tools layer, and the shelf in it, may go before the next dialog closes.
    Nuzzlepod::NodeRef _toolSlider;

    // Members, in construction order.
    bool m_toolButtonsInPlace = true;
    // Fields are built in the order they are declared, whatever order a constructor lists them in.
    // A field whose initial value reads another one must stay below it.
    bool m_sidePanelOpen = false;
    bool m_showingCategoryPanel = false;
    engine::Node* m_homeDialogNode = nullptr;  // retained while held
    // Holds a retain although it looks like a plain pointer; change it through
    // setDressupPreviewNode().
    engine::Node* m_dressupPreviewNode = nullptr;
    // Look entries up with find(). Reading a missing id with [] would insert a null node, which
    // raises heldPlaceholderCount() by one and puts a null in the path of any loop that releases
    // the nodes.
    std::map<std::string, engine::Node*> m_toolPlaceholders;  // retained while held
    int m_diaperDirtLevel = 101;
    bool m_diaperDirtNotified = false;
    bool m_wantsBubbleDisabledOnClick = false;
    bool m_capeOn = false;
    bool m_backPressedOnce = false;
    std::string m_pendingCategory;
    std::string m_currentCategory;
    std::string m_selectedMarketItem;
    engine::Node* m_mapZoomTarget = nullptr;  // retained while held
    engine::Node* m_inventoryNode = nullptr;
    // The web view's info page: its close and its links are answered in this scene too.
    NuzzlepodInfoPageHelper m_infoPageHelper;
    int m_dirtyDiaperCount = 0;
    std::string m_marketId;
    std::string m_returnLocation;
    bool m_profileOpen = false;
    bool m_useSpritesheets = true;
    bool m_marketLaunching = false;
    bool m_alternateCharacterEnabled = false;
    bool m_visualChangeAfterGiftDialog = false;
    bool m_openedFromTutorial = false;
    bool m_wantsAllowed = true;
    bool m_locationChangeFinished = false;
    bool m_reloadSidePanel = false;
    bool m_toolHelpFinished = false;
    bool m_marketingPopupPending = false;
    bool m_movingToCelebrate = false;
    std::vector<std::string> m_usableRoomTools;
    int m_playgroundTutorialState = PLAYGROUND_TUTORIAL_NOT_STARTED;
    // Has its own numbering, unrelated to the playground enum. It starts at 0, below the lowest
    // step a stored run resumes at, which is 1.
    int m_tapFirstTutorialState = 0;

    bool m_ondiObserving = false;
    bool m_wantsBubbleBlocked = false;
    bool m_bubbleAnimationDisabled = false;
    // The landing point is kept as two floats: a Vec2 member would not compile with just the
    // forward declaration above.
    float m_landingX = 0;
    float m_landingY = 0;
    std::string m_movePrevious;  // the room the running move left
    RoomLayerPair m_roomLayers;

    // ---- Market.
    engine::Dictionary* marketItem(const std::string& toolId, unsigned int mask);
    // A vector of pairs keeps the groups in the order they were added and allows a name twice; a
    // map would sort them by name. selectedCategory is a non-const reference, so the call can
    // report a second result through it.
    std::vector<std::pair<std::string, std::vector<std::string>>> marketGroups(const std::string& location,
                                                                               const std::string& onlyToolId,
                                                                               std::string& selectedCategory);
    // Two bools stand side by side, so swapping updateOnly and withCcbi compiles without a
    // warning. Check their order at each call.
    void postMarketItems(engine::Array* items, bool updateOnly, bool withCcbi);
    bool marketIsGlobal();
    // Gives back three results: the return value plus label and viaVideo by reference. Give both
    // variables a value before the call, so that a path that leaves them alone does not expose an
    // unset bool.
    bool buyCommonSteps(const std::string& toolId, std::string& label, bool& viaVideo);
    void postPurchaseMissionUpdate(const std::string& toolId);
    bool m_openMarketGlobal = false;

    // ---- Baby wants.
    std::string forcedWant();

    // ---- Tutorials.
    void closeProfileAndAwards();
    bool hasShowToolsButton();
    // -1 stands apart from a real balance of 0, so "no amount noted yet" and "no coins" can be
    // told from each other. Test for it before subtracting.
    int m_coinsBeforeTutorialMiniGame = -1;
    bool m_playgroundBubbleShown = false;

    // ---- Gifts.
    void onGiftNodePressed(const KZS::NotificationData& data, bool doubleBox, bool taskReward);
    void openedRewardLabel(const KZS::NotificationData& data, const std::string& quantityKey, bool& instant);
    void loadInventoryNode();
    void notifyItemSlot(const std::string& middle, const KZS::NotificationData& data);
    // The counterpart of loadInventoryNode(). A pointer obtained earlier from getInventoryNode()
    // must not be used after this.
    void releaseInventoryNode();
    std::string m_specialOfferBox;
    // Kept apart from m_movePrevious, which follows the running move: going from the kitchen to
    // the celebration and then on, that field would name the celebration room, not the kitchen.
    std::string m_roomBeforeCelebrate;

    // ---- Pet care.
    void schedulePetTimer(const std::string& name, float delay);
    bool m_idleDisabled = false;

    // ---- Tutorial status.
    void scheduleRepeating(void (NuzzlepodOndiViewController::*timer)(float), const std::string& helpId);
    // The member pointer is the timer's whole identity here, so pass the same method that was
    // scheduled. The helpId given to scheduleRepeating() plays no part in stopping it.
    void unscheduleTimer(void (NuzzlepodOndiViewController::*timer)(float));
    bool m_tutorialFileRead = false;
    int m_tutorialStages = 0;
    int m_tutorialEndStage = 6;
    // Reading a missing name with [] inserts it with the number 0, which then looks like a real
    // entry; use find() when the name may be unknown.
    std::map<std::string, int> m_stageAnalyticsNumbers;

    // Node hooks: the room whose layers stay until its leave timeline ends.
    void onRoomLeft(const std::string& room);
    std::string m_leavingRoom;

    // Dress-up: the previewed item, retained while held and let go when its panel goes.
    void setDressupPreviewNode(engine::Node* node);
    engine::Dictionary* dressupPayload(engine::Node* node, const std::string& notificationId,
                                       const std::string& category);
    // preview is what separates trying an item on from switching to it, since the category is the
    // same in both cases.
    void postDressupSwitch(const std::string& category, bool preview);
};
