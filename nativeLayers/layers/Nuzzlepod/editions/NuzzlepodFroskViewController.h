#pragma once

#include <string>
#include <vector>

#include "kzs/NotificationData.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"
#include "nativeLayers/layers/Nuzzlepod/editions/RoomLayerPair.h"

namespace engine {
class Dictionary;
class Scene;
}  // namespace engine

// The pet scene of the Christmas edition "Frosk": a smaller house of seven rooms whose
// header, footer, character and clothes each room turns on or off, a dress-up room and a
// kitchen market that sell in place, room decorations with a marker for new items, speaker
// toys, a forced baby want after a level-up, its own six-stage playground tutorial and a
// profile that counts the days until Christmas. Only the Christmas tutorial's hand-over
// builds it (FroskSceneHandOver).
//
// Sources by topic: NuzzlepodFroskViewController.cpp (creation, bindings, profile, awards,
// back button), ...Locations.cpp (rooms, moves, timeline ends, the pet's look),
// ...Items.cpp (dress-up, kitchen market, decorations), ...Tools.cpp (tools, speakers,
// help, baby wants, the playground tutorial).
class NuzzlepodFroskViewController : public NuzzlepodViewController {
public:
    enum PlaygroundTutorialStage {
        PLAYGROUND_TUTORIAL_START = 0,
        PLAYGROUND_TUTORIAL_WANTS = 1,
        PLAYGROUND_TUTORIAL_CURRENCY = 2,
        PLAYGROUND_TUTORIAL_TOOLS = 3,
        PLAYGROUND_TUTORIAL_MINI_GAME = 4,
        PLAYGROUND_TUTORIAL_FINAL = 5,
        PLAYGROUND_TUTORIAL_FINAL_PRESSED = 6,
    };
    struct FroskMenuBinding {
        const char* name;
        void (NuzzlepodFroskViewController::*member)(engine::Node*);
    };
    struct FroskObserverBinding {
        const char* name;
        void (NuzzlepodFroskViewController::*withData)(const KZS::NotificationData&);
        void (NuzzlepodFroskViewController::*plain)();
        void (NuzzlepodFroskViewController::*named)(const std::string&);  // given the name posted
        bool testerOnly;                                                  // bound only in tester mode
    };

    static constexpr const char* kLayout = "ccb/main.ccbi";
    static constexpr const char* kLevelUpInventory = "ccb/CCBs/UI/dialogs/levelUp/levelUpInventory.ccbi";

    // Null when the scene's layout does not load.
    static NuzzlepodFroskViewController* create(GameCharacterInterface& model, int firstLocationIndex);
    NuzzlepodFroskViewController(GameCharacterInterface& model, int firstLocationIndex);
    ~NuzzlepodFroskViewController() override;

    static const std::vector<FroskMenuBinding>& froskMenuBindings();
    // Taken up before the layout loads, then after it.
    static const std::vector<FroskObserverBinding>& froskToolObserverBindings();
    static const std::vector<FroskObserverBinding>& froskObserverBindings();
    static const std::vector<std::string>& froskOutletNames();
    // The node a Christmas outlet holds (null while unbound or for an unknown name).
    engine::Node* getFroskOutlet(const std::string& name) const;

    // Creation, bindings and the scene's own handlers (NuzzlepodFroskViewController.cpp).
    bool initAdditions() override;
    bool isLayoutLoaded() const { return m_layoutLoaded; }
    void goToPlayGround() override;
    bool isCurrencyAvailable() override;
    void plimboGiftGivenBySpecialOffer(std::string boxId, int count) override;
    void homePressed(engine::Node* node) override;
    void createPlotProduct(ToolCounts products) override;
    void runIdleAnimationAfterDelay(float dt);
    void handleBackPressed(const std::string& operation) override;
    void giftPressedAddition(engine::Node* node) override;
    engine::Dictionary* buildAwardItems() override;
    void currencyHeaderPressed(engine::Node* node) override;
    void profilePressed(engine::Node* node) override;
    void allNonInterruptableAnimationsDidComplete();
    void unschedulePetCounters() override;
    bool shouldPreventAlternativeBabyWants() override;
    void activateInGameTutorials() override;
    void updateSpecialNodes() override;
    void updateCurrencyInDialogs() override;
    bool isGiftVisibleInLocation() override;
    std::string getCurrencySignChar(const std::string& currency) override;
    void footerLayerLoaded(engine::Node* node);
    void levelUpLayerUnloaded(engine::Node* node);
    void CloseDialogPressed(engine::Node* node);
    void showMilestonesPressed(engine::Node* node);
    void debugPlayerPressed(engine::Node* node);
    void debugButtonPressed();
    void levelUpButtonPressed();
    void levelDownButtonPressed();
    void headerTutorialButtonPressed();
    void InAppButtonPressed(engine::Node* node);
    void InAppStoreLayerUnloaded(engine::Node* node);
    void takePhotoPressed(engine::Node* node);
    void onStopNodeSounds(const KZS::NotificationData& data);
    void onDressupInit(const KZS::NotificationData& data);
    void onLevelUp();
    void onTowelAllVisited();
    void onEnterMarketPressed(const KZS::NotificationData& data);
    void resetPlaygroundTutorialPressed();

    // Rooms, moves, timeline ends and the pet's look (...Locations.cpp).
    void initLocations(int firstLocationIndex) override;
    std::string getLocationFromNeed(const std::string& need) override;
    std::string getNeedFromLocation(const std::string& location) override;
    bool moveToLocation(const std::string& room, bool isMiniGame, bool clap, bool noPopup) override;
    void loadFirstLocation() override;
    void finishLocationChange();
    bool canAutoPlayLayer(KZLayer* layer) override;
    void initRoomBlocker(const std::string& room);
    bool locationOpensNow(const std::string& room);
    void mainHousePressed(engine::Node* node);
    void moveToLocationOnPress(engine::Node* node, bool untouchOnFailure, const std::string& room) override;
    void onLocationChangeEnded() override;
    void animationDidComplete(const std::string& name) override;
    void changeVisualState(float dt) override;
    void attachCharacterVisualState(bool reloadSpots) override;
    std::string getVisualStateFileName(int state) override;
    int preloadOnDemandSprites(engine::Node* node, int limit);
    void loadOnDemandSprites(float dt);
    void onEnterTransitionDidFinish() override;
    void loadLevelUpInventory(float dt);
    void setInventoryCcbi(engine::Dictionary* dictionary) override;
    const std::string& getLastHouseRoom() const { return m_lastHouseRoom; }
    engine::Node* getLevelUpInventory() const { return m_levelUpInventory; }

    // Dress-up, the kitchen market and room decorations (...Items.cpp).
    void dressupCategoryPressed(engine::Node* node);
    void kitchenMarketCategoryPressed(engine::Node* node);
    void dressupItemPressed(engine::Node* node);
    void marketItemPressed(engine::Node* node);
    void roomDecorationsPressed(engine::Node* node);
    void onLeaveMarket(const KZS::NotificationData& data);
    void openKitchenMarket() override;
    void initKitchenMarket();
    bool handleOverlays(engine::Node* node, const std::string& eventName);
    engine::Node* getToolFromUnderlay(engine::Node* node);
    void buildDressupItems(const std::string& room, const std::string& category);
    engine::Array* buildDressupItemsInternal(const std::string& room, const std::string& category);
    engine::Dictionary* buildDressupItem(const std::string& tool);
    std::string getNewRoomDecorationStatusForLocation(const std::string& room);
    bool findNewRoomDecorationStatusForLocation(const std::string& room);
    void clearNewRoomDecorationStatusForLocation();
    void updateNewRoomDecoration(float dt);
    void setBlorit(const std::string& toolId);
    void setPlantTarget(const std::string& toolId);
    void resetDressupSprites() override;

    // Tools, speakers, help, baby wants and the playground tutorial (...Tools.cpp).
    void toolPressed(const KZS::NotificationData& data);
    void handleToolTouch(const KZS::NotificationData& data);
    void onToolBackInPlace(const KZS::NotificationData& data);
    void onToolConsumed(const KZS::NotificationData& data);
    void onToolRejected();
    bool notifyToolTouched(engine::Node* node, const std::string& toolId, bool isCategory) override;
    void delayedNotifyTouchEndedForTooYoung(float dt);
    void speakerOn(engine::Node* node);
    void speakerOff(engine::Node* node);
    void helpPressed(engine::Node* node) override;
    void setEnteringMiniGame() override;
    void fixMiniGameInfluence(int amount) override;
    void fixMiniGameInfluenceDelayed(float dt);
    std::string selectNeedForWants() override;
    std::string selectDefaultNeedForWants() const;
    float getBabyWantsPeriod(const std::string& kind) override;
    void launchBabyWantsOnLevelUp();
    void launchBabyWantsForcedDelayed(float dt);
    void unloadBabyWants(float dt) override;
    void unscheduleBabyWantsClose();
    void onBabyWantsExit();
    void adjustBabyWantsPosition();
    void setMouthIdle(bool idle);
    void onPlayGroundTutorialNotification(const std::string& name);
    void playPlaygroundTutorial(float dt);
    void playPlaygroundTutorialStage(int stage);
    bool handleBackPressedOnPlaygroundTutorial() override;
    void backPressedOnPlaygroundTutorial();
    PlaygroundTutorialStage getPlaygroundTutorialStage() const { return m_playgroundTutorialStage; }
    bool isStagePopupOpen() const { return m_stagePopupOpen; }
    const std::string& getForcedBabyWant() const { return m_forcedBabyWant; }
    bool isMiniGameEntered() const { return m_miniGameEntered; }

protected:
    void addStageObservers() override;

private:
    void bindFroskMenus();
    void bindFroskOutlets();
    void observeFrosk(const std::vector<FroskObserverBinding>& bindings);
    void stopCurrentAnimation();
    void playWhenOpen(engine::Node* node);
    void openCategory(engine::Node* node, const std::string& category);
    engine::Node* roomDecorationsNode() const;
    engine::Node* childOfType(engine::Node* parent, const std::string& name) const;
    void loadTutorialLayer(const std::string& file, const std::string& name, int zOrder);
    void enterRoom(const std::string& room, const std::string& previous, bool clap, bool noPopup);
    engine::Node* stateLayer(int state) const;
    void startVisualStateRetry(float interval);
    bool canChangeVisualStateNow();
    static bool hasProperty(engine::Node* node, const std::string& name);

    // Christmas outlets, null until the layout binds them.
    PlaygroundTutorialStage m_playgroundTutorialStage = PLAYGROUND_TUTORIAL_START;
    engine::Node* _footer = nullptr;
    engine::Node* _mouthNode = nullptr;
    engine::Node* _blorit = nullptr;
    engine::Node* _plantTarget = nullptr;
    engine::Node* _wantsBubble = nullptr;
    engine::Node* _headPosition = nullptr;
    int m_pendingMiniGameFun = 0;
    bool m_miniGameEntered = false;
    bool m_miniGameEntryPending = false;
    bool m_stagePopupOpen = false;
    std::string m_forcedBabyWant;
    std::string m_lastHouseRoom;
    engine::Node* m_levelUpInventory = nullptr;  // retained

    bool m_layoutLoaded = false;
    std::vector<const std::vector<FroskObserverBinding>*> m_observedTables;
    int m_tutorialCoins = -1;  // the coins when the tutorial's mini-game began
    bool m_locationChangeFinished = false;
    RoomLayerPair m_roomLayers;
};
