/*
 * Declares an abstract scene controller that turns names from layouts and notifications into calls
 * on C++ methods. Table rows pair a name with a member pointer, init binds them, and two protected
 * virtual dispatchers stand between a bound name and its handler. Delayed work comes back through
 * methods that take a float, so the room, tool or mini-game it concerns has to wait in a field.
 * Helpers held by value share the controller's life, while layout nodes are plain pointers that
 * can be null. Derived scenes supply the pure virtual operations; a constructor can't reach those,
 * so start-up goes through init.
 */
#pragma once

#include <boost/date_time/posix_time/ptime.hpp>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kzs/NotificationData.h"
#include "nativeLayers/layers/Nuzzlepod/NuzzlepodSceneManager.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodBaseViewController.h"
#include "nativeLayers/layers/Nuzzlepod/editions/AnimationTestHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/BabyWantsHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/DailyMissionHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/DailyTasksHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/GameCenterHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/GamesManager.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/InGameNotificationController.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/InGameNotificationViewComponent.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/LevelUpHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/LocationsHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/NuzzlepodInAppHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/NuzzlepodToolOverlayHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/PlimboGiftHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/PlotsHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/PrizeHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/RateUsHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/RewardedAdsHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/SpecialOfferHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/TakePhotoHelper.h"
#include "nodes/PetSceneToolQueries.h"

namespace engine {
// Used below through pointers and references, so a declaration is enough here; a source that calls
// into a label, sprite or touch needs the full header. engine::Node, Ref, Dictionary and Array
// aren't declared here and have to come in through the includes above.
class Label;
class Sprite;
class Touch;
class Event;
class Vec2;
}  // namespace engine

// With the declaration alone the compiler knows no base class for these. Turning a KZProgressBar*
// outlet into the engine::Node* that OutletBinding::get returns therefore compiles only where the
// full class is visible.
class CloudHelper;
class GiftNode;
class KZNode;
class KZPressableLayerColor;
class KZPressableNode;
class KZPressableSprite;
class KZProgressBar;
class KZSprite;

// The pet scene: the player's home, room by room. It binds the scene's layouts and
// notifications by fixed tables, runs the scene's lifecycle, touches and touch blocker,
// its dialogs, popup stack and back button, the shared part of room moves, the button
// overlays and the header. It owns one helper per feature and leaves the edition's own
// rooms, looks and tutorials to each edition's scene (the pure operations below).
//
// Sources by topic: NuzzlepodViewController.cpp (construction, start, bindings),
// ...Lifecycle.cpp (stage, foreground, touches, blocker), ...Dialogs.cpp (dialogs, popup
// stack, back button), ...Locations.cpp (rooms), ...Overlays.cpp (button overlays and node
// hooks), ...Header.cpp (tutorial flags, header, scene notifications), ...Bridges.cpp (calls
// on the game's bridges), and one source for each further topic, named after it.
class NuzzlepodViewController : public NuzzlepodBaseViewController, public PetSceneToolQueries {
public:
    // A row of the binding tables: the layout or notification name and the method it reaches.
    struct MenuBinding {
        // A row keeps the pointer and not the text, so the characters must outlive the table.
        // String literals do; the c_str() of a temporary string would dangle.
        const char* name;
        // Plain text that the compiler doesn't compare with the member pointer beside it, so
        // renaming the method leaves this string as it was.
        const char* handler;
        // Calling through a pointer to a virtual method still picks the override, so a row that
        // names homePressed reaches an edition's version. A non-virtual handler such as
        // mutePressed that an edition merely redeclares isn't reached this way.
        void (NuzzlepodViewController::*member)(engine::Node*);
    };
    struct ObserverBinding {
        const char* name;
        const char* handler;
        // There are two shapes because handlers differ: popupLoaded needs the notification's data,
        // popupUnloaded takes nothing. The pointer's type also picks among overloads, so
        // onClosingGameOverPopup here means the version with NotificationData and not the one with
        // a bool. A pointer left out of a row's braces is null, and calling through a null member
        // pointer is undefined, so the caller has to look at which one is set.
        void (NuzzlepodViewController::*withData)(const KZS::NotificationData&);
        void (NuzzlepodViewController::*plain)();
    };
    struct OutletBinding {
        const char* name;
        // A plain function pointer, so a row can hold a static function or a lambda without
        // captures, and the controller has to come in as an argument. bind is given no node; get
        // reads the outlet back.
        void (*bind)(NuzzlepodViewController&);
        engine::Node* (*get)(const NuzzlepodViewController&);
    };

    // Under language rules before C++17, a static constexpr member needs a definition outside the
    // class once a reference is bound to it, as std::min and std::max do with their arguments.
    static constexpr int TOUCH_BLOCKER_ACTION_TAG = 3789347;
    static constexpr float SHORT_TOUCH_BLOCK = 0.13f;
    static constexpr float LONG_TOUCH_BLOCK = 2.0f;

    // The model comes in by reference and isn't owned, so it must outlive the scene. While this
    // constructor runs the object isn't yet an edition's scene: a virtual call stays in this class
    // and a call to a pure operation is undefined. Work that needs the edition, such as
    // initLocations, belongs in init.
    NuzzlepodViewController(GameCharacterInterface& model, int firstLocationIndex);
    // By the time this body runs, the edition's part of the object is already destroyed, so
    // virtual calls no longer reach it. Clean-up that depends on an edition's override has to
    // happen earlier, for example when the scene leaves the stage.
    ~NuzzlepodViewController() override;

    // Start (NuzzlepodViewController.cpp).
    virtual bool init();
    void resetModel();
    virtual bool initAdditions();
    // The rows hold member pointers and no object, so they can be read without a controller, which
    // joins a row when the call is made. The reference is const, so a caller can't add a row for
    // one scene at run time.
    static const std::vector<MenuBinding>& menuBindings();
    static const std::vector<ObserverBinding>& observerBindings();
    static const std::vector<OutletBinding>& outletBindings();
    // The names bound by init, in the order they were bound.
    const std::vector<std::string>& boundMenuHandlers() const;
    // Comes back by reference and not as a copy: a reference kept after the controller is
    // destroyed dangles, and one kept across a later bind sees the longer list.
    const std::vector<std::string>& boundOutlets() const;
    const std::vector<std::string>& observedNotifications() const;
    // The node an outlet holds (null while unbound or for an unknown name).
    engine::Node* getOutlet(const std::string& name) const;
    bool isFreshStart() const;
    const std::vector<std::string>& getNonInterruptableAnimations() const;
    GameCharacterInterface* getGameCharacter(bool forAnalytics) override;

    // Stage, touches and the touch blocker (NuzzlepodViewControllerLifecycle.cpp).
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    virtual void onEnterForeground();
    void setLoadingScreenVisible(bool visible);
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    bool isTouchBlocked() const;
    float getIdleTime() override;
    void touchBlocker(bool longBlock);
    void touchUnblocker(engine::Node* sender);
    void onRewardedAdTouchBlocker() override;
    void activateTouchBlocker() override;
    void deactivateTouchBlocker() override;
    void activateTransparentTouchBlocker();
    void deactivateTransparentTouchBlocker();
    void onActivateTouchBlocker();
    void onDeactivateTouchBlocker();
    // Takes nothing but a time, like delayedDeactivateTouchBlocker, notifyLocationChangeEnded and
    // startMiniGameDelayed. What such a step acts on must be stored before it runs, and the scene
    // may have changed between the request and the call.
    void cleanTouchBlocker(float dt);
    void delayedDeactivateTouchBlocker(float dt);
    void onIdleAfterMovingToLcoation(float dt);
    void notifyLocationChangeEnded(float dt);
    void setIsWatchingRVInMinigame(bool watching);
    bool isSceneReady() const;
    bool wereAnnouncementsShown() const;
    bool isInLocation() const;

    // Dialogs, popup stack and back button (NuzzlepodViewControllerDialogs.cpp).
    KZLayer* loadDialogLayer(const std::string& file, const std::string& name) override;
    // The key is the file alone, while loadDialogLayer also takes a name. Two dialogs loaded from
    // one file under different names can't be told apart by this question.
    bool isDialogLoaded(const std::string& file) override;
    void setClosingDialog(KZSubLayer* dialog) override;
    KZSubLayer* getClosingDialog() const;
    engine::Node* dynamicDialogLoader(engine::Node* node);
    void popupLoaded(const KZS::NotificationData& data);
    // Unlike popupLoaded, this gets no data, so the stack itself has to settle which popup left.
    // That is why a popup without a layer still needs its entry: loading A, one without a layer,
    // then B gives A, null, B, and three unloads match three entries. Code that walks the stack
    // must test for null.
    void popupUnloaded();
    void popDialogStack();
    void unloadAllDialogs();
    // The popups on screen, in load order (a popup that announced no layer is null).
    std::vector<KZLayer*> getPopupStack() const;
    virtual void homePressed(engine::Node* node);
    void homeLayerUnloaded(engine::Node* node);
    bool isHomeDialogOpen() const;
    void onBackPressed(const KZS::NotificationData& data);
    // The part of the back button that editions can override. It gets the operation as plain text,
    // whereas onBackPressed takes the notification and isn't virtual, so an edition changes the
    // reaction here without handling the notification's data.
    virtual void handleBackPressed(const std::string& operation);
    void moveToCoverPage();
    void fakeAndroidBackButton();
    void tutorialPressed(engine::Node* node);
    void delayedStartTutorial(float dt);
    // delayedStartTutorial receives only a time, so the scene's name has to be in place before
    // that step runs.
    void setTutorialSceneName(const std::string& name);
    void setVisualStateChanging(bool changing);
    bool isVisualStateChanging() const;
    void setRestroomWants(bool wants);

    // Rooms (NuzzlepodViewControllerLocations.cpp).
    std::string getCurrentLocation() override;
    std::string getNeedFromCurrentLocation();
    bool isLocationChanging() const;
    void setLocationChanging(bool changing);
    int getRequiredLevel(const std::string& id, OverlayMaskType type, bool shown);
    bool isLocationLocked(const std::string& location);
    void gotoToLocation(const std::string& location) override;
    void moveToLocationNotification(const KZS::NotificationData& data);
    // Whether a room named from outside (a notification, stored data) is one of the edition's.
    bool isKnownRoom(const std::string& room, const char* caller);
    virtual void moveToLocationPressed(engine::Node* node);
    void moveToLocationOnPressWithDelay(engine::Node* node, float delay);
    void delayedMoveToLocationOnBabywantPress(float dt);
    virtual void loadFirstLocation();
    virtual bool initNewLocation(const std::string& location, bool flag);
    virtual bool isNextLocationTheSame(const std::string& location);
    void locationChangeEndedDelayed(float dt);
    const std::string& getLocationChangeSource() const;
    void setLocationChangeSource(const std::string& source);
    bool isMovingFromBabyWants() const;
    void setMovingFromBabyWants(bool moving);
    // Hands out a helper owned by this controller through a mutable reference, as getGamesManager
    // and getRewardedAdsHelper do. The caller can change its state but must not keep the reference
    // longer than the scene lives.
    LocationsHelper& getLocationsHelper();

    // Button overlays and node hooks (NuzzlepodViewControllerOverlays.cpp).
    void notifyNodeEnterTransitionDidFinish(engine::Node* node) override;
    void notifyNodeExit(engine::Node* node) override;
    engine::Node* getOverlay(engine::Node* node, const std::string& overlayId) override;
    unsigned int getOverlayMask(engine::Node* node, const std::string& id, OverlayMaskType type);
    void updatePriceLabelOverlay(engine::Node* node, const std::string& id);
    bool updateOverlays(engine::Node* node, const std::string& id, OverlayMaskType type);
    // updateOverlay and updateOverlays are overload sets. An edition that declares just one
    // version hides the others of that name for calls made through its own type; a using
    // declaration in the edition brings them back. Calls through this class still see the full
    // set.
    virtual void updateOverlay(const std::string& toolId);
    virtual void updateOverlay(const KZS::NotificationData& data);
    virtual void updateOverlays();
    void onUpdateOverlayRequest(const KZS::NotificationData& data);
    void updateLocationOverlays();
    engine::Node* getLocationOverlay(const std::string& location);
    static void setNodeIncludingChildrenVisible(engine::Node* node);
    // The pointer comes from a map that doesn't keep the node alive, so an entry must be gone
    // before its button is. Look the button up when it is needed and allow for null, rather than
    // holding the result across a room change or a layout reload.
    engine::Node* getRegisteredButton(const std::string& key) const;
    const std::vector<KZProgressBar*>& getNeedBars() const;
    const std::map<std::string, int>& getMiniGameRequiredLevels() const;
    // The getter above gives a const map, so code outside the class empties it through this call.
    // References to single levels taken from the map before the call are invalid afterwards.
    void clearMiniGameRequiredLevels();

    // Tutorial flags, header and scene notifications (NuzzlepodViewControllerHeader.cpp).
    static bool isPlaygroundTutorialCompleted();
    // Static, as are the other questions about tutorial progress down to isTapFirstTutorialActive.
    // Their answers can't rest on fields of a scene, so the progress isn't tied to the life of one
    // controller, and two controllers would see the same state.
    static bool isPlaygroundTutorialStarted();
    static bool isPlaygroundTutorialAfterGame();
    static bool isPlaygroundTutorialRunning();
    static void setPlaygroundTutorialNotStarted();
    static void setPlaygroundTutorialStarted();
    static void setPlaygroundTutorialMiniGamePlayed();
    static void setPlaygroundTutorialActive();
    // Not static, unlike the four setters above: completing the tutorial needs a live scene, while
    // marking it as not started, started, played or active doesn't.
    void setPlaygroundTutorialCompleted();
    static bool isExtendedTutorialCompleted();
    static bool isPetTutorialCompleted();
    static void setPetTutorialCompleted();
    static bool isTapFirstTutorialCompleted();
    static bool isTapFirstTutorialActive();
    static void setTapFirstTutorialCompleted();
    static void setTapFirstTutorialActive();
    // Asks about this scene and so needs an instance. isTapFirstTutorialActive is static and can't
    // look at nodes of a particular scene, which means the two answers may differ.
    bool isTapFirstTutorialOnScreen();
    virtual void setRunPlaygroundTutorial(bool run);
    bool canRunPlaygroundTutorial() const;
    bool timeForPlaygroundTutorial();
    static void setIsFirstTimeUser(bool firstTime);
    void onPlaygroundTutorialCompleted();
    void onExtendedTutorialCompleted();
    void onPlaygroundToolsLoaded();
    void playgroundTutorialShowToolsPressed(const KZS::NotificationData& data);
    void playgroundTutorialFinalPressed(const KZS::NotificationData& data);
    virtual void headerLayerLoaded(engine::Node* node);
    virtual void headerLayerUnloaded(engine::Node* node);
    void onHeaderEnterTransitionDidFinish();
    void updateViewPeriodic(float dt);
    void updateView();
    void reloadPlaygoundLayers();
    bool updateDebugButtons();
    bool isCheatMode();
    void dropDownPressed(engine::Node* node);
    void postNotification(const std::string& name, engine::Dictionary* dictionary) override;
    // This pair takes either a raw dictionary or finished notification data. A literal nullptr as
    // the last argument picks this version, since a pointer conversion ranks above building a
    // NotificationData. An edition that overrides one version should override or re-expose the
    // other, or it is hidden in that class.
    virtual void notifySpecificNode(engine::Node* node, const std::string& name,
                                    engine::Dictionary* dictionary);
    virtual void notifySpecificNode(engine::Node* node, const std::string& name,
                                    const KZS::NotificationData& data);
    // The prefix is taken by value because an override must repeat the base's parameter types
    // exactly. The body can change its copy without touching the caller's string.
    engine::Node* getItemNodeById(const std::string& id, std::string prefix) override;
    void animationTestLayerLoaded(engine::Node* node);
    void animationDidComplete(const std::string& name) override;
    void setNeedsInitialised(bool initialised);
    bool areNeedsInitialised() const;

    // Edition contract: each edition's scene gives these.
    virtual void createPlotProduct(ToolCounts products) = 0;
    // An edition that leaves one operation of this block unwritten stays abstract and can't be
    // created. Adding an operation here therefore breaks the build of every edition until each has
    // a body for it.
    virtual void initLocations(int firstLocationIndex) = 0;
    // This and getNeedFromLocation are lookups in opposite directions, so an edition has to keep
    // them in step. If a need leads to a room, that room should lead back to the same need, or
    // code that goes there and back ends up on another one.
    virtual std::string getLocationFromNeed(const std::string& need) = 0;
    virtual std::string getNeedFromLocation(const std::string& location) = 0;
    // Three bools in a row give the compiler nothing to check: swapped flags compile, and so does
    // an int, or a pointer such as a string literal, which converts to true. Compare the order
    // with an edition's definition before adding a call.
    virtual bool moveToLocation(const std::string& location, bool flag1, bool flag2, bool flag3) = 0;
    virtual void giftPressedAddition(engine::Node* node) = 0;
    // Returns the type that showRewardButtonState and hasRewardWaiting take, so the same
    // dictionary can feed both. The raw pointer says nothing about ownership; a caller that keeps
    // it past the current call has to settle that itself.
    virtual engine::Dictionary* buildAwardItems() = 0;
    virtual void unschedulePetCounters() = 0;
    virtual void onLocationChangeEnded() = 0;
    virtual bool shouldPreventAlternativeBabyWants() = 0;
    virtual void activateInGameTutorials() = 0;
    virtual void resetDressupSprites() = 0;
    virtual void updateSpecialNodes() = 0;
    virtual void updateCurrencyInDialogs() = 0;
    virtual std::string getVisualStateFileName(int state) = 0;
    virtual void setInventoryCcbi(engine::Dictionary* dictionary) = 0;
    virtual bool handleBackPressedOnPlaygroundTutorial() = 0;
    virtual void moveToLocationOnPress(engine::Node* node, bool flag, const std::string& text) = 0;
    virtual void openKitchenMarket() = 0;
    virtual void fixMiniGameInfluence(int influence) = 0;
    virtual void setEnteringMiniGame() = 0;

    // Handlers bound by name; each topic's source holds its bodies.
    void mutePressed(engine::Node*);
    // Returning void and taking one engine::Node* is the shape MenuBinding::member requires.
    // Adding a parameter or a default argument to one of these stops its row from compiling or
    // from matching.
    void levelUpPressed(engine::Node*);
    void levelDownPressed(engine::Node*);
    void giftPressed(engine::Node*);
    void startMiniGamePressed(engine::Node*);
    void awardItemPressed(engine::Node*);
    void awardRewardPressed(engine::Node*);
    void showRewardedAdPressed(engine::Node*);
    void playOnPressed(engine::Node*);
    // Virtual, so an edition's override is also what the binding table reaches. Handlers around it
    // without the keyword have one body for the editions.
    virtual void gameCenterPressed(engine::Node*);
    void needBarPressed(engine::Node*);
    void moveToPlaygroundPressed(engine::Node*);
    void babyWantsPressed(engine::Node*);
    virtual void characterBodyPressed(engine::Node*);
    void generateGemsPressed(engine::Node*);
    // Static and without a node, so its address doesn't fit MenuBinding::member; it is called
    // directly and not through a row.
    static void resetAnnouncementGem();
    virtual void helpPressed(engine::Node*);
    virtual void profilePressed(engine::Node*);
    void dailyMissionsLayerLoaded(engine::Node*);
    void announcementsLayerLoaded(engine::Node*);
    void dailyMissionsLayerUnloaded(engine::Node*);
    void specialOfferDialogLayerUnloaded(engine::Node*);
    void showAnnouncementsPressed(engine::Node*);
    void rateUsShowSendMailPressed(engine::Node*);
    void rateUs5StarsPressed(engine::Node*);
    void rateUsSendMailPressed(engine::Node*);
    void dontShowRateUsAgainPressed(engine::Node*);
    void showRateUsAgainPressed(engine::Node*);
    void dailyTasksButtonPressed(engine::Node*);
    void missionStackButtonPressed(engine::Node*);
    void collectDailyTasksRewardPressed(engine::Node*);
    void SkipSleepPressed(engine::Node*);
    void adDebugLayerLoaded(engine::Node*);
    void RVDebugMenuLayerLoaded(engine::Node*);
    void freeCoinsPressed(engine::Node*);
    void cloudSyncPressed(engine::Node*);
    void showOptionsPressed(engine::Node*);
    virtual void currencyHeaderPressed(engine::Node*);
    void gemsHeaderPressed(engine::Node*);
    void dailyBonusLayerUnloaded(engine::Node*);
    void miniGamesFinishDialogLayerUnloaded(engine::Node*);
    void retryLastMiniGamePressed(engine::Node*);
    void headerForMiniGameLayerUnloaded(engine::Node*);
    void awardsLayerUnloaded(engine::Node*);
    void profileLayerUnloaded(engine::Node*);
    void plotPressed(engine::Node*);
    void plotSkipped(engine::Node*);
    void coinCollectorPressed(engine::Node*);
    void skipMissionPressed(engine::Node*);
    void rewardMissionPressed(engine::Node*);
    void gotoScenePressed(engine::Node*);
    virtual void toggleAnimationHolder(engine::Node*);
    void promotionLayerUnloaded(engine::Node*);
    void ReduceSleepPressed(engine::Node*);
    void specialOfferPressed(engine::Node*);
    void closeSpecialOfferDialogPressed(engine::Node*);

    void onCurrencyChanged(const KZS::NotificationData&);
    void handleSleepingMode(const KZS::NotificationData&);
    void handleGiftPrize(const KZS::NotificationData&);
    void loadMiniGameDialog(const KZS::NotificationData&);
    void onMiniGameOver(const KZS::NotificationData&);
    void onMiniGameStart(const KZS::NotificationData&);
    // Shares its name with a version that takes a bool. Code that takes the address without a
    // target type, for instance with auto, is ambiguous and needs a cast.
    void onClosingGameOverPopup(const KZS::NotificationData&);
    void onResumeLastMiniGame(const KZS::NotificationData&);
    void onHideInfluenceTooltip(const KZS::NotificationData&);
    void onClosingGameOverPopup_Step2(const KZS::NotificationData&);
    void onApplyInfluence(const KZS::NotificationData&);
    void onMilestoneAchieved(const KZS::NotificationData&);
    void onAwardAchieved(const KZS::NotificationData&);
    void onLocalNotification(const KZS::NotificationData&);
    void onCreateInfluence(const KZS::NotificationData&);
    void onAutoInfluence(const KZS::NotificationData&);
    // Takes no data and so fits ObserverBinding::plain, as onHygieneFull and the three wants-layer
    // methods further down do. Giving it a parameter would move its row to the other pointer.
    virtual void onCharacterBodyRubbed();
    void onCharacterNameEditingDidEnd(const KZS::NotificationData&);
    void onPauseBackgroundMusic(const KZS::NotificationData&);
    void onResumeBackgroundMusic(const KZS::NotificationData&);
    void onGenerateCoins(const KZS::NotificationData&);
    void onActivateSpot(const KZS::NotificationData&);
    void onShowAllSpots(const KZS::NotificationData&);
    void onMiniGameCreated(const KZS::NotificationData&);
    virtual void onCloseProfileDialogPressed(const KZS::NotificationData&);
    void onDressUpItemBecomeVisible(const KZS::NotificationData&);
    void onDressUpTint(const KZS::NotificationData&);
    void onShowRateUs(const KZS::NotificationData&);
    virtual void onHygieneFull();
    void onLevelUpDialogLaunched(const KZS::NotificationData&);
    void onEnterMarket(const KZS::NotificationData&);
    void onToolSliderNotification(const KZS::NotificationData&);
    void onCoinsInfluenceArived(const KZS::NotificationData&);
    void gardenSceneExit(const KZS::NotificationData&);
    void manualCollector(const KZS::NotificationData&);
    void missionStackShow(const KZS::NotificationData&);
    void dailyTasksDialogShow(const KZS::NotificationData&);
    void onReduceSleepTime(const KZS::NotificationData&);
    void onMinigameInlineStart(const KZS::NotificationData&);
    void onMinigameInlineStop(const KZS::NotificationData&);
    void onMinigameInlinePause(const KZS::NotificationData&);
    void onMinigameInlineResume(const KZS::NotificationData&);
    void onMoodRVRefused(const KZS::NotificationData&);
    void onUpdateBedroomProgressTimer(const KZS::NotificationData&);
    void debugRVResume(const KZS::NotificationData&);
    void debugRVPause(const KZS::NotificationData&);
    void onCloudDialogClosed(const KZS::NotificationData&);
    void onRestroomFromBabyWant(const KZS::NotificationData&);
    void onRestroomPhase1Started(const KZS::NotificationData&);
    void onRestroomPhase1Completed(const KZS::NotificationData&);
    void onRestroomPhase2Started(const KZS::NotificationData&);
    void onRestroomPhase2Completed(const KZS::NotificationData&);
    void onRestroomFinished(const KZS::NotificationData&);
    void onRestroomFinishedManual(const KZS::NotificationData&);
    void onRestroomHelpManual(const KZS::NotificationData&);
    void cancelRestroomToiletHelpAnimation(const KZS::NotificationData&);
    void cancelRestroomHelpAnimation(const KZS::NotificationData&);
    void cancelSinkSmallHelpAnimation(const KZS::NotificationData&);
    void onInvokeRandom(const KZS::NotificationData&);
    void onRatePressedClose(const KZS::NotificationData&);
    void onRatePressedLater(const KZS::NotificationData&);
    virtual void unloadWantsLayer();
    virtual void enableBabyWants();
    virtual void disableBabyWants();
    void buySpecialOfferDialogPressed(const KZS::NotificationData&);
    void launchBabyWantsOnNeedFull(const KZS::NotificationData&);

    void updateCurrencyLabel(int amount, const std::string& currency);
    // The float makes this the timed form and activateSpots() the direct one, the same split as
    // updateViewPeriodic and updateView. Code that wants the work done now calls the plain form
    // and doesn't have to make up an elapsed time.
    void activateSpotsPeriodic(float dt);
    void activateSpots();
    virtual void launchAutoHelp(float dt);
    void logEnergyStatusAnalytics(const std::string& source);
    void launchDailyBonus();
    bool syncRvPrize();
    void connectToCloud();
    bool showAnnouncements();
    void onPauseMiniGamePressed(float dt);
    void refreshCloudButtonDelayed(float dt);
    void showCloudUseDialogDelayed(float dt);
    void updateNeeds(bool animated);
    void updateLevel();
    void updateXP(bool animated);
    void updateCurrency(const std::string& currency) override;
    // The version without a name isn't virtual and isn't part of the base's interface, whereas the
    // one above overrides it. A helper that knows only the base class can refresh one named
    // currency and can't reach this call.
    void updateCurrency();
    void initiateMiniGameConsume();
    void updateRewardButton(float dt);
    void updateAnnouncements(float dt);
    void updateDailyTasksButton(float dt);
    void updateMissionStackButton(float dt);
    void updateGiftNode();
    virtual void loadTools(float dt);
    virtual void changeVisualState(float dt);
    void exitSleepingMode();
    // Takes a time and so can run as a delayed step, while exitSleepingMode can't without a
    // wrapper. A delayed entry may arrive after the pet was woken, so the state at the time of the
    // call counts and not the state at the request.
    void enterSleepingMode(float dt);
    void logRoomEnteredAnalytics(int index, const std::string& source);
    void logLocationClickedAnalytics(const std::string& location);
    // The two rooms are neighbouring strings of the same type, so swapping them compiles and
    // reverses the move in the event. The room that was left comes first.
    void logLocationChangedAnalytics(const std::string& from, const std::string& to, bool flag);

    // ---- Header views, sleep, influences, analytics, the pet's look, idle, baby wants and
    // room tools (...Needs.cpp, ...Sleep.cpp, ...Influences.cpp, ...Analytics.cpp,
    // ...VisualState.cpp, ...Idle.cpp, ...BabyWants.cpp, ...RoomTools.cpp).

    // Need bars, experience, level and currency counters (...Needs.cpp).
    void initNeedsUpdate();
    bool notifyNeedFilling(const std::string& need);
    // Differs from updateLevel() by the float alone. Passing its address to a template needs a
    // cast to name the version, and even updateLevel(0) lands here, because the int converts.
    void updateLevel(float dt);
    void updateCurrencyLoop(const std::string& currency);
    void updateMarketCurrencyLabel(int amount);
    void increaseCurrency(int amount, const std::string& currency) override;
    // The model's amount and the number on screen are separate values: getCurrencyViewValue reads
    // the shown one and is const, and this one asks the model. While the header is counting the
    // two can differ, so decisions about paying belong on the model's amount.
    int getCurrencyModelAmount(const std::string& currency);
    int getCurrencyViewValue(const std::string& currency) const;
    void setCurrencyViewValue(int amount, const std::string& currency);
    bool getUpdatingCurrency(const std::string& currency) const;
    // The flag comes before the currency, the reverse of what the getter might suggest. A string
    // literal passed first would convert to true without an error, so check the order at each new
    // call.
    void setUpdatingCurrency(bool counting, const std::string& currency);
    int getCurrencyIncreaseValue(const std::string& currency);
    virtual std::string getCurrencySignChar(const std::string& currency);
    int getScoreValue(const std::string& name) override;
    void setScoreValue(const std::string& name, int value) override;
    int getToolRequiredLevel(const std::string& toolId) override;
    int getToolCount(const std::string& toolId) override;
    void initMuteButton();
    void setLastRoomNeedValue(int value);
    int getLastRoomNeedValue() const { return m_lastRoomNeedValue; }
    int getLastXpPercentage() const;

    // Influences, consumables, coins from scenery, consumption and spots (...Influences.cpp).
    bool consumeTool(const std::string& toolId, int times) override;
    KZSprite* getInfluenceSprite(const std::string& influenceeId);
    // homeNode and propertyNode have the same type and stand side by side, so a swap goes
    // unnoticed by the compiler. createAutoConsumableSprite takes the same arguments, and the
    // private addConsumableSprite takes them plus the autoCollect flag that separates the two.
    void createConsumableSprite(KZSprite* look, engine::Node* homeNode, engine::Node* propertyNode,
                                const std::string& consumableId, int quantity);
    void createAutoConsumableSprite(KZSprite* look, engine::Node* homeNode, engine::Node* propertyNode,
                                    const std::string& consumableId, int quantity);
    void generateCoinsForTouchedNode(engine::Node* node);
    void notifySpot(const std::string& spotId);

    // Room tools and dress-up items (...RoomTools.cpp).
    void setDressupItemToolId(const std::string& toolId);
    void tintColorDressupCategory(engine::Node* node);
    bool notifyDressupItemBecomeVisible(const std::string& toolId);
    const std::map<std::string, std::vector<std::string>>& getShownDressupItems() const;
    // Tool targets: the first of the tool's "toolTargetIds" with something left to do (an
    // active spot, else a target on screen); null when none has.
    engine::Node* getToolActiveTarget(engine::Node* toolNode) const;

    // Idle animations and tool reactions (...Idle.cpp).
    bool runIdleAnimation() override;
    virtual void runIdleAnimationAfterDelay(float dt);
    void runToolReaction(const std::string& toolId);
    void forceIdleAnimation(float dt);
    int nonInterruptableAnimationsRunningCount(engine::Node* layer);
    const std::string& getCurrentIdleAnimation() const;
    // Records the name and nothing more: no timeline starts or stops here. Calling it without
    // starting that animation leaves the scene remembering something that isn't running.
    void setCurrentIdleAnimation(const std::string& name) { m_currentIdleAnimation = name; }
    const std::string& getCurrentMood() const;

    // Sleep, the countdown, skips and reducers (...Sleep.cpp).
    static constexpr int SLEEP_RE_READ = -1;
    // Both marks are negative, so a real count from 0 up can't collide with them, but they lie
    // next to each other: subtracting one second from SLEEP_RE_READ (-1) gives -2, which is
    // SLEEP_HOLD. Test for the marks before counting down or showing the value.
    static constexpr int SLEEP_HOLD = -2;
    // Static, so the text comes from the seconds passed in and not from the scene's countdown. A
    // caller holding SLEEP_RE_READ or SLEEP_HOLD has a mark and not a time, and has to sort that
    // out first.
    static std::string sleepCountdownText(int seconds);
    void updateSkipSleepLabels(bool start);
    virtual void loadHelp();
    void logSkipSleepAnalytics(std::string name, int amount, int spent, const std::string& currency,
                               std::string itemType, bool incentivized, int percent);
    int getSleepReductionTotal() const;
    void resetSleepReductionTotal();
    int getRemainingSleepSeconds() const;

    // Analytics events (...Analytics.cpp).
    void logItemTransactionAnalytics(const std::string& toolId, int amount, bool incentivized);
    void logItemTransactionAnalytics(const std::string& itemName, const std::string& itemType, int itemAmount,
                                     int spent, const std::string& currency, bool incentivized);
    // The two ints run in the opposite order to the six-argument event above. There the items
    // gained come first and the price second, so 5 items for 20 coins is passed as 5, 20; here the
    // amount spent leads, and exchanging 20 for 5 is passed as 20, 5.
    void logItemTransactionExchangeAnalytics(const std::string& spentCurrency, const std::string& itemType,
                                             int spent, int received, const std::string& receivedCurrency,
                                             bool incentivized);
    void logItemClickedAnalytics(const std::string& eventName, const std::string& toolId, bool incentivized);
    // Gets the coins and nothing else about the game. Its id, start time and end reason have
    // separate setters below, which must be called before this event if they are to describe the
    // same game.
    void logMiniGameOverAnalytics(int coins);
    // Two bools stand together here, one for the bonus and one for the ad. Swapped, they still
    // compile and the event simply reports the wrong one.
    void logBonusCollectedAnalytics(int amount, const std::string& currency, bool incentivizedBonus,
                                    bool incentivizedAd, const std::string& bonusType) override;
    void logAnnouncementsAppearedAnalytics();
    void setMiniGameAnalytics(const std::string& miniGameId, int startPlayTime);
    void setMiniGameEndReason(const std::string& reason);
    static void resetFirstLocationClickLogged();

    // Baby wants in the scene (...BabyWants.cpp).
    void launchBabyWantsOnNeedFullDelayed(float dt);
    bool getBabyWantsAnimationDisabled() override;

    // The pet's look: visual states and layout-driven variants (...VisualState.cpp).
    void loadCharacterVisualState();
    virtual void attachCharacterVisualState(bool reloadSpots);
    void rescaleCharacter();
    void pauseRecursiveAllChildren(engine::Node* node);
    void resumeRecursiveAllChildren(engine::Node* node);
    virtual void startPlaygroundTutorial();
    int getCurrentVisualState() const;
    // The look already on the pet, taken as the current one.
    void setCurrentVisualState(int state);
    // Tells whether a look is waiting in m_preparedStateLayer, which is null when none has been
    // prepared.
    bool hasPreparedStateLayer() const;

    // Timelines of the scene: the start guard, the start and end hooks and one-shot calls
    // on a timeline's end (...Animations.cpp).
    using AnimationCallback = void (engine::Ref::*)(engine::Ref*);
    void runAnimation(const std::string& name, engine::Node* node, bool tween) override;
    // The animation tester's menu entries.
    void runAnimationFromMenu(engine::Ref* sender, const std::string& name);
    void animationWillStart(const std::string& name) override;
    void completedAnimationSequenceNamed(KZCCBAnimationManager* manager,
                                         const std::string& sequence) override;
    // A method of a class derived from engine::Ref needs a static_cast to AnimationCallback, and
    // the target must really be of that class when the call is made. The target is retained
    // meanwhile, so passing the controller itself keeps the scene alive until the call has run or
    // been dropped. Registering the same call twice stores two entries.
    void addAnimationCallback(const std::string& name, engine::Ref* target, AnimationCallback method,
                              engine::Ref* argument);
    virtual void allNonInterruptableAnimationsDidComplete();
    // The animation tester's menu of timelines, which an edition may build.
    virtual void createAnimationsMenu();
    virtual void removeAnimationsMenu();
    bool isNonInterruptable(const std::string& name) const;
    int nonInterruptableAnimationsRunningAnywhere();

    // Help and the pet's body (...Help.cpp).
    int getDelayUntilAutoHelp() const;
    // The room's help after a move, seconds from now; the due time is kept for the scene.
    void scheduleAutoHelpAfter(int seconds);
    // Returns a reference to the field, so a kept reference changes when help is scheduled again;
    // copy the value to compare two due times. Before the first scheduling it is boost's
    // not_a_date_time, and a difference taken with that isn't a usable duration.
    const boost::posix_time::ptime& getAutoHelpDueTime() const { return m_autoHelpDueTime; }
    virtual void runHelpAnimation(const std::string& name, engine::Node* node, bool flag);

    // Restroom trips (...Restroom.cpp).
    void scheduleRestroom();
    // The argument is a time and not the new value. setRestroomNeeded(false) compiles, since a
    // bool converts to 0.0f, but it doesn't say that the need is over.
    void setRestroomNeeded(float dt);
    bool isRestroomNeeded();
    bool shouldGoToRestroom();
    bool shouldGoToRestroomIntensity();
    bool shouldGoToRestroomDebug();
    void resetRestroomDebug();
    void runRestroomToiletHelp(float dt);
    bool didComeFromBabyWant() const;
    // Const, so it can report the mark without changing the scene. isRestroomNeeded isn't const
    // and may do more than read, which makes this the one to use where a mere look is wanted.
    bool isRestroomMarkedNeeded() const;
    const std::string& getRestroomReturnLocation() const;

    // The wants bubble (...BabyWants.cpp).
    bool shouldPreventBabyWants(bool ignoreNeedLimit) override;
    void showBabyWants(const std::string& room, bool forced) override;
    virtual void unloadBabyWants(float dt);
    virtual void adjustBabyWantsPosition();
    // An edition keeps bubbles off with this (a layout flag, a tutorial).
    virtual bool isWantsBubbleBlocked() const;

    // The tooltip over waiting influences (...Influences.cpp).
    void updateInfuenceTutorial(float dt);
    void showInfluenceTooltip(engine::Ref* sprite, const engine::Vec2& position);
    void hideInfluenceTooltip(engine::Ref* sprite);
    bool isInfluenceTooltipDismissed() const;

    // Cloud save, the social game service and the photo (...Cloud.cpp, ...Photo.cpp).
    void connectToCloudDelayed(float dt);
    void enableCloudDialogs(bool enabled);
    bool showCloudConnectDialog(int hook);
    // The bool comes before the hook, while showCloudConnectDialog takes the hook alone. Bool and
    // int convert into each other, so a swapped call compiles; hook 3 passed first would become
    // true.
    bool showCloudUseDialog(bool delayed, int hook);
    void refreshCloudButton();
    void showGameCenterConnectDialog(const std::string& trigger);
    bool isGpgsOffered() const;
    // A const setter without an argument: no field here is mutable, so the mark is kept outside
    // the object's own data, and the call can set it but offers no way to clear it.
    void setGpgsOffered() const;
    void takePhotoPressed(engine::Node* node);
    // The argument makes one method serve both directions. A photo that hides parts of the scene
    // has to be followed by a call with the opposite value on each way out, or those parts stay
    // hidden.
    void setVisibleForScreenshot(bool visible);
    void takePhoto() override;
    void takePhotoDidFinish() override;
    void handlePhotoEnded(float dt);
    void savedPhotoDialogLayerUnloaded(engine::Node* node);
    // ---- end of the header views to room tools block.
    // Rewarded videos (NuzzlepodViewControllerVideos.cpp).
    using RewardList = std::vector<std::pair<int, std::string>>;
    bool isRewardedAdReady() override;
    RewardedAdsHelper& getRewardedAdsHelper();
    void delayedShowRewardedAd(float dt);
    int rewardedAdsLocationActions();
    void grantRVPrize(int amount, bool incentivized, bool asInfluences) override;
    // The list is a non-const reference, so rewards are gathered in the caller's own object. Fill
    // it before showRewardLabel, which takes it as const and can only read what is there.
    void addRewardToShowAfterRV(RewardList& rewards, const std::string& location);
    void showRewardLabel(const RewardList& rewards, const std::string& notification, const std::string& key);
    // Starts a path whose later steps, delayedPlayToolRewardedAd and onToolRVResult, are given no
    // tool id; the tool waits in m_rvToolId. That is one string, so a second request before the
    // first result would replace the tool the result is credited to.
    void playToolRewardedAd(const std::string& toolId);
    void delayedPlayToolRewardedAd(float dt);
    void onToolRVResult(bool rewarded) override;
    void obtainWithRV(float dt);
    void playMissionRewardedAd() override;
    void delayedPlayMissionRewardedAd(float dt);
    void onMissionRVResult(bool rewarded) override;
    void onSkipMissionWithRV(float dt);
    void grantDailyTasksReward();
    void updateRewardedAdsLabel() override;
    void updateRewardedAdsButton(bool ready) override;
    void updateDialogRewardedAdsButton(const std::string& dialog, bool ready, bool refreshLabel);
    void adDebugShow();
    void adDebugClose();

    // Gift and daily bonus (NuzzlepodViewControllerGift.cpp).
    std::string getGiftPrize(std::string& currency);
    // Virtual, so an edition decides per room whether the gift may show. The separate
    // m_giftVisible flag is this class's own, and setGiftVisible isn't open to overriding.
    virtual bool isGiftVisibleInLocation();
    void setGiftVisible(bool visible);
    bool isTapFirstTutorialGiftVisible() const;
    void grantGift(engine::Node* node) override;
    void createGiftCoins(int coins) override;
    void launchDailyBonusForDay(const int& day);
    // The currency's sign and a space, or nothing for an edition without signs.
    std::string spacedCurrencySign(const std::string& currency);

    // Special offers (NuzzlepodViewControllerOffers.cpp).
    void scheduleSpecialOfferTick() override;
    void delayedScheduleSpecialOfferTick(float dt);
    // Has the signature of a repeating step, while scheduleSpecialOfferTick and
    // unscheduleSpecialOfferTick start and stop it. A tick left scheduled on a destroyed scene
    // would run on freed memory, so the stop must not be skipped.
    void specialOfferTick(float dt);
    void unscheduleSpecialOfferTick() override;
    void onSpecialOfferPurchased(const std::string& productId) override;
    std::string getPurchasedSpecialOffer(const std::string& productId) override;
    bool canGrantSpecialOffers() override;
    void specialOfferTestHook(bool showSelector);

    // Level-up dialog (NuzzlepodViewControllerLevelUp.cpp).
    void launchLevelUpDialog(engine::Array* unlockedItems) override;
    bool isLevelUpDialogPostponed() override;
    void setIsLevelUpDialogPostponed(bool postponed);
    void launchLevelUpDialogDelayed(float dt);
    bool isLevelUpDialogShowing() const;
    void setLevelUpDialogShowing(bool showing);
    void grantLevelUpReward();

    // The edition's market and profile (the tool a video is obtaining, the drop-down menu).
    const std::string& getRewardedVideoToolId() const { return m_rvToolId; }
    // Puts the field back into its starting state, the empty string. References obtained earlier
    // from getRewardedVideoToolId refer to this same string and read empty too; copy the id first
    // if it is still needed.
    void clearRewardedVideoToolId() { m_rvToolId.clear(); }
    bool isDropDownOpen() const { return m_dropDownOn; }
    bool isRestroomWantsPending() const { return m_restroomWants; }

    // Mini-games: the start (NuzzlepodViewControllerMiniGames.cpp), the finish dialogs, closing,
    // retry and the score's payment (...MiniGameEnd.cpp) and playing on (...PlayOn.cpp).
    static void setContentControllerInTransition(bool inTransition);
    void refuseMiniGame(const std::string& id);
    void startMiniGameDelayed(float dt);
    bool isMiniGameStartPending() const;
    void moveToMiniGame(const std::string& previousLocation);
    void loadMiniGameHeader(float dt);
    void startMiniGameInline(const std::string& id);
    void unloadCharacter();
    void loadCharacter();
    void cleanUnusedCache(float dt);
    bool getIsWatchingRVInMinigame() const;
    int calculateCurrencyFromMiniGame(float score, const std::string& id, float factor);
    // The id comes first here, while calculateCurrencyFromMiniGame takes the score first and the
    // id second. Both return whole coins although the score is a float.
    int miniGameCoins(const std::string& id, float score);
    void showGameOverDialog();
    bool isMiniGamePopupClosing() const;
    // A direct call chooses this version by its argument's type. A pointer or an int also converts
    // to bool, so pass a real bool to make the choice plain.
    void onClosingGameOverPopup(bool toScene);
    void helpNewPlayerAfterMiniGame(int minimumScore);
    int payMiniGameScore();
    void consumeMiniGame(const std::string& id, int score);
    float getMiniGameScore() const;
    bool shouldShowPlayOnDialog();
    bool shouldShowPlayOnRV();
    void loadPlayOnDialog();
    void updatePlayOnPriceLabel();
    void animatePlayOnDialogProgress();
    void closePlayOnDialog();
    void onPlayOnDialogClosed();
    void checkPlayOnConditions(engine::Node* node, bool fromStore);
    void onDialogGemsStoreClosed();
    void onPlayOnResult(bool ok) override;
    void onPlayOnLastMiniGame(float dt);
    int getPlayOnCount() const;
    GamesManager& getGamesManager();

    // Store, market and reward buttons (NuzzlepodViewControllerStore.cpp).
    void launchInAppDialog(engine::Node* node, const std::string& kind) override;
    void onInAppDialogLoaded(KZLayer* layer);
    void launchGoEarnCoinsDialog();
    void launchGoToPlayDialog();
    void notifyStoreIcons();
    void setMarketReady(bool ready);
    void onEnterMarketDelayed(float dt);
    void updateMarketButtons(const std::string& location);
    // The award button's state for the award items the edition builds.
    void showRewardButtonState(engine::Dictionary* awardItems);
    static bool hasRewardWaiting(engine::Dictionary* awardItems);

    // Missions and daily tasks (NuzzlepodViewControllerMissions.cpp).
    void notifyMissionUpdate(const std::string& toolId);
    void updateDailyTask(const std::string& toolId);
    // Const is part of the signature. An edition that writes this without const declares a new
    // method, and the base's answer stays in use; marking it override turns that slip into a
    // compile error. The same goes for shouldShowDailyTasksButton.
    virtual bool shouldShowMissionStackButton() const;
    virtual bool shouldShowDailyTasksButton() const;
    void updateMissionStack();
    virtual void closeCategory();
    engine::Node* getMissionNodeByProperty(const std::string& id) override;
    void onNewDailyMissions() override;
    void animateMissions(const std::string& id) override;
    // Container and element are both engine::Node*, so the compiler accepts them the wrong way
    // round. The container comes first.
    void createMissionElement(engine::Node* container, engine::Node* element, const std::string& id, float y);
    // The dress-up items already counted as "Consume" mission events in this room visit.
    std::set<std::string>& getCountedDressupItems();

    // Awards, milestones and profile (NuzzlepodViewControllerAwards.cpp).
    void showAwardsDialog();
    void closeAwardsDialogIfOpen();
    void notifyAwardAchieved(const std::string& name);
    void closeProfileDialogIfOpen();
    bool isProfileOpen() const;

    // Announcements, rate-us, marketing popups and notification taps
    // (NuzzlepodViewControllerAnnouncements.cpp).
    void markAnnouncementsDone();
    void markAnnouncementDone(engine::Node* node);
    bool isMovingToLocationByAnnoncement(engine::Node* node);
    bool areAnnouncementsPending() const { return m_announcementsShown; }
    void armRateUs();
    void showRateUs(float dt);
    void showMarketingPopup(int sceneIndex, int location) override;
    void onPromotion();
    virtual void showPushNotificationDialog();
    virtual void onPromotionFinished();
    void setPromotionName(const std::string& name);
    const std::string& getPromotionName() const;

    // Garden (NuzzlepodViewControllerGarden.cpp).
    PlotNodes loadPlots() override;
    void setAnimatedPlotState(engine::Ref* plot, const std::string& product, const std::string& stage,
                              bool reset) override;
    void autoAnimatePlot(const std::string& plot) override;
    void flowerDrop(engine::Node* node, const std::string& plot);
    // Plots arrive as engine::Ref*, which has no position or children of its own. The body has to
    // cast to a node type, and a failed dynamic cast gives null, which must be dealt with before
    // use.
    bool isPlotDraggable(engine::Ref* plot) override;
    bool isDecayDraggable(engine::Ref* plot) override;
    engine::Node* getToolsById(const std::string& id) override;
    void runGardenTutorialAnimation(const std::string& name) override;
    void setBoostDialog(engine::Ref* node) override;
    void setBoostProgressBar(float percent, bool rvTooShort) override;
    bool checkIfBoostDialog() override;
    void createTools(ToolCounts tools) override;
    // The help animation last started (garden hints and the scene's help), stopped on dialogs.
    void stopCurrentHelpAnimation();
    const std::string& getCurrentHelpAnimation() const;

protected:
    // An edition with observers of its own takes them up again here too.
    void addStageObservers() override;
    // Where every bound name arrives; an edition may look on before handing it on.
    virtual void dispatchMenuHandler(const MenuBinding& binding, engine::Node* node);
    // An override that returns without calling the base version keeps the notification from its
    // handler. That is useful for swallowing an event but easy to do by accident, so call the base
    // unless the event is meant to end in the edition.
    virtual void dispatchObserver(const ObserverBinding& binding, const KZS::NotificationData& data);
    // Edition node hooks: a button the edition's own rules register.
    void registerButton(const std::string& key, engine::Node* node);
    // Edition help: the help animation the edition starts.
    void setCurrentHelpAnimation(const std::string& name);

    // Declared ahead of the helpers and therefore bound before they are built, so their
    // constructors can be given the model. Being a reference, it can't be null or changed later,
    // and it also rules out assigning one controller to another.
    GameCharacterInterface& m_model;

    // Owned helpers, built in this order and destroyed in reverse.
    GamesManager m_gamesManager;
    // Declaration order decides this and not the order of the constructor's initialiser list. The
    // private containers further down don't exist yet while a helper is being built and are
    // already gone when it is destroyed. A helper may store a reference to the scene in its
    // constructor, but calling back into it from there or from its destructor can touch those dead
    // fields.
    LocationsHelper m_locationsHelper;
    BabyWantsHelper m_babyWantsHelper;
    PlotsHelper m_plotsHelper;
    RewardedAdsHelper m_rewardedAdsHelper;
    GameCenterHelper m_gameCenterHelper;
    NuzzlepodToolOverlayHelper m_toolOverlayHelper;
    NuzzlepodInAppHelper m_inAppHelper;
    PrizeHelper m_prizeHelper;
    PlimboGiftHelper m_plimboGiftHelper;
    DailyTasksHelper m_dailyTasksHelper;
    SpecialOfferHelper m_specialOfferHelper;
    TakePhotoHelper m_takePhotoHelper;
    LevelUpHelper m_levelUpHelper;
    RateUsHelper m_rateUsHelper;
    DailyMissionHelper m_dailyMissionHelper;
    AnimationTestHelper m_animationTestHelper;
    InGameNotificationViewComponent m_inGameNotificationView;
    // Declared after its view component and so destroyed before it. Swapping the two lines would
    // let the view go first while this object still exists.
    InGameNotificationController m_inGameNotificationController;
    // The process's cloud helper, shared with the cover page.
    CloudHelper* m_cloudHelper;

    // Layout outlets, null until a layout binds them.
    engine::Node* _background = nullptr;
    // The leading underscore marks a layout outlet; the scene's other fields start with m_. These
    // pointers don't keep a node alive, so when a layout goes its outlets must be cleared or bound
    // again, and a non-null value alone doesn't prove that the node still exists.
    engine::Node* _foreground = nullptr;
    engine::Node* _header = nullptr;
    engine::Node* _dialogs = nullptr;
    engine::Node* _character = nullptr;
    engine::Node* _pet = nullptr;
    engine::Node* _sidePanel = nullptr;
    KZPressableNode* _miniGame = nullptr;
    KZNode* _sleepMiniGame = nullptr;
    engine::Node* _headerForMiniGame = nullptr;
    engine::Node* _loadingScreen = nullptr;
    KZPressableLayerColor* _touchBlocker = nullptr;
    engine::Label* _highScoreLabel = nullptr;
    engine::Label* _coinsLabel = nullptr;
    engine::Node* _tools = nullptr;
    engine::Sprite* _muteButton = nullptr;
    engine::Sprite* _muteButtonGP = nullptr;
    engine::Label* _currencyLabel = nullptr;
    engine::Label* _gemsLabel = nullptr;
    KZSprite* _currencyInfluence = nullptr;
    KZSprite* _gemsInfluence = nullptr;
    engine::Node* _currencyParent = nullptr;
    engine::Label* _levelLabel = nullptr;
    KZProgressBar* _levelProgress = nullptr;
    KZProgressBar* _playOnProgress = nullptr;
    KZSprite* _xpInfluence = nullptr;
    GiftNode* _giftNode = nullptr;
    engine::Node* _giftHand = nullptr;
    engine::Node* _babyWants = nullptr;
    engine::Node* _rewardedAdsButton = nullptr;
    engine::Node* _camera = nullptr;
    engine::Node* _roomBlocker = nullptr;
    engine::Label* _skipSleepTimer = nullptr;
    engine::Node* _gotoMarket1 = nullptr;
    engine::Node* _gotoMarket2 = nullptr;
    engine::Node* _gotoMarket3 = nullptr;
    engine::Node* _gotoMarketBag = nullptr;
    KZNode* _influenceDepartureNode = nullptr;
    KZNode* _influenceLendingNode = nullptr;
    engine::Node* _helpInfluence = nullptr;
    engine::Node* _debugManager = nullptr;
    engine::Node* _boostDialog = nullptr;
    KZProgressBar* _plotProgress = nullptr;
    KZPressableSprite* _animationHolderToggle = nullptr;

private:
    // Rewarded videos.
    std::vector<engine::Node*> videoPausedNodes() const;
    // The tool a video was asked for, empty when there is none. A result that arrives while this
    // is empty has no tool to credit.
    std::string m_rvToolId;
    bool m_bonusCoinsPaid = false;

    // Gift and daily bonus.
    bool m_giftVisible = false;
    // Starts at zero, which leaves no gem prize waiting between the moment a gift is chosen and
    // the moment it is paid.
    int m_pendingGemPrize = 0;

    // Level-up dialog.
    void applyTesterExperience(int experience);
    // Postponed and showing are separate states: a dialog can be put off while nothing is on
    // screen. Clearing one flag doesn't clear the other.
    bool m_levelUpPostponed = false;
    bool m_levelUpDialogShowing = false;

    // Mini-games.
    std::string m_miniGameToStart;
    // One of four mini-game ids, beside m_miniGameToStart, m_overMiniGameId and
    // m_analyticsMiniGameId. They are kept apart because a game can be refused, or the next one
    // requested, while the last one is still being settled; writing to one must not be taken as
    // updating the rest.
    std::string m_refusedMiniGameId;
    std::string m_overMiniGameId;
    bool m_miniGameStartPending = false;
    int m_playOnCount = 0;
    // Set by the play-on button: the play-on dialog's close then leaves the game over to the
    // play-on's result. Cleared by the next offer.
    bool m_skipGameOverOnce = false;
    bool m_miniGameResumed = false;
    float m_miniGameScore = 0;

    // Store, market and reward buttons.
    bool m_marketReady = false;

    // Missions and daily tasks.
    void showDailyTasksRewards();

    // Awards, milestones and profile.
    bool m_profileOpen = false;

    // Announcements and promotions.
    std::string m_promotionName;

    // Garden.
    engine::Node* productNode(const std::string& role, engine::Ref* plotNode) const;
    void fillProductPicture(engine::Node* holder, const std::string& key);
    // Private, so an edition records its own help animation through the protected
    // setCurrentHelpAnimation. If it starts one without doing so, stopCurrentHelpAnimation has the
    // wrong name to work with.
    std::string m_currentHelpAnimation;

    void bindMenuHandlers();
    void bindOutlets();
    void observeNotifications();
    void addInterfaceButtonsMenuHandlers();
    void observe(const ObserverBinding& binding);
    KZSubLayer* homeSubLayer() const;
    void releasePopupStack();
    bool isGiftBoxWaiting();
    void startGiftCounting();
    static engine::Dictionary* requiredPayload(const KZS::NotificationData& data);
    void changeCurrentLocation(const std::string& location);
    unsigned int updateRegisteredOverlay(engine::Node* node);
    // Gives back two results through the reference parameters, so the caller's own variables are
    // written. Give both a known value before the call.
    static void keyAndType(engine::Node* node, std::string& key, OverlayMaskType& type);

    // Calls on the game's bridges (NuzzlepodViewControllerBridges.cpp).
    static void tellBackButtonSceneEntered();
    static void pressBackButton();
    static bool isBackButtonMiniGameRunning();
    static std::string appVersion();

    // Has no default value, as m_model has none, so the constructor must set it; left out of the
    // initialiser list, it would hold an indeterminate number.
    int m_firstLocationIndex;
    bool m_freshStart = false;
    std::vector<std::string> m_boundMenuHandlers;
    std::vector<std::string> m_boundOutlets;
    std::vector<std::string> m_observedNotifications;
    bool m_observing = false;

    // Touches.
    int m_trackedTouchId = -1;
    // A set holds an id once, so accepting the same touch twice still needs just one removal. An
    // id whose end or cancellation is missed would stay here and make the touch look as if it were
    // still down.
    std::set<int> m_acceptedTouches;
    // Default-constructed, so it is not_a_date_time until a touch sets it. Check for that before
    // measuring how long a touch or a pause lasted.
    boost::posix_time::ptime m_touchBeganTime;
    boost::posix_time::ptime m_touchEndedTime;
    // One flag and not a counter, so it can't tell two overlapping blocks from one. Code that
    // blocks while another block is running has to reckon with the first release ending both.
    bool m_touchBlocked = false;
    bool m_inLocation = false;
    bool m_watchingRVInMiniGame = false;
    int m_needBoostTime = -1;
    bool m_sceneReady = false;
    bool m_announcementsShown = false;

    // Dialogs.
    std::deque<KZLayer*> m_popupStack;
    // A single slot: it can name one closing dialog at a time, so a second one takes the place of
    // the first. The pointer doesn't keep the dialog alive and has to be reset once it has gone.
    KZSubLayer* m_closingDialog = nullptr;
    bool m_homeDialogOpen = false;
    bool m_miniGamePopupClosing = false;
    bool m_visualStateChanging = false;
    // A separate flag from m_restroomNeeded: isRestroomWantsPending reads this one and
    // isRestroomMarkedNeeded belongs to the other. Setting or clearing one leaves the other as it
    // was.
    bool m_restroomWants = false;
    NuzzlepodSceneManager m_sceneManager;
    std::string m_tutorialSceneName;

    // Rooms.
    bool m_locationChanging = false;
    std::string m_pendingLocation;
    bool m_movingFromBabyWants = false;
    // Starts with a real word, so an event sent before the first setLocationChangeSource still has
    // a source. The value isn't cleared by being read, so a later move reports the old source
    // unless it is set again.
    std::string m_locationChangeSource = "Other";
    std::string m_rvClickSource = "Unknown";
    std::set<std::string> m_seenDressupCategories;
    std::vector<std::string> m_nonInterruptableAnimations;
    boost::posix_time::ptime m_lastAutoHelpTime;
    // When the next help is due, as against m_lastAutoHelpTime, which looks back. Both start as
    // not_a_date_time.
    boost::posix_time::ptime m_autoHelpDueTime;

    // Overlays.
    std::map<std::string, engine::Node*> m_buttons;
    // Pointers to bars that belong to the layout. When the header is loaded again the old ones
    // must leave this list first, or the next update of the needs goes to nodes that no longer
    // exist.
    std::vector<KZProgressBar*> m_needBars;
    std::map<std::string, int> m_miniGameRequiredLevels;

    // Tutorials and header.
    bool m_runPlaygroundTutorial = false;
    bool m_needsInitialised = false;
    bool m_dropDownOn = false;
    // Starts at -1, which a balance of 0 or more can't equal. Compared with a balance of 0 the
    // first time, it still counts as a change, where a start at 0 would look as if the label were
    // up to date.
    int m_lastShownCoins = -1;
    int m_lastShownGems = -1;

    // ---- Header views to room tools (see the public block of the same name).
    void countCurrencyStep(const std::string& currency);
    void applyInfluenceToView(const std::string& influencee, const std::string& value);
    void createInfluenceSprite(const KZS::NotificationData& data, bool autoCollect);
    void addConsumableSprite(KZSprite* look, engine::Node* homeNode, engine::Node* propertyNode,
                             const std::string& consumableId, int quantity, bool autoCollect);
    // Held without a retain, unlike m_preparedStateLayer, so it mustn't be used after the touched
    // node has left the scene.
    engine::Node* m_coinSourceNode = nullptr;
    bool m_influenceTooltipDismissed = false;
    int m_lastRoomNeedValue = 0;
    int m_lastXpPercentage = 0;
    // Coins and gems each have a flag here and a last shown value above, chosen by the currency's
    // name. A third currency would need a field in both places as well as a branch in the
    // accessors.
    bool m_countingCoins = false;
    bool m_countingGems = false;
    std::string m_pendingDressupItem;
    std::set<std::string> m_wornItems;
    std::map<std::string, std::string> m_tints;
    std::map<std::string, std::vector<std::string>> m_shownDressupItems;
    std::string m_currentIdleAnimation;
    using EventFields = std::vector<std::pair<std::string, std::string>>;
    // A vector of pairs keeps the fields in the order they were written and doesn't reject a
    // repeated name, as a map would. Static, so values from the scene have to be put into the
    // fields by the caller.
    static void postEvent(const std::string& notification, const EventFields& fields);
    void postComplexEvent(const EventFields& fields);
    // The count travels as text, whereas consumeTool takes it as an int, so the caller converts
    // it. With four strings in a row, the order type, tool, category, times is the only guard
    // against a mix-up.
    void postMissionUpdate(const std::string& type, const std::string& toolId, const std::string& category,
                           const std::string& times);
    int roomProgress(const std::string& room);
    // Not const, so it may refresh the stored countdown while answering. The public
    // getRemainingSleepSeconds is const and can't, which means it may return a mark that this
    // method would have resolved.
    int remainingSleepSeconds();
    int m_energyAtSleepStart = 0;
    // Begins as the mark and not as zero, so the first use knows that no time has been read yet.
    // Zero would be indistinguishable from a sleep that has just ended.
    int m_remainingSleepSeconds = SLEEP_RE_READ;
    bool m_rushOffered = false;
    bool m_sleepCountdownDone = false;
    int m_sleepReductionTotal = 0;
    int m_sceneStartPlayTime = 0;
    int m_miniGameStartPlayTime = 0;
    std::string m_analyticsMiniGameId;
    std::string m_miniGameEndReason;
    bool m_babyWantsAnimationDisabled = false;
    engine::Node* characterStateLayer(int state) const;
    void releasePreparedStateLayer();
    int m_currentVisualState = 0;
    int m_previousVisualState = 0;
    bool m_visualChangeAnnounced = false;
    // The retain keeps a prepared look alive while it isn't in the scene tree. Each retain needs
    // exactly one release, and the pointer must become null with it, or a second release would hit
    // a freed layer.
    engine::Node* m_preparedStateLayer = nullptr;  // retained
    float m_characterSize = 0;
    std::string m_currentMood;
    // Timelines, help, restroom, cloud and photo.
    struct AnimationCall {
        // The members have no default values, so a bare AnimationCall holds garbage pointers.
        // Build it with braces that give all three.
        engine::Ref* target;
        AnimationCallback method;
        engine::Ref* argument;
    };
    bool animationRunsOn(const std::string& name, engine::Node* layer);
    // A called method may register another call for the same name. A multimap puts a new equal key
    // at the end of its range, so a loop still walking that range would reach it in the same pass;
    // taking the entries out first avoids that.
    void runAnimationCallbacks(const std::string& name);
    // Drops calls whose timeline didn't finish. Their targets and arguments are retained, so
    // without this they would outlive the scene, and a target that holds the scene would keep it
    // alive as well.
    void releaseAnimationCallbacks();
    void releaseSceneHolds();
    bool isAnyScreenOpen();
    static void viewWithoutAds(bool withoutAds);
    // One name can have several calls, and those under the same name keep the order in which they
    // were added. Erase an entry only together with releasing its target and argument.
    std::multimap<std::string, AnimationCall> m_animationCallbacks;  // targets and arguments retained
    bool m_restroomNeeded = false;
    std::string m_restroomReturnLocation;
    // ---- end of the header views to room tools block.
    // Gift node of a (re)loaded header.
    void continueGiftCounting();
};
