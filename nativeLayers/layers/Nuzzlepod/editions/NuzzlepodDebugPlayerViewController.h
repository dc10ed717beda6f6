#pragma once

#include <array>
#include <map>
#include <string>

#include "kzs/view/KZViewController.h"
#include "nativeLayers/layers/Nuzzlepod/NuzzlepodSceneManager.h"

class GameCharacterInterface;

namespace engine {
class ControlButton;
class Node;
class ProgressTimer;
}  // namespace engine

// The testers' screen ("ccb/PebblimoorDebugPlayer.ccbi"): reads and changes the pet model
// directly (needs, level and experience, coins and gems, the daily-bonus day, daily tasks,
// the diaper, the intro tutorials, a full reset) and keeps the debug switches in local user
// data, where the need bars, the rewarded ads, the popups and the pet scene read them.
// Every control writes a one-line report into the message label; the whole screen is
// refreshed every REFRESH_INTERVAL seconds. It is no game screen: no music, no controller
// interface. The scene switcher builds it only in tester mode.
//
// Layout contract: the refreshed nodes are direct children of the root view, found by tag
// (see the is...Tag predicates); a view holds its label as child tag 1 and, for bars and
// the level, a holder as child tag 2 into which the screen puts its progress timer (tag 2).
class NuzzlepodDebugPlayerViewController : public KZViewController {
public:
    enum ButtonType { FORWARD_SOUND = 0, SWITCH_SOUND = 1, CLOSE_SOUND = 2 };

    static constexpr float REFRESH_INTERVAL = 0.5f;
    static constexpr float RESET_COOL_DOWN = 0.7f;
    static constexpr int LEVEL_STEP = 1000000;
    // Need names by layout tag: a need view's tag - 312, a need button's tag - 412.
    static const std::array<std::string, 12> needsArray;

    // Also answers the controller when its layout cannot be read: it then shows nothing.
    static NuzzlepodDebugPlayerViewController* create(GameCharacterInterface& model);
    explicit NuzzlepodDebugPlayerViewController(GameCharacterInterface& model);
    ~NuzzlepodDebugPlayerViewController() override;

    bool init();
    void applyAfterTransActions(float dt) override;
    void registerCcbNodeLoaders() override;

    // Control handlers, bound by these names (the "..." steps by their amounts).
    void backToApp(engine::Ref* sender);
    void decreaseNeed(engine::Ref* sender);
    void increaseNeed(engine::Ref* sender);
    void decreaseNeedConstant(engine::Ref* sender);
    void increaseNeedConstant(engine::Ref* sender);
    void dailyRewardDecrease(engine::Ref* sender);
    void dailyRewardIncrease(engine::Ref* sender);
    void dailyRewardsApply(engine::Ref* sender);
    void showRateUs(engine::Ref* sender);
    void skipTutorial(engine::Ref* sender);
    void resetGame(engine::Ref* sender);
    void dailyTasksReset(engine::Ref* sender);
    void dirtyPants(engine::Ref* sender);
    void switchShowValueInBar(engine::Ref* sender);
    void switchAnimationTester(engine::Ref* sender);
    void switchRVMenu(engine::Ref* sender);
    void switchRVAvailable(engine::Ref* sender);
    void switchInterstitials(engine::Ref* sender);
    void interstitialsDecrease(engine::Ref* sender);
    void interstitialsIncrease(engine::Ref* sender);

    void increaseXPHelper(int delta);
    void virtualMoneyHelper(const std::string& currency, int delta);
    // Steps the experience a level at a time until the level is reached or stops moving.
    void setLevel(int level);
    void resetGameVariables();
    void skipAllTutorials();

    void onResetApproved();
    void onResetDisapproved();
    void switchGameReset(float dt);
    void refreshView(float dt);

    const std::string& getMessage() const { return m_message; }
    int getNeedChangeConstant() const { return m_needChangeConstant; }
    int getInterstitialDelay() const { return m_interstitialDelay; }
    int getDailyBonusDay() const { return m_dailyBonusDay; }
    bool isResetPending() const { return m_resetPending; }

    static std::string getNeedByTag(int tag);
    // The progress timer of a view node, or null.
    static engine::ProgressTimer* getProgressView(engine::Node* node);

private:
    void bindLayout();
    void readSettings();
    void addProgressViews();
    void addSingleProgressView(int tag);
    void playSoundForButton(int type);
    void setMessage(const std::string& text) { m_message = text; }
    bool doesNeedExists(const std::string& name);
    void toggleSwitch(bool& state, const char* key, const char* on, const char* off, const char* report);
    void storeInterstitialDelay(const char* report);
    void storeNeedChangeConstant(const char* report);
    void leave();

    // Refreshing (NuzzlepodDebugPlayerViewControllerView.cpp).
    void refreshNodeView(engine::Node* node);
    void refreshNeedView(engine::Node* node);
    void refreshNeedButton(engine::Node* node);
    void refreshSwitchButtons();
    void refreshDirtyPantsButton(engine::Node* node);
    static void setViewLabel(engine::Node* view, const std::string& text);
    void animateProgress(engine::Node* view, float percent);
    static void updateButtonTitle(engine::ControlButton* button, const std::string& title);
    static void updateButtonState(engine::ControlButton* button, bool on);

    std::string m_message;
    GameCharacterInterface& m_model;
    NuzzlepodSceneManager m_sceneManager;
    engine::ControlButton* m_buttonShowValueInBar = nullptr;
    engine::ControlButton* m_buttonAnimationTester = nullptr;
    engine::ControlButton* m_buttonRVMenu = nullptr;
    engine::ControlButton* m_buttonInterstitials = nullptr;
    engine::ControlButton* m_buttonRVAvailable = nullptr;
    bool m_showValueInBar = false;
    bool m_animationTester = false;
    bool m_rvMenu = false;
    bool m_rvAvailable = false;
    bool m_interstitials = false;
    bool m_resetPending = false;
    std::string m_forwardSound;
    std::string m_switchSound;
    std::string m_closeSound;
    int m_needChangeConstant = 10;
    int m_interstitialDelay = 90;
    int m_dailyBonusDay = 1;
    engine::Node* _ccbSearchLayer = nullptr;
    std::map<const engine::ProgressTimer*, float> m_progressTargets;
};
