#pragma once

#include <string>
#include <vector>

#include "kzs/NotificationData.h"
#include "nativeLayers/layers/Nuzzlepod/NuzzlepodSceneManager.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodBaseViewController.h"
#include "nativeLayers/layers/Nuzzlepod/editions/FroskSceneHandOver.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/GamesManager.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/NuzzlepodInAppHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/NuzzlepodToolOverlayHelper.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/FroskTutorialGuide.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/FroskTutorialStageController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialBindings.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialGameCharacter.h"
#include "nodes/NuzzlepodTutorialInterface.h"

class GameCharacterInterface;
class GiftNode;
class InfluenceSprite;
class KZNode;
class KZPressableNode;
class KZPressableSprite;
class KZProgressBar;
class KZSprite;
class KZSubLayer;

namespace engine {
class Label;
class Node;
}  // namespace engine

// The Christmas edition's tutorial: the edition's rooms ("ccb/tutorial.ccbi") run by a guide
// ("tutorial.plist") of stages, each a list of timed actions on named layout nodes and an end
// on a time or on one player event. A 0.1 s timer ticks the current stage; a stage's end
// moves to the next one, the back button walks back. The real model answers the player's
// own data; the embedded TutorialGameCharacter answers the level, experience, tool counts,
// prices and reactions the tutorial shows.
//
// Sources by topic: NuzzlepodFroskTutorialViewController.cpp (creation, init, lifecycle),
// ...StageFlow.cpp (stages, back walk, back button, cover, hand-over), ...Actions.cpp (the
// node table and the guide's actions), ...Bindings.cpp (menu handlers, outlets, observers),
// ...Handlers.cpp (scene handlers), ...Rooms.cpp (rooms, map, dress-up, overlays),
// ...Look.cpp (the pet's look, timelines, influences).
class NuzzlepodFroskTutorialViewController : public NuzzlepodBaseViewController,
                                             public NuzzlepodTutorialInterface,
                                             public FroskTutorialStageController {
public:
    using MenuBinding = TutorialBindings<NuzzlepodFroskTutorialViewController>::Menu;
    using ObserverBinding = TutorialBindings<NuzzlepodFroskTutorialViewController>::Observer;

    static constexpr const char* kLayout = "ccb/tutorial.ccbi";
    static constexpr const char* kGuide = "tutorial.plist";

    static NuzzlepodFroskTutorialViewController* create(GameCharacterInterface& character);
    explicit NuzzlepodFroskTutorialViewController(GameCharacterInterface& character);
    ~NuzzlepodFroskTutorialViewController() override;

    // Binds the layout, reads the guide and enters its first stage; false when the layout
    // cannot be read.
    virtual bool init();

    // Scene callbacks.
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    GameCharacterInterface* getGameCharacter(bool real) override;
    bool consumeTool(const std::string& toolId, int amount) override;
    std::string getCurrentLocation() override;
    bool isCheatMode() const;

    // Stage flow (...StageFlow.cpp).
    void tutorialTick(float dt);
    void moveToNextStage() override;
    void moveToPrevStage();
    void moveToScene(bool closing);
    void tutorialNextPressed(engine::Node* node);
    void tutorialSkipPressed(engine::Node* node);
    void tutorialSkip();
    void coverPressed(engine::Node* node);
    void onBackPressed(const KZS::NotificationData& data);
    // The hand-over to the edition's pet scene; nothing in the tutorial calls them.
    bool preLoadViewController(int entryMode);
    bool moveToViewController();
    FroskTutorialStage* getStage(const std::string& name) const;
    FroskTutorialStage* getCurrentStage() const { return m_currentTutorialStage; }
    void clearStateFactory();
    bool isSuspended() const override { return m_suspended; }

    // Actions of the guide (...Actions.cpp).
    engine::Node* getNode(const std::string& name) const;
    static const std::vector<std::string>& nodeNames();
    void tutorialActionSetVisibleOn(std::string stage, std::string node) override;
    void tutorialActionSetVisibleOff(std::string stage, std::string node) override;
    void tutorialActionScale1(std::string stage, std::string node) override;
    void tutorialActionScale0(std::string stage, std::string node) override;
    void tutorialActionFadeInOut(std::string stage, std::string node, int value) override;
    void tutorialActionBlock(std::string stage, std::string node) override;
    void tutorialActionUnblock(std::string stage, std::string node) override;
    void tutorialActionDimm(std::string stage, std::string node) override;
    void tutorialActionUndimm(std::string stage, std::string node) override;
    void tutorialActionRunAnimation(std::string stage, std::string name, std::string node,
                                    bool allowSuspend) override;
    void tutorialActionHelpIn(std::string stage) override;
    void tutorialActionHelpOut(std::string stage) override;
    void tutorialActionSendNotification(std::string stage, std::string name, std::string node) override;
    void tutorialActionSetNeed(std::string stage, std::string name, int value, float duration) override;
    void tutorialActionSetLevel(std::string stage, int value) override;
    void tutorialActionSetXp(std::string stage, int value, float duration) override;
    void turotialActionXpInfluence(std::string stage, int value, int size) override;
    void tutorialActionPlaySound(std::string stage, std::string sound) override;
    void tutorialActionLoadTools(std::string stage) override;
    void tutorialActionOpenDressupCategory(std::string stage, std::string category) override;
    void tutorialActionSetEnterHouseRoom(std::string stage, std::string room) override;
    void runFadeInOutAnimation(engine::Node* node, int times);
    void stopAnimationIfRunning(const std::string& name) override;
    KZCCBAnimationManager* getAnimationManager(const std::string& layerName) override;

    // Bindings (...Bindings.cpp): 16 menu handlers, 61 outlets, 19 observers.
    static const std::vector<MenuBinding>& firstMenuBindings();
    static const std::vector<MenuBinding>& lastMenuBindings();
    static const std::vector<ObserverBinding>& observerBindings();
    static const std::vector<std::string>& outletNames();

    // Scene handlers (...Handlers.cpp).
    void nextToolsPressed(engine::Node* node);
    void profilePressed(engine::Node* node);
    void headerLayerUnloaded(engine::Node* node);
    void profileLayerUnloaded(engine::Node* node);
    void speakerOn(engine::Node* node);
    void speakerOff(engine::Node* node);
    void toolPressed(const KZS::NotificationData& data);
    void handleToolTouch(const KZS::NotificationData& data);
    void onToolAllVisited(const KZS::NotificationData& data);
    void onToolBackInPlace(const KZS::NotificationData& data);
    void onToolRejected();
    void onToolVisit(const KZS::NotificationData& data);
    void handleSleepingMode(const KZS::NotificationData& data);
    void onCharacterNameEditingDidEnd(const KZS::NotificationData& data);
    void onCharacterNameEditingDidBegan(const KZS::NotificationData& data);
    void xpCollected(const KZS::NotificationData& data);
    void cleanupEditBoxes();
    virtual void notifySpecificNode(engine::Node* node, const std::string& notificationId);
    void setLevelString();
    bool notifyToolTouched(engine::Node* node, const std::string& toolId, bool isCategory) override;
    void notifyNodeEnterTransitionDidFinish(engine::Node* node) override;
    void notifyNodeExit(engine::Node* node) override;

    // Rooms, the map and dress-up (...Rooms.cpp).
    bool moveToLocation(const std::string& room, bool miniGame);
    void moveToLocationOnPress(engine::Node* node, bool fromNeedBar);
    void moveToLocationPressed(engine::Node* node);
    void needBarPressed(engine::Node* node);
    void homePressed(engine::Node* node);
    void mainHousePressed(engine::Node* node);
    void removeBlockAfterMapOpedDelayed(float dt);
    void animationDidComplete(const std::string& name) override;
    void loadTools();
    void categoryPressed(engine::Node* category);
    void dressupCategoryPressed(engine::Node* node);
    void dressupItemPressed(engine::Node* node);
    void buildDressupItems(const std::string& room, const std::string& category);
    engine::Dictionary* buildDressupItem(const std::string& toolId);
    bool handleOverlays(engine::Node* node, const std::string& text);
    engine::Node* getToolFromUnderlay(engine::Node* node);
    void runToolReaction(const std::string& toolId);
    void onDressUpItemBecomeVisible();
    engine::Node* getOverlay(engine::Node* node, const std::string& overlayId) override;
    void turnOffOverlays(engine::Node* node);
    bool updateOverlays(engine::Node* node, const std::string& toolId, bool flag);
    engine::Node* getToolActiveTarget(const std::string& toolId);

    // The pet's look, timelines and influences (...Look.cpp).
    void changeVisualState(int state);
    void loadCharacterVisualState();
    void runAnimation(const std::string& name, engine::Node* node, bool flag) override;
    bool runIdleAnimation() override;
    void runIdleAnimationAfterDelay(float dt);
    void onCreateInfluence(const KZS::NotificationData& data);
    void createInfluence();
    KZSprite* getInfluenceSprite(const std::string& influenceeId);
    void undimmedInfluence(bool clear);

    // Outlets (...Bindings.cpp), null until a loaded layout binds them. First group.
    engine::Node* _background = nullptr;
    engine::Node* _foreground = nullptr;
    engine::Node* _tools = nullptr;
    engine::Node* _help = nullptr;
    KZPressableNode* _miniGame = nullptr;
    engine::Node* _header = nullptr;
    engine::Node* _footer = nullptr;
    engine::Node* _headerForMiniGame = nullptr;
    engine::Node* _babyWants = nullptr;
    engine::Node* _dialogs = nullptr;
    engine::Label* _levelLabel = nullptr;
    engine::Label* _currencyLabel = nullptr;
    engine::Node* _character = nullptr;
    engine::Node* _categories = nullptr;
    engine::Node* _mouthNode = nullptr;
    KZProgressBar* _levelProgress = nullptr;
    engine::Label* _highScoreLabel = nullptr;
    engine::Label* _coinsLabel = nullptr;
    GiftNode* _giftNode = nullptr;
    engine::Node* _camera = nullptr;
    engine::Node* _dressupPanel = nullptr;
    engine::Node* _gotoMarketBag = nullptr;
    KZSprite* _nodeFeathers = nullptr;
    KZSprite* _nodeGuitars = nullptr;
    KZSprite* _nodeSpeakers = nullptr;
    KZSprite* _nodeBurnt = nullptr;
    engine::Node* _nodeMapBank = nullptr;
    engine::Node* _nodeMapCinema = nullptr;
    engine::Node* _nodeMapHome = nullptr;
    engine::Node* _nodeMapMarket = nullptr;
    engine::Node* _nodeMapPlayground = nullptr;
    engine::Node* _nodeMapSalon = nullptr;
    KZSprite* _hungerInfluence = nullptr;
    KZSprite* _hygineInfluence = nullptr;
    KZSprite* _funInfluence = nullptr;
    KZSprite* _energyInfluence = nullptr;
    KZSprite* _xpInfluence = nullptr;
    KZSprite* _currencyInfluence = nullptr;
    KZNode* _influenceDepartureNode = nullptr;
    KZNode* _influenceLendingNode = nullptr;
    KZNode* _influenceLendingTutorialNode = nullptr;
    engine::Node* _touchBlocker = nullptr;
    engine::Node* _debugManager = nullptr;
    engine::Node* _loadingScreen = nullptr;
    // Second group.
    KZSprite* _levelProgressParent = nullptr;
    KZPressableNode* _needParentFun = nullptr;
    KZPressableNode* _needParentHunger = nullptr;
    KZPressableNode* _needParentHygiene = nullptr;
    KZPressableNode* _needParentEnergy = nullptr;
    KZPressableNode* _nodeDecorations = nullptr;
    engine::Node* _homeCloseButton = nullptr;
    engine::Node* _tutorialInstructions = nullptr;
    engine::Label* _stageLabel = nullptr;
    KZSprite* _waterTap = nullptr;
    KZNode* _sheetsBtn = nullptr;
    engine::Node* _currencyParent = nullptr;
    engine::Node* _lampNode = nullptr;
    engine::Node* _midButtonsParent = nullptr;
    engine::Node* _helpParent = nullptr;
    KZPressableSprite* _tutorialSkip = nullptr;
    KZPressableSprite* _homeButton = nullptr;

    // State.
    GameCharacterInterface& m_gameCharacter;
    TutorialGameCharacter m_tutorialCharacter;
    std::string m_currentLocation;
    std::string m_enterHouseRoom;
    int m_visualState = 0;
    int m_previousVisualState = 0;
    FroskTutorialStage* m_currentTutorialStage = nullptr;
    std::string m_suspendableAnimation;
    std::string m_pendingReactionTool;
    int m_influenceSize = 2;

    // Flags.
    bool m_suspended = false;
    bool m_toolButtonsShiftedBack = false;
    bool m_locationChangeInProgress = false;
    bool m_dialogOpen = false;
    bool m_mapOpening = false;
    bool m_skipDialogOpen = false;

    // Rooms, the map and dress-up.
    KZSubLayer* m_dialogNode = nullptr;  // retained while set

    // The pet's look and influences.
    std::vector<engine::Node*> m_dimmedNodes;
    engine::Node* m_lastInfluenceSprite = nullptr;  // retained while set

    // Holders of the two nodes kept past their own layers' life (retained while set).
    void setDialogNode(KZSubLayer* node);
    // Takes the held dialog node off its parent (when it still has one) and lets it go.
    void closeDialogNode();
    void setLastInfluenceSprite(engine::Node* sprite);

protected:
    // Reports a failed check through the framework assertion with the caller's file and line.
    static void report(const std::string& message, const char* file = __builtin_FILE(),
                       int line = __builtin_LINE());

private:
    void bindFirstGroup();
    void bindSecondGroup();
    void enterStage(FroskTutorialStage* stage);

    // Rooms, the map and dress-up.
    void enterRoomLayers(const std::string& room);
    void finishLocationChange(const std::string& layer);
    void endLocationChange();
    void storeTutorialOutfit(const std::string& item);
    static int indexInParent(engine::Node* node);

    // The pet's look and influences.
    void showInfluence(InfluenceSprite* sprite);

    // Helpers, in construction order.
    GamesManager m_gamesManager;
    NuzzlepodInAppHelper m_inAppHelper;
    NuzzlepodToolOverlayHelper m_toolOverlayHelper;
    NuzzlepodSceneManager m_sceneManager;
    FroskTutorialGuide m_guide;  // owns every stage
    FroskSceneHandOver m_handOver;
    bool m_layoutLoaded = false;
};
