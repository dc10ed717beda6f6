#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "kzs/NotificationData.h"

class GameCharacterInterface;

// What the device's back button does: it follows where the player is (cover page or a
// scene, how many popups are open, the mini-game's state) and, 0.1 s after the Java side
// reports a press ("backButtonPressed"), posts the reaction the scenes and dialogs observe.
// One instance for the process, created on first use.
class BackButtonHelper : public engine::Ref {
public:
    enum BackButtonState {
        COVER_PAGE = 0,
        COVER_PAGE_WITH_POPUP = 1,
        SCENE = 2,
        SCENE_WITH_POPUP = 3,
        MINI_GAME_STARTING = 4,
        MINI_GAME_RUNNING = 5,
        MINI_GAME_PAUSED = 6,
        MINI_GAME_OVER = 7,
        SLEEP_MINI_GAME_RUNNING = 8,
        SLEEP_MINI_GAME_PAUSED = 9,
        APP_CLOSING = 10,
    };
    enum BackButtonEvent { COVER_PAGE_ENTER = 0, SCENE_ENTER = 1, POPUP_ON = 2, POPUP_OFF = 3 };

    static BackButtonHelper* getInstance();

    // Counts popups and notes the cover page, then the state follows from both.
    void notifyBackButtonEvent(BackButtonEvent event);
    void setStateScene();
    void setStateSleepMiniGameRunning();
    void setStateSleepMiniGamePaused();
    bool isMiniGameRunning() const;
    // "coverPage" or "coverPageWithPopUp" on the cover page, "" elsewhere.
    std::string getBackButtonStateStr();
    // Also tells the framework whether the application is closing.
    void setBackButtonState(BackButtonState state);
    BackButtonState getBackButtonState() const;
    int getPopUpsCount() const;
    // The name traces print for a state ("ERROR" for states 8 to 10).
    static const char* logNameOf(BackButtonState state);

    // The reaction to the state comes 0.1 s later, once however often it is pressed meanwhile.
    void onBackPressed(const KZS::NotificationData& data);
    // Tells the model the application goes to the background, then ends the director.
    void exitApp();
    // The model exitApp tells; the application hands it over at launch.
    void setModel(GameCharacterInterface* model);

private:
    BackButtonHelper();
    ~BackButtonHelper() override;
    void observe(const char* name, void (BackButtonHelper::*handler)());
    void onEnterMiniGame();
    void onExitMiniGame();
    void onRunMiniGame();
    void onPauseMiniGame();
    void onMiniGameOver();
    void onCoverDialogApproved();
    void onCoverDialogDisapproved();
    void performBackPressed(float dt);
    static void postWithNotificationId(const std::string& name);

    BackButtonState m_state = SCENE;
    std::string m_stateStr;
    int m_popUpsCount = 0;
    bool m_onCover = false;
    GameCharacterInterface* m_model = nullptr;
};
