#pragma once

#include <string>

class KZCCBAnimationManager;

// What a Christmas tutorial stage asks of the tutorial's controller: the move on, the
// action operations its actions are dispatched to, and its timelines. Texts go by value,
// as the actions take them. Nothing is ever deleted through this interface.
class FroskTutorialStageController {
public:
    virtual void moveToNextStage() = 0;
    // While a tool is held, suspendable timeline actions wait.
    virtual bool isSuspended() const = 0;

    virtual void tutorialActionSetVisibleOn(std::string stage, std::string node) = 0;
    virtual void tutorialActionSetVisibleOff(std::string stage, std::string node) = 0;
    virtual void tutorialActionScale1(std::string stage, std::string node) = 0;
    virtual void tutorialActionScale0(std::string stage, std::string node) = 0;
    virtual void tutorialActionFadeInOut(std::string stage, std::string node, int value) = 0;
    virtual void tutorialActionBlock(std::string stage, std::string node) = 0;
    virtual void tutorialActionUnblock(std::string stage, std::string node) = 0;
    virtual void tutorialActionDimm(std::string stage, std::string node) = 0;
    virtual void tutorialActionUndimm(std::string stage, std::string node) = 0;
    virtual void tutorialActionRunAnimation(std::string stage, std::string name, std::string node,
                                            bool allowSuspend) = 0;
    virtual void tutorialActionHelpIn(std::string stage) = 0;
    virtual void tutorialActionHelpOut(std::string stage) = 0;
    virtual void tutorialActionSendNotification(std::string stage, std::string name, std::string node) = 0;
    virtual void tutorialActionSetNeed(std::string stage, std::string name, int value, float duration) = 0;
    virtual void tutorialActionSetLevel(std::string stage, int value) = 0;
    virtual void tutorialActionSetXp(std::string stage, int value, float duration) = 0;
    virtual void turotialActionXpInfluence(std::string stage, int value, int size) = 0;
    virtual void tutorialActionPlaySound(std::string stage, std::string sound) = 0;
    virtual void tutorialActionLoadTools(std::string stage) = 0;
    virtual void tutorialActionOpenDressupCategory(std::string stage, std::string category) = 0;
    virtual void tutorialActionSetEnterHouseRoom(std::string stage, std::string room) = 0;

    virtual void stopAnimationIfRunning(const std::string& name) = 0;
    // The timelines of a loaded layer; null when none is loaded under that name.
    virtual KZCCBAnimationManager* getAnimationManager(const std::string& layerName) = 0;

protected:
    ~FroskTutorialStageController() = default;
};
