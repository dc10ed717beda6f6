#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Scheduler.h"
#include "kzs/NotificationData.h"
#include "nativeLayers/kzView/NodeRef.h"
#include "nativeLayers/layers/Nuzzlepod/NuzzlepodSceneManager.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodBaseViewController.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/GamesManager.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/LevelUpHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/NuzzlepodInAppHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/PlimboGiftHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/PrizeHelper.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/MyGameCharacter.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/OndiTutorialStageFile.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialBindings.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"
#include "nodes/NuzzlepodTutorialInterface.h"

class GameCharacterInterface;
class GiftNode;
class KZNode;
class KZPressableNode;
class KZPressableSprite;
class KZProgressBar;
class KZSprite;

namespace engine {
class Label;
class Scene;
}  // namespace engine

// The intro tutorial, the scene "OndiTutorial": a copy of the pet scene's rooms
// ("ccb/tutorial.ccbi") through which a scripted row of steps leads a first-time player.
// The stage file ("tutorial.plist") names the steps in order; each name picks one step
// object of the step table, made once at start. A 0.1 s timer ticks the running step; a
// step, a layout button, a room change or "moveToNextStage" moves on. At the end the
// edition's pet scene is built at the finish location and the scene cross-fades to it,
// once. The tutorial works on the real model and asks its MyGameCharacter for tool counts
// and idle animations. Steps reach it only through TutorialStepContext.
//
// Sources by topic: NuzzlepodOndiTutorialViewController.cpp (creation, start, lifecycle),
// ...Bindings.cpp (menu handlers, outlets, observers), ...StageFlow.cpp (the step table,
// the stages, the ends and the hand-over), ...Handlers.cpp (scene handlers),
// ...Rooms.cpp (rooms, timeline ends), ...Look.cpp (the character's look, timelines),
// ...Overlays.cpp (tool overlays, the market), ...Gifts.cpp (gifts, rewards, the mini game).
class NuzzlepodOndiTutorialViewController : public NuzzlepodBaseViewController,
                                            public NuzzlepodTutorialInterface,
                                            public TutorialStepContext {
public:
    using TutorialAnimation = OndiTutorialStageFile::TutorialAnimation;
    using StageConfig = OndiTutorialStageFile::StageConfig;

    // One name of the step table, with the class that serves it and how to make its object.
    struct StepEntry {
        const char* name;
        const char* className;
        std::unique_ptr<ITutorialState> (*create)(TutorialStepContext& context);
    };
    using MenuBinding = TutorialBindings<NuzzlepodOndiTutorialViewController>::Menu;
    using ObserverBinding = TutorialBindings<NuzzlepodOndiTutorialViewController>::Observer;

    static constexpr const char* kLayout = "ccb/tutorial.ccbi";

    static NuzzlepodOndiTutorialViewController* create(GameCharacterInterface& model);
    explicit NuzzlepodOndiTutorialViewController(GameCharacterInterface& model);
    ~NuzzlepodOndiTutorialViewController() override;

    // Binds the layout and enters the first step; false only when the layout cannot be read.
    virtual bool init();

    // Bindings (...Bindings.cpp): 18 menu handlers, 76 outlets, 36 observers.
    static const std::vector<MenuBinding>& firstMenuBindings();
    static const std::vector<MenuBinding>& lastMenuBindings();
    static const std::vector<ObserverBinding>& observerBindings();
    static const std::vector<std::string>& outletNames();

    // Stage flow (...StageFlow.cpp).
    static const std::vector<StepEntry>& stepTable();
    void initStateFactory();
    void clearStateFactory();
    ITutorialState* getState(const std::string& name) const;
    StageConfig getStageConfig(int index);
    ITutorialState* getNextState();
    void moveToNextStage() override;
    void tutorialTick(float dt);
    bool consumeTool(const std::string& toolId, int amount) override;
    void preLoadViewController(int location) override;
    void moveToViewController() override;
    void stopAllActions();
    void tutorialSkipPressed();
    void tutorialSkip();
    void coverPressed();
    void moveToCoverPage();
    int getXpForCurrentLocation() override;
    void setBackButtonToSceneMode() override;
    // Whether the hand-over to the pet scene has run (it runs once).
    bool hasHandedOver() const { return m_handedOver; }

    // Scene callbacks.
    KZLayer* getView() override;
    GameCharacterInterface* getGameCharacter(bool forModel) override;
    std::string getCurrentLocation() override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void launchLevelUpDialog(engine::Array* items) override;

    // What the steps' base asks for its timelines.
    bool hasAnimation(const std::string& name) override;
    void runAnimation(const std::string& name, engine::Node* node, bool tween) override;
    KZCCBAnimationManager* getAnimationManager(const std::string& layerName) override;

    // The scene's own operations the steps reach through their context, forwarded to the
    // base classes, whose own ones are not virtual.
    void stopAnimationIfRunning(const std::string& name) override;
    std::weak_ptr<KZViewController* const> getHandle() const override;
    void notify(const std::string& name, engine::Dictionary* dictionary = nullptr) override;
    KZLayer* tryLoadLayer(engine::Node* parent, const std::string& file, int zOrder, bool preload,
                          bool async) override;
    bool tryUnloadLayer(engine::Node* parent, const std::string& name) override;
    void repositionMapIfNeeded() override;

    // Scene handlers (...Handlers.cpp).
    void nextToolsPressed(engine::Node* node);
    void needBarPressed(engine::Node* node);
    void profilePressed(engine::Node* node);
    void headerLayerUnloaded(engine::Node* node);
    void profileLayerUnloaded(engine::Node* node);
    void coverPressedHandler(engine::Node* node);
    void homePressed(engine::Node* node);
    void dailyTasksButtonPressed(engine::Node* node);
    void dailyTasksMovePressed(engine::Node* node);
    void dailyMissionsLayerUnloaded(engine::Node* node);
    void tutorialNextPressed(engine::Node* node);
    void tutorialSkipPressedHandler(engine::Node* node);
    void pacifierInMarkerPressed(engine::Node* node);
    void categoryPressed(engine::Node* node);
    void dressupItemPressed(engine::Node* node);
    void toolPressed(const KZS::NotificationData& data);
    void handleToolTouch(const KZS::NotificationData& data);
    void handleSleepingMode(const KZS::NotificationData& data);
    void onCharacterNameEditingDidEnd(const KZS::NotificationData& data);
    void onCharacterNameEditingDidBegan(const KZS::NotificationData& data);
    void characterNamingStarted(float dt);
    void onTutorialEnergyBarFull();
    void fakeAndroidBackButton();
    void onBackPressed(const KZS::NotificationData& data);
    void cleanupEditBoxes();
    void onProfileDialogClose();
    void onTutorialNotificationHunger();
    void onTutorialNotificationLove();
    void onDressUpTint(const KZS::NotificationData& data);
    void exitSleepingModeMusic() override;
    void enterSleepingModeMusic();
    bool isStorkInView();
    void closeBabyWants();

    // Rooms and timeline ends (...Rooms.cpp).
    bool moveToLocation(const std::string& room, bool miniGame) override;
    void moveToLocationOnPress(engine::Node* node, bool untouchOnRefusal);
    void animationDidComplete(const std::string& name) override;

    // The character's look, timelines and idle animations (...Look.cpp).
    void changeVisualState(int type) override;
    void loadCharacterVisualState();
    void attachCharacterVisualState(bool flag);
    void rescaleCharacter();
    void forceScaleCharacter(float scale);
    bool runIdleAnimation() override;
    void runIdleAnimationAfterDelay(float dt);
    void handleShowerCap(bool on) override;
    bool useDressupPreview();
    void undressCharacterShirt() override;

    // Gifts, the gift box, flying rewards and the mini game (...Gifts.cpp).
    void giftPressed(engine::Node* node);
    void plimboGiftUpdateLabel();
    void onPlimboGiftOpen();
    void onPlimboConsumableOpen(const KZS::NotificationData& data);
    void onPlimboCurrencyOpen(const KZS::NotificationData& data);
    void onPlimboExperienceOpen(const KZS::NotificationData& data);
    void onShowPlimboGiftReward();
    void onPlimboGiftFinish();
    void moveToCelebrateLocation();
    void createAutoConsumableSprite(KZSprite* look, engine::Node* first, engine::Node* second,
                                    const std::string& itemId, int amount);
    void createGiftCoins(int amount) override;
    void createInfluence() override;
    void onAutoInfluence(const KZS::NotificationData& data);
    void undimmedInfluence(bool clear) override;
    void startMiniGamePressed(engine::Node* node);
    void backFromMiniGamePressed(engine::Node* node);
    void onMiniGameOver(const KZS::NotificationData& data);
    void loadMiniGameDialog(const KZS::NotificationData& data);
    void onClosingGameOverPopup();

    // Overlays, the market and influences (...Overlays.cpp).
    engine::Node* getOverlay(engine::Node* node, const std::string& overlayId);
    void turnOffOverlays(engine::Node* node) override;
    bool updateOverlays(engine::Node* node, const std::string& toolId, bool isCategory);
    void updatePacifierOverlay(bool bought) override;
    void updatePacifierCurrency();
    bool notifyToolTouched(engine::Node* node, const std::string& toolId, bool isCategory) override;
    void notifyNodeEnterTransitionDidFinish(engine::Node* node) override;
    void notifyNodeExit(engine::Node* node) override;
    KZSprite* getInfluenceSprite(const std::string& influenceeId);
    engine::Node* getToolActiveTarget(const std::string& toolId);
    // retry runs 1 s after the tool bar scrolled right to bring the tool in.
    void runHelpAnimationOnTool(const std::string& helpTimeline, engine::Node* tool, engine::Node* target,
                                void (NuzzlepodOndiTutorialViewController::*retry)(float));
    void runHelpAnimationByToolPriority(const std::string& helpTimeline,
                                        const std::vector<std::string>& toolIds,
                                        const std::string& fallbackToolId) override;
    void runBathRoomHelpAnimation(float dt);

    // Bath lesson (...Bath.cpp): gives the dirt spots back what the running sponge lesson took.
    void restoreSpongeLevels();

protected:
    // Stores "passed" under the status key in the cloud-backed user data.
    virtual void storeTutorialStatus(const std::string& key);
    // The step object of a table name; null runs no step under that name.
    virtual std::unique_ptr<ITutorialState> createStep(const StepEntry& entry);
    // The pet scene the tutorial hands over to, started at the entry mode; null when it
    // cannot be built.
    virtual KZViewController* createPetScene(int entryMode);

private:
    // The scene's tests set up layouts and handler records through it, and read them back.
    friend class OndiTutorialTestAccess;

    // The rest of what the steps see: the outlets and progress flags below, room experience
    // (...StageFlow.cpp) and the market (...Overlays.cpp).
    int roomExperience(const std::string& room) const override;
    GameCharacterInterface& gameCharacter() override { return _gameCharacter; }
    int visualState() const override { return _visualState; }
    void closeMarket() override;

    engine::Node* header() override { return _header; }
    engine::Label* levelLabel() override { return _levelLabel; }
    KZSprite* levelProgressParent() override { return _levelProgressParent; }
    engine::Label* currencyLabel() override { return _currencyLabel; }
    engine::Node* currencyParent() override { return _currencyParent; }
    engine::Label* gemsLabel() override { return _gemsLabel; }
    KZPressableNode* hungerNeedParent() override { return _hungerNeedParent; }
    KZPressableNode* bathNeedParent() override { return _bathNeedParent; }
    KZPressableNode* energyProgressParent() override { return _energyProgressParent; }
    engine::Node* loveParent() override { return _loveParent; }
    engine::Node* funParent() override { return _funParent; }
    engine::Node* healthParent() override { return _healthParent; }
    engine::Node* midButtonsParent() override { return _midButtonsParent; }
    engine::Node* helpParent() override { return _helpParent; }
    KZPressableSprite* homeButton() override { return _homeButton; }
    GiftNode* giftNode() override { return _giftNode; }
    KZNode* dailyMissions() override { return _dailyMissions; }
    KZPressableSprite* dailyFake() override { return _dailyFake; }
    engine::Label* dailyLabel() override { return _dailyLabel; }

    engine::Node* tools() override { return _tools; }
    engine::Node* bottle() override { return _bottle; }
    KZNode* bath1Tool() override { return _bath1Tool; }
    KZNode* bath2Tool() override { return _bath2Tool; }
    KZPressableSprite* bathNext() override { return _bathNext; }
    KZSprite* waterTap() override { return _waterTap; }
    KZPressableSprite* dressupTool2() override { return _dressupTool2; }
    KZPressableSprite* dressupTool3() override { return _dressupTool3; }
    KZPressableSprite* dressupTool4() override { return _dressupTool4; }
    KZPressableSprite* dressupToolNext() override { return _dressupToolNext; }
    KZNode* pacifierNode() override { return _pacifierNode; }
    engine::Node* lampNode() override { return _lampNode; }
    KZNode* sheetsBtn() override { return _sheetsBtn; }
    KZNode* teddyBtn() override { return _teddyBtn; }
    KZPressableNode* sheetsPressable() override { return _sheetsPressable; }
    KZPressableNode* teddyPressable() override { return _teddyPressable; }

    engine::Node* babyWants() override { return _babyWants; }
    engine::Node* tutorialInstructions() override { return _tutorialInstructions; }
    engine::Node* tutorialHeartHand() override { return _tutorialHeartHand; }

    bool isMobileOn() const override { return _mobileOn; }
    bool isMarketShown() const override { return _marketShown; }
    bool wasPacifierMarkerPressed() const override { return _pacifierMarkerPressed; }
    bool wasCategoryPressed() const override { return _categoryPressed; }
    bool isToolTouching() const override { return _toolTouching; }
    bool wasProfilePressed() const override { return _profilePressed; }
    bool wasProfileLayerUnloaded() const override { return _profileLayerUnloaded; }
    bool hasNameEditingBegun() const override { return _nameEditingBegan; }
    bool wasNameEntered() const override { return _nameEntered; }
    bool wasHomePressed() const override { return _homePressed; }
    void forgetHomePressed() override { _homePressed = false; }
    void setIgnoreSleepNotifications(bool ignore) override { _ignoreSleepNotifications = ignore; }
    void suppressIdle() override { _idleSuppressed = true; }

    void bindFirstGroup();
    void bindSecondGroup();
    void storeDiaperChoice();
    void hideStartNodes();
    void enterFirstStep();
    // Writes the statuses in the order given, then hands over at the entry mode.
    void endTutorial(std::initializer_list<const char*> passedStatuses, int entryMode);
    void replaceWithCover();
    void refreshStageValues();
    void postStepAnalytics(const std::string& stepName, const std::string& stageName);
    void onBackToCover(bool storkInView);
    void playSleepingMusic();
    bool advancesStage(const std::string& room) const;
    bool decideMove(const std::string& room, bool miniGame);
    void releaseCelebrateInventory();
    void startTutorialMiniGame(const std::string& gameId);
    void loadRoomLayers(const std::string& room);
    void placeRoomToolButtons(const std::string& room);
    void unloadLeftRoom(const std::string& room);
    void followBabyWants();
    bool isUndressedRoom() const;
    void scaleSizeNodes(float scale);
    engine::Node* inventoryPicture(const std::string& itemId);
    engine::Node* toolNode(const std::string& toolId);
    static std::vector<std::string> toolTargetIds(engine::Node* tool);

    // Outlets (...Bindings.cpp), null until a loaded layout binds them.
    engine::Node* _background = nullptr;
    engine::Node* _foreground = nullptr;
    engine::Node* _tools = nullptr;
    engine::Node* _sidePanel = nullptr;
    engine::Node* _help = nullptr;
    KZPressableNode* _miniGame = nullptr;
    engine::Node* _header = nullptr;
    engine::Node* _headerForMiniGame = nullptr;
    engine::Node* _babyWants = nullptr;
    engine::Node* _dialogs = nullptr;
    engine::Label* _levelLabel = nullptr;
    engine::Label* _currencyLabel = nullptr;
    engine::Label* _gemsLabel = nullptr;
    engine::Node* _bottle = nullptr;
    engine::Node* _wipe = nullptr;
    engine::Node* _wipebg = nullptr;
    engine::Node* _diaperPhase1 = nullptr;
    engine::Node* _diaper = nullptr;
    engine::Node* _dirtyDiaper = nullptr;
    engine::Node* _character = nullptr;
    engine::Node* _categories = nullptr;
    engine::Node* _mouthNode = nullptr;
    KZProgressBar* _levelProgress = nullptr;
    engine::Label* _highScoreLabel = nullptr;
    engine::Label* _coinsLabel = nullptr;
    GiftNode* _giftNode = nullptr;
    engine::Node* _camera = nullptr;
    engine::Node* _tutorialHeartHand = nullptr;
    engine::Node* _hairNode = nullptr;
    engine::Node* _hairBack = nullptr;
    engine::Node* _showerCap = nullptr;
    KZSprite* _healthInfluence = nullptr;
    KZSprite* _hungerInfluence = nullptr;
    KZSprite* _hygineInfluence = nullptr;
    KZSprite* _loveInfluence = nullptr;
    KZSprite* _funInfluence = nullptr;
    KZSprite* _energyInfluence = nullptr;
    KZSprite* _xpInfluence = nullptr;
    KZSprite* _currencyInfluence = nullptr;
    KZNode* _influenceDepartureNode = nullptr;
    KZNode* _influenceLendingNode = nullptr;
    KZSprite* _levelProgressParent = nullptr;
    KZPressableNode* _hungerNeedParent = nullptr;
    KZPressableNode* _bathNeedParent = nullptr;
    engine::Node* _tutorialInstructions = nullptr;
    engine::Label* _stageLabel = nullptr;
    KZNode* _bath1Tool = nullptr;
    KZNode* _bath2Tool = nullptr;
    KZNode* _bath3Tool = nullptr;
    KZPressableSprite* _bath4Tool = nullptr;
    KZPressableSprite* _bathNext = nullptr;
    KZSprite* _waterTap = nullptr;
    KZPressableNode* _energyProgressParent = nullptr;
    KZNode* _pacifierNode = nullptr;
    KZNode* _sheetsBtn = nullptr;
    KZNode* _teddyBtn = nullptr;
    KZPressableNode* _sheetsPressable = nullptr;
    KZPressableNode* _teddyPressable = nullptr;
    engine::Node* _currencyParent = nullptr;
    engine::Node* _lampNode = nullptr;
    engine::Node* _loveParent = nullptr;
    engine::Node* _funParent = nullptr;
    engine::Node* _healthParent = nullptr;
    engine::Node* _midButtonsParent = nullptr;
    engine::Node* _helpParent = nullptr;
    KZPressableSprite* _tutorialSkip = nullptr;
    KZPressableSprite* _dressupTool2 = nullptr;
    KZPressableSprite* _dressupTool3 = nullptr;
    KZPressableSprite* _dressupTool4 = nullptr;
    KZPressableSprite* _dressupToolNext = nullptr;
    KZPressableSprite* _homeButton = nullptr;
    KZNode* _dailyMissions = nullptr;
    KZPressableSprite* _dailyFake = nullptr;
    engine::Label* _dailyLabel = nullptr;
    KZNode* _platePlaceholder = nullptr;
    KZNode* _consumablePlaceholder = nullptr;

    // State.
    GameCharacterInterface& _gameCharacter;
    MyGameCharacter _myCharacter;
    int _level = 1;
    std::vector<std::string> _locations;
    std::string _currentLocation;
    std::string _pressedLocation;
    std::map<std::string, std::unique_ptr<ITutorialState>> _stateFactory;
    ITutorialState* _currentState = nullptr;
    int _stageIndex = -1;
    int _stageCount = 0;
    int _tutorialEndStageNumber = 0;
    int _exitStepNumber = 0;
    int _tutorialFinishLocation = 0;
    std::map<std::string, int> _roomExperience;
    int _visualState = 0;
    int _previousVisualState = 0;
    float _characterScale = -1.0f;
    Nuzzlepod::NodeRef _marketLayer;              // held: the market may close itself before the buy ends
    KZLayer* _visualStateLayer = nullptr;         // retained while it waits to be attached
    engine::Node* _celebrateInventory = nullptr;  // retained while in the "celebrate" room
    std::vector<engine::Node*> _dimmedNodes;

    // Progress flags: the handlers record them; the steps read them through their context.
    bool _toolButtonsShiftedBack = false;
    bool _locationChangeInProgress = false;
    bool _mobileOn = false;
    bool _profileLayerUnloaded = false;
    bool _nameUnchanged = true;
    bool _profilePressed = false;
    bool _pacifierMarkerPressed = false;
    bool _marketShown = false;
    bool _ignoreSleepNotifications = false;
    bool _nameEditingBegan = false;
    bool _nameEntered = false;
    bool _idleSuppressed = false;
    bool _categoryPressed = false;
    bool _homePressed = false;
    bool _sleepMusicOn = false;
    bool _energyFullReached = false;
    bool _visualStateChanging = false;
    bool _anyStateChangePending = false;
    bool _miniGameActive = false;
    bool _skipDialogOpen = false;
    bool _toolTouching = false;

    // Helpers, in construction order.
    GamesManager m_gamesManager;
    LevelUpHelper m_levelUpHelper;
    PlimboGiftHelper m_giftHelper;
    PrizeHelper m_prizeHelper;
    NuzzlepodInAppHelper m_inAppHelper;
    NuzzlepodSceneManager _sceneManager;
    OndiTutorialStageFile m_stageFile;
    engine::Scene* _nextScene = nullptr;  // retained while held
    bool m_handedOver = false;
    bool m_layoutLoaded = false;
};
