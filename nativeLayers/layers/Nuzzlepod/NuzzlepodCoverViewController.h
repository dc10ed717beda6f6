#pragma once

#include <string>

#include "nativeLayers/layers/Nuzzlepod/NuzzlepodSceneManager.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodBaseViewController.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/NuzzlepodInAppHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/NuzzlepodInfoPageHelper.h"

class CloudHelper;

// The start page of the game ("ccb/coverPage.ccbi"). The start button leads a first-time
// player through the intro movie ("ccb/intro.ccbi") into the edition's intro tutorial and
// everyone else straight into the edition's pet scene; the edition is the start button's
// "appName" ("Ondi" unless set). It also reports a new player's first steps and the time
// the game took to load to analytics. It is not a pet scene.
class NuzzlepodCoverViewController : public NuzzlepodBaseViewController {
public:
    static constexpr int INTRO_LAYER_TAG = 8;
    static constexpr int DIALOG_LAYER_TAG = 9;

    // Null when the cover's layout cannot be read.
    static NuzzlepodCoverViewController* create(GameCharacterInterface& model);
    explicit NuzzlepodCoverViewController(GameCharacterInterface& model);

    bool init();

    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void animationDidComplete(const std::string& name) override;
    void onZORBReady() override;
    GameCharacterInterface* getGameCharacter(bool forAnalytics) override;

    KZLayer* loadDialogLayer(const std::string& file, const std::string& dialogName) override;
    bool isDialogLoaded(const std::string& file) override;
    void activateTouchBlocker() override;
    void deactivateTouchBlocker() override;
    void increaseCurrency(int amount, const std::string& currency) override;
    int getScoreValue(const std::string& name) override;
    void setScoreValue(const std::string& name, int value) override;
    void goToPlayGround() override;
    void moreAppsLoaded() override;
    void plimboGiftGivenBySpecialOffer(std::string boxId, int count) override;

    std::string getAppName() const;

    // Timed steps of the start road, each run once by the scheduler.
    void startAppPressedDelayed(float dt);
    void loadIntro(float dt);
    void showSkipIntroButton(float dt);
    void startTutorialDelayed(float dt);
    void startApp(float dt);
    void unloadIntro(float dt);
    void connectToCloudDelayed(float dt);

    void startAppPressed(engine::Ref* sender);
    void startTutorialPressed(engine::Ref* sender);
    void sendTutorialEvent(std::string stepName);
    void logGameLoadedAnalytics() const;
    KZLayer* loadLayer(const std::string& file, int tag);
    void unloadLayer(int tag);
    void unloadInAppDialog();
    void updateMoreApps();
    void connectToCloud();
    void finishIntro();

    // The game-loaded report goes out once per process; a new process starts without it.
    static void forgetGameLoadedReport();

protected:
    void addStageObservers() override;

private:
    void bindLayout();
    void addCoverObservers();
    void onBackPressed(const KZS::NotificationData& data);
    void onAppStartAdReady();
    void closeDialogPressed(engine::Ref* sender);
    void cloudSyncPressed(engine::Ref* sender);
    void post(const std::string& name, std::initializer_list<std::pair<const char*, std::string>> values);
    int requiredTutorialSteps() const;

    // Calls on the game's bridges (NuzzlepodCoverViewControllerBridges.cpp).
    static void showSessionStartPopup();
    static void tellBackButtonCoverEntered();
    static void setViewWithoutAds(bool withoutAds);
    static void connectGameCenter();

    GameCharacterInterface& m_model;
    NuzzlepodInAppHelper m_inAppHelper;
    // Declared after the store helper it uses, so it goes first.
    NuzzlepodInfoPageHelper m_infoPageHelper;
    NuzzlepodSceneManager m_sceneManager;
    // The process's cloud helper, shared with the pet scene; not owned.
    CloudHelper* m_cloudHelper;
    engine::Node* _moreApps = nullptr;
    engine::Node* _store = nullptr;
    engine::Node* _touchBlocker = nullptr;
    engine::Node* _tutorial = nullptr;
    engine::Node* _intro = nullptr;
    engine::Node* _startApp = nullptr;
    engine::Node* _introSkip = nullptr;
    engine::Node* _debugManager = nullptr;
    bool m_startPressed = false;
    bool m_introFromStart = false;
    bool m_introLoaded = false;
    bool m_appStartPopupReady = false;
    int m_tutorialStepCounter = 0;
    std::string m_dialogFile;  // the layout of the dialog layer last loaded

    static bool s_gameLoadedReported;
};
