#pragma once

#include <boost/date_time/posix_time/ptime.hpp>
#include <memory>
#include <string>
#include <vector>

#include "kzs/view/FocusGrabber.h"
#include "kzs/view/KZViewController.h"
#include "nativeLayers/kzView/ToolControllerInterface.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewControllerInterface.h"

class AnalyticsObserver;
class BackButtonHelper;
class GameCharacterInterface;

namespace KZS {
struct NotificationData;
}

// The base of every game screen: the cover page, the pet scenes and the tutorials. It binds
// one layout file to the framework controller with the game's node loaders, tells the back
// button when popup dialogs open and close, runs and enumerates layout timelines, pauses and
// resumes the scene's visual effects, pauses the engine for outside screens, keeps the
// first-play, tutorial-played and debug-mode flags and owns the background music. It gives
// the neutral answers of the controller interface that only a pet scene fills in.
//
// Observers: "ZORB Is Ready", "glowIn", "glowOut" and "StartBackgroundMusic" from
// construction, "applicationDidEnterBackground" from initWithCcbNamed. Leaving the stage
// drops them with every timer of the controller; entering it again takes them up again,
// and the destructor drops them too, so a controller that never left the stage leaves no
// observer behind.
// It is also what the care tools and the node kit's timers and gift node ask of the running
// scene (ToolControllerInterface): the model, consumption, the current location.
class NuzzlepodBaseViewController : public KZViewController,
                                    public NuzzlepodViewControllerInterface,
                                    public Nuzzlepod::ToolControllerInterface {
public:
    // Two pause or resume requests closer than this are one.
    static constexpr double PAUSE_RESUME_INTERVAL = 0.5;

    NuzzlepodBaseViewController();
    ~NuzzlepodBaseViewController() override;

    // Only a pet scene has a model and consumes tools.
    GameCharacterInterface* getGameCharacter(bool forAnalytics) override;
    bool consumeTool(const std::string& toolId, int times) override;

    // Music (NuzzlepodBaseViewControllerMusic.cpp).
    virtual void playBackgroundMusic();
    virtual void stopBackgroundMusic();
    virtual void pauseBackgroundMusic();
    virtual void resumeBackgroundMusic(float delay);
    void preloadBackgroundMusic();
    void preloadBackGroundMusic(const std::string& file);
    void playBackGroundMusic(const std::string& file);
    static bool isBackgroundMusicMute();
    void muteBackgroundMusic(bool mute);
    void setBackgroundMusicWithFadeOut(const std::string& file, float fadeTime, float volume);
    void setBackgroundMusicWithFadeOut();
    void playBackgroundMusicWithFadeOut();
    void playBackgroundMusicWithFadeIn(const std::string& file, float fadeTime, float volume);
    void checkForLocationBackgroundMusicChange();
    void playCcbBackgroundMusic(engine::Node* node, const std::string& property);
    bool isLocationMusicActive() const;
    // The file that playBackGroundMusic last started ("" after a stop), and the scene music
    // last preloaded; shared by all screens.
    static const std::string& getBackgroundMusicFilename();
    static const std::string& getLoadedBackgroundMusicFilename();
    // Forgets the shared music state (mute included), as a new process starts.
    static void resetMusicState();

    // Neutral answers of the controller interface.
    KZLayer* loadDialogLayer(const std::string& file, const std::string& name) override;
    void setClosingDialog(KZSubLayer* dialog) override;
    void increaseCurrency(int amount, const std::string& currency) override;
    void goToPlayGround() override;
    int getScoreValue(const std::string& name) override;
    void setScoreValue(const std::string& name, int value) override;
    void activateTouchBlocker() override;
    void deactivateTouchBlocker() override;
    void postNotification(const std::string& name, engine::Dictionary* dictionary) override;
    float getIdleTime() override;
    bool isCurrencyAvailable() override;
    void updateCurrency(const std::string& currency) override;
    std::string getCurrentLocation() override;
    void plimboGiftGivenBySpecialOffer(std::string boxId, int count) override;
    void updateRewardedAdsLabel() override;
    void updateRewardedAdsButton(bool show) override;
    void showBabyWants(const std::string& need, bool show) override;
    float getBabyWantsPeriod(const std::string& state) override;
    void takePhoto() override;
    void takePhotoDidFinish() override;
    void launchLevelUpDialog(engine::Array* rewards) override;
    void onSpecialOfferPurchased(const std::string& offer) override;
    std::string getPurchasedSpecialOffer(const std::string& trigger) override;

    // Timelines, through the framework's registry of animation managers.
    void runAnimation(const std::string& name, engine::Node* node, bool tween) override;
    void stopRunningAnimation(std::string name) override;
    bool isAnimationRunning(std::string name) override;
    engine::Node* getLayerForAnimation(const std::string& name) override;
    std::vector<std::string> getAnimationManagerKeys() override;
    KZCCBAnimationManager* getAnimationManagerFromKey(const std::string& key) override;
    virtual void stopAllRunningAnimations();
    void stopRunningAnimationsByKey(const std::string& key);

    // Visual effects: the view's descendants' actions and timers (particles stop for good).
    void pauseAllViewVisualEffects() override;
    void pauseAllVisualEffectsIncludingChildren(engine::Node* node) override;
    void resumeAllViewVisualEffects() override;
    void resumeAllVisualEffectsIncludingChildren(engine::Node* node) override;

    // The engine held still for an outside screen, through the focus grabber.
    void pauseCocos() override;
    void resumeCocos() override;
    // True at most once per PAUSE_RESUME_INTERVAL of wall-clock time.
    bool shouldPauseResume();

    // Flags.
    static bool isDebugMode();
    bool isInDebugMode() override;
    bool isFirstPlay();
    void setIsFirstPlay();
    static bool isFirstPlayCloud();
    static bool isTutorialPlayed();
    static void setIsTutorialPlayed();

    // Node helpers.
    KZLayer* getView() override;
    static bool hasDynamicProperty(engine::Node* node, const std::string& name);
    void repositionMapIfNeeded();
    void updateLabel(const std::string& name, const std::string& key, const std::string& text);
    void notifyWithPrefixAndSuffix(const std::string& middle, engine::Dictionary* data);
    engine::Node* loadNodeTemp(const std::string& file, bool preload);
    std::vector<engine::Node*> getItemNodesById(const std::string& id, std::string prefix) override;

    // Framework hooks.
    bool initWithCcbNamed(const std::string& file) override;
    void registerCcbNodeLoaders() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void applyAfterTransActions(float dt) override;
    void onExit() override;
    void layerLoaded(KZSubLayer* layer) override;
    void layerUnloaded(KZSubLayer* layer) override;
    void notifyDialogLoaded(bool loaded) override;

    virtual void onEnterBackground();
    virtual void onZORBReady();
    void onGlow(const KZS::NotificationData& data);

protected:
    // The observers a screen holds while it is on the stage, taken up again on re-entry;
    // a screen with observers of its own adds them here too.
    virtual void addStageObservers();
    // Runs the member once after the delay (0: in the next frame), on this controller.
    template <typename T>
    void scheduleOnce(void (T::*member)(float), float delay) {
        scheduleMemberOnce(static_cast<void (engine::Ref::*)(float)>(member), delay);
    }

private:
    void scheduleMemberOnce(void (engine::Ref::*member)(float), float delay);
    void observe(const std::string& name, void (NuzzlepodBaseViewController::*handler)());
    void addBackgroundObserver();
    void stopObserving();

    // Calls on the game's bridges (NuzzlepodBaseViewControllerBridges.cpp).
    static void setContentInTransition(bool inTransition);
    static void showBannerView();
    void tellBackButtonDialogLoaded(bool loaded);
    static bool isSplashActive();
    static void onSplashIsDone();
    static void muteLayoutSounds(bool mute);
    void startAnalyticsObserver();
    void stopAnalyticsObserver();

    float viewFloatProperty(const std::string& name);
    void runMusicFade(float fadeTime, float volume);

    BackButtonHelper* m_backButtonHelper;
    std::string m_sceneMusicFile;
    std::unique_ptr<AnalyticsObserver>
        m_analyticsObserver;  // between the end of the enter transition and exit
    KZS::FocusGrabber m_focusGrabber;
    bool m_locationMusicActive = false;
    std::string m_nextMusicFile;
    float m_fadeTime = 0;
    float m_targetVolume = 0;
    boost::posix_time::ptime m_lastPauseResume;
    bool m_observingStage = false;
    bool m_observingBackground = false;

    static bool s_isMute;
    static std::string s_backgroundMusicFilename;
    static std::string s_loadedBackgroundMusicFilename;
};
