#pragma once

#include <string>
#include <vector>

#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStageConfig.h"

namespace engine {
class Node;
}
class FroskTutorialStageController;

// One stage of the Christmas tutorial, built from the guide. While current it runs its due
// actions on the controller every 0.1 s tick and ends on its time or on the one player
// event its end type waits for. A stage reached by walking back runs its after-back actions.
class FroskTutorialStage {
public:
    FroskTutorialStage(FroskTutorialStageController* controller, int index);
    virtual ~FroskTutorialStage();
    FroskTutorialStage(const FroskTutorialStage&) = delete;
    FroskTutorialStage& operator=(const FroskTutorialStage&) = delete;

    // Logs the analytics event of the stage ("03.name").
    virtual void onEnter();
    virtual void onToolUse(const std::string& toolId, int amount);
    virtual void onToolVisit(const std::string& toolId);
    virtual void onEnterLocation(const std::string& location);
    virtual void onCollectXp();
    virtual void onEnterMap();
    virtual void onPressNeed(const std::string& location);
    virtual void onPressHome();
    virtual void onPressMainHouse();
    virtual void onClickNext();
    virtual void onTick() {}
    // Takes the help away and stops the stage's timelines, once per entry.
    virtual void onExit();
    // Starts the stage over: time 0, nothing run, with its own actions or, after a back
    // walk, its after-back actions.
    virtual void resetStageOnPrev(bool afterBack);

    void tick();
    // Blinks the node and its whole subtree (0 or fewer times means 3).
    void runFadeInOutAnimation(engine::Node* node, int times);
    void stopAnimation(const std::string& layerName, const std::string& name);
    void onEvent() {}

    // Takes the guide's record; the stage runs its actions.
    void setConfig(const TutorialStageConfig& config);
    const TutorialStageConfig& getConfig() const { return m_config; }
    const std::string& getStageName() const { return m_config.stageName; }
    const std::vector<TutorialAction>& getActions() const { return m_actions; }
    int getIndex() const { return m_index; }
    float getElapsed() const { return m_elapsed; }
    bool isEnded() const { return m_ended; }
    bool isAfterBack() const { return m_afterBack; }

    const std::string& getGuideName() const { return m_guideName; }
    void setGuideName(const std::string& name) { m_guideName = name; }
    bool isHelpShown() const { return m_helpShown; }
    void setHelpShown(bool shown) { m_helpShown = shown; }
    const std::string& getExitSound() const { return m_exitSound; }
    void setExitSound(const std::string& sound) { m_exitSound = sound; }
    bool getGoPrevOnBackButton() const { return m_goPrevOnBackButton; }
    void setGoPrevOnBackButton(bool goPrev) { m_goPrevOnBackButton = goPrev; }
    FroskTutorialStage* getNext() const { return m_next; }
    void setNext(FroskTutorialStage* next) { m_next = next; }
    FroskTutorialStage* getPrev() const { return m_prev; }
    void setPrev(FroskTutorialStage* prev) { m_prev = prev; }

private:
    void end();
    void endIf(bool condition);
    bool isDue(const TutorialAction& action) const;
    bool isHeldBySuspension(const TutorialAction& action) const;
    void dispatch(const TutorialAction& action);
    bool isEndTool(const std::string& toolId) const;

    std::string m_guideName;
    bool m_helpShown = false;
    std::string m_exitSound;
    bool m_ended = false;
    bool m_goPrevOnBackButton = false;
    bool m_afterBack = false;
    FroskTutorialStageController* m_controller;
    float m_elapsed = 0;
    int m_index;
    TutorialStageConfig m_config;
    // The list being run: the actions, or the after-back actions, each with its count.
    std::vector<TutorialAction> m_actions;
    bool m_exited = false;
    FroskTutorialStage* m_next = nullptr;
    FroskTutorialStage* m_prev = nullptr;
};
