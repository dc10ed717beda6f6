#pragma once

#include <memory>
#include <string>
#include <vector>

#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStateController.h"

class GameCharacterInterface;
class GiftNode;
class KZLayer;
class KZNode;
class KZPressableNode;
class KZPressableSprite;
class KZSprite;
class KZViewController;
namespace engine {
class Dictionary;
class Label;
class Node;
}  // namespace engine

// Everything a step of the intro tutorial may touch of its tutorial, by role; the timelines
// it plays by name come from TutorialStateController. Outlets are null while the loaded
// layout lacks them, so a step checks each one it uses. Nothing is ever deleted through
// this interface.
class TutorialStepContext : public TutorialStateController {
public:
    // How far the tool bar sits below its laid-out place at start, of the screen height.
    static constexpr float kToolsDrop = 0.4f;

    // Timelines.
    virtual void stopAnimationIfRunning(const std::string& name) = 0;
    // Points the help timeline from the first tool the player has that has a target left,
    // else from the fallback tool to its first target.
    virtual void runHelpAnimationByToolPriority(const std::string& helpTimeline,
                                                const std::vector<std::string>& toolIds,
                                                const std::string& fallbackToolId) = 0;

    // The scene: its view, posts and layers.
    virtual KZLayer* getView() = 0;
    // Empties when the tutorial goes: what a call-back that may outlive it holds.
    virtual std::weak_ptr<KZViewController* const> getHandle() const = 0;
    // Posts the name with the payload (null allowed), the tutorial as sender.
    virtual void notify(const std::string& name, engine::Dictionary* dictionary = nullptr) = 0;
    virtual KZLayer* tryLoadLayer(engine::Node* parent, const std::string& file, int zOrder, bool preload,
                                  bool async) = 0;
    // Removes the child of parent whose "name" property is name.
    virtual bool tryUnloadLayer(engine::Node* parent, const std::string& name) = 0;
    // Puts a home map just loaded at its "startingPosition".
    virtual void repositionMapIfNeeded() = 0;
    virtual void setBackButtonToSceneMode() = 0;

    // Stage and room moves.
    virtual void moveToNextStage() = 0;
    virtual bool moveToLocation(const std::string& room, bool miniGame) = 0;
    // Builds the pet scene at the entry mode, then hands over to it (once).
    virtual void preLoadViewController(int location) = 0;
    virtual void moveToViewController() = 0;
    virtual std::string getCurrentLocation() = 0;
    // The experience the stage file gives for a room; 0 for a room it does not name.
    virtual int roomExperience(const std::string& room) const = 0;
    virtual int getXpForCurrentLocation() = 0;

    // The model the tutorial plays on.
    virtual GameCharacterInterface& gameCharacter() = 0;

    // The character, its influences and the room's overlays.
    virtual int visualState() const = 0;
    virtual void changeVisualState(int type) = 0;
    virtual void handleShowerCap(bool on) = 0;
    virtual void undressCharacterShirt() = 0;
    virtual void exitSleepingModeMusic() = 0;
    // An experience heart flies from the character to the level bar.
    virtual void createInfluence() = 0;
    virtual void undimmedInfluence(bool clear) = 0;
    virtual void createGiftCoins(int amount) = 0;
    virtual void turnOffOverlays(engine::Node* node) = 0;
    virtual void updatePacifierOverlay(bool bought) = 0;
    // Closes the market the tutorial opened while it is still up, then forgets it.
    virtual void closeMarket() = 0;

    // Outlets of the header.
    virtual engine::Node* header() = 0;
    virtual engine::Label* levelLabel() = 0;
    virtual KZSprite* levelProgressParent() = 0;
    virtual engine::Label* currencyLabel() = 0;
    virtual engine::Node* currencyParent() = 0;
    virtual engine::Label* gemsLabel() = 0;
    virtual KZPressableNode* hungerNeedParent() = 0;
    virtual KZPressableNode* bathNeedParent() = 0;
    virtual KZPressableNode* energyProgressParent() = 0;
    virtual engine::Node* loveParent() = 0;
    virtual engine::Node* funParent() = 0;
    virtual engine::Node* healthParent() = 0;
    virtual engine::Node* midButtonsParent() = 0;
    virtual engine::Node* helpParent() = 0;
    virtual KZPressableSprite* homeButton() = 0;
    virtual GiftNode* giftNode() = 0;
    virtual KZNode* dailyMissions() = 0;
    virtual KZPressableSprite* dailyFake() = 0;
    virtual engine::Label* dailyLabel() = 0;

    // Outlets of the tool bar and the rooms' tools.
    virtual engine::Node* tools() = 0;
    virtual engine::Node* bottle() = 0;
    virtual KZNode* bath1Tool() = 0;
    virtual KZNode* bath2Tool() = 0;
    virtual KZPressableSprite* bathNext() = 0;
    virtual KZSprite* waterTap() = 0;
    virtual KZPressableSprite* dressupTool2() = 0;
    virtual KZPressableSprite* dressupTool3() = 0;
    virtual KZPressableSprite* dressupTool4() = 0;
    virtual KZPressableSprite* dressupToolNext() = 0;
    virtual KZNode* pacifierNode() = 0;
    virtual engine::Node* lampNode() = 0;
    virtual KZNode* sheetsBtn() = 0;
    virtual KZNode* teddyBtn() = 0;
    virtual KZPressableNode* sheetsPressable() = 0;
    virtual KZPressableNode* teddyPressable() = 0;

    // Outlets layers load into, and the heart's helping hand.
    virtual engine::Node* babyWants() = 0;
    virtual engine::Node* tutorialInstructions() = 0;
    virtual engine::Node* tutorialHeartHand() = 0;

    // Progress the scene's handlers record for the steps.
    virtual bool isMobileOn() const = 0;
    virtual bool isMarketShown() const = 0;
    virtual bool wasPacifierMarkerPressed() const = 0;
    virtual bool wasCategoryPressed() const = 0;
    virtual bool isToolTouching() const = 0;
    virtual bool wasProfilePressed() const = 0;
    virtual bool wasProfileLayerUnloaded() const = 0;
    virtual bool hasNameEditingBegun() const = 0;
    virtual bool wasNameEntered() const = 0;
    virtual bool wasHomePressed() const = 0;
    // A press recorded before the stage began does not count for it.
    virtual void forgetHomePressed() = 0;
    // While ignored, the lamp's and the mobile's posts change nothing.
    virtual void setIgnoreSleepNotifications(bool ignore) = 0;
    // From here on the character plays no idle animations.
    virtual void suppressIdle() = 0;

protected:
    ~TutorialStepContext() = default;
};
