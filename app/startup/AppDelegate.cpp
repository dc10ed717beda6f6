/*
 * Takes the game from launch to its cover page in two stages. The launch sets up the view,
 * services and session count, runs a default scene and schedules start; that step loads the game
 * data, builds the model and replaces the scene with the cover, or on a restart only rebuilds the
 * last two. Saves are held from launch until the step after start. The end of the splash is a
 * separate path, which releases the splash's focus grab and asks for the music. The order of the
 * launch calls matters, as the configuration and singletons set up early are used by later ones.
 */
#include "app/startup/AppDelegate.h"

#include <cstdio>
#include <cstdlib>

#include "app/GlobalConstants.h"
#include "app/bridges/BackButtonHelper.h"
#include "app/bridges/GameLevelData.h"
#include "app/startup/AppStarter.h"
#include "app/startup/StartupServices.h"
#include "code/pebblimoor/GameCharacter.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Scene.h"
#include "kzs/CMService.h"
#include "kzs/HeldSaves.h"
#include "kzs/NotificationCenter.h"
#include "kzs/SystemTime.h"
#include "kzs/UserDataService.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/jni/VMService.h"
#include "kzs/view/CCBDynamicPropertiesDictionary.h"
#include "kzs/view/CDeviceOrientation.h"
#include "nativeLayers/layers/Nuzzlepod/NuzzlepodCoverViewController.h"
#include "nativeLayers/layers/Nuzzlepod/NuzzlepodSceneManager.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/CloudHelper.h"

namespace gc = GlobalConstants;

AppDelegate* AppDelegate::s_instance = nullptr;

namespace {

// The portrait size; landscape swaps the two, giving 1024 by 768.
constexpr float kDesignWidth = 768;
constexpr float kDesignHeight = 1024;
// The framework's orientation value for the game, in either orientation.
constexpr int kDeviceOrientation = 4;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

void post(const char* name) { KZS::NotificationCenter::sharedNotificationCenter()->post(name, nullptr); }

// The four flags stand for the director, music, effects and animation, in that order.
void setRequirements(KZS::FocusGrabber& grabber, bool first, bool second, bool third, bool fourth) {
    grabber.setRequiresService(KZS::PauseServiceDirector, first);
    grabber.setRequiresService(KZS::PauseServiceMusic, second);
    grabber.setRequiresService(KZS::PauseServiceEffects, third);
    grabber.setRequiresService(KZS::PauseServiceAnimation, fourth);
}

// Logging on exactly when the configuration value "logEnable" is "yes".
void applyLogSwitch() { qxLogSetEnabled(StartupServices::configurationValue("logEnable") == "yes"); }

}  // namespace

AppDelegate::AppDelegate() {
    // The two grabbers split the services between them: the active one requires the director and
    // effects, the background one music and animation. Each service belongs to exactly one of
    // them.
    setRequirements(m_activeGrabber, true, false, true, false);
    setRequirements(m_backgroundGrabber, false, true, false, true);
    setStartTime();
    s_instance = this;
}

AppDelegate::~AppDelegate() {
    // Lets the saves go even when the application ends before start has released them.
    KZS::HeldSaves::letGo();
    // The scheduler keeps timers with this object as their target; left in place, they would call
    // into a destroyed object.
    scheduler()->unscheduleAllForTarget(this);
    // The constructor always overwrites s_instance, so the pointer is cleared only if it still
    // names this object and not a later one.
    if (s_instance == this) s_instance = nullptr;
}

AppDelegate* AppDelegate::instance() { return s_instance; }

bool AppDelegate::isInstanceInitialised() const { return true; }

bool AppDelegate::applicationDidFinishLaunching() {
    // The saves of the start wait for the step after the first frame (see start).
    KZS::HeldSaves::hold();
    StartupServices::markAppStart();
    // The switch holds from the first line; the external files read below may turn it.
    applyLogSwitch();
    qxLog(kLogTrace, "QX", "AppDelegate::applicationDidFinishLaunching -->");
    if (qxLogIsEnabled()) std::printf("SDK BUILD %s %s\n", __DATE__, __TIME__);
    qxLog(kLogTrace, "QX", "SDK BUILD %s %s", __DATE__, __TIME__);
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(director->getOpenGLView());
    const bool landscape = StartupServices::configurationValue("orientation") == "landscape";
    if (director->getOpenGLView()) {
        director->getOpenGLView()->setDesignResolutionSize(landscape ? kDesignHeight : kDesignWidth,
                                                           landscape ? kDesignWidth : kDesignHeight,
                                                           engine::ResolutionPolicy::EXACT_FIT);
    }
    CDeviceOrientation::ms_val = kDeviceOrientation;
    GameLevelData::setVM(KZS::VMService::getVM());
    director->setDisplayStats(false);
    // Thirty steps a second, which is also how often work queued for the engine thread gets its
    // turn.
    director->setAnimationInterval(1.0 / 30);
    StartupServices::createServiceSingletons();
    installCloudRestart();
    // The model is handed over before this launch has built it; buildModel runs later, from the
    // start step.
    BackButtonHelper::getInstance()->setModel(GameCharacter::instance());
    StartupServices::loadExternalConfiguration();
    applyLogSwitch();
    updateSessionCounter();
    // This gives the director a running scene, so startBook later takes its replaceScene branch.
    director->runWithScene(Player::AppStarter().constructDefaultScene());
    // A repeating timer; start unschedules itself, which is what makes it run once.
    scheduler()->schedule(&AppDelegate::start, this, START_STEP_INTERVAL, false);
    StartupServices::initPurchases();
    director->setDepthTest(true);
    // The callback captures a bare this and so depends on the application outliving the splash.
    StartupServices::setSplashFinished([this] { startApp(); });
    StartupServices::installImagePicker();
    qxLog(kLogTrace, "QX", "AppDelegate::applicationDidFinishLaunching <--");
    return true;
}

// A sync from the cloud restarts the game on the synced data, through whichever application
// runs when it finishes.
void AppDelegate::installCloudRestart() {
    CloudHelper::setRestartHandler([] {
        if (auto* application = dynamic_cast<AppDelegate*>(engine::Application::getInstance()))
            application->restartBookHard();
    });
}

void AppDelegate::startApp() {
    // The focus grab taken at the end of the first start step is released before the music is
    // asked for.
    StartupServices::stopSplashFocusGrab();
    post(gc::Notifications::StartBackgroundMusic);
}

void AppDelegate::start(float) {
    // A restart ends with its own step: the full first step must not follow it.
    if (m_restart)
        startBook(true);
    else {
        startContent();
        StartupServices::startSplashFocusGrab();
    }
    m_restart = false;
    scheduler()->unschedule(&AppDelegate::start, this);
    // This step draws the first scene; the next one begins with the saves held since launch.
    scheduler()->performFunctionInEngineThread(&KZS::HeldSaves::letGo);
}

bool AppDelegate::startContent() {
    Player::starter.runAllTests();
    Player::starter.loadGameData();
    m_contextObserver.registerObserver();
    // Without a book the rest is skipped: the view is not removed, ads and purchases are not
    // started and the properties are not read. start ignores the result and still takes the
    // splash's focus grab.
    if (!startBook(false)) return false;
    post(gc::Notifications::RemoveView);
    Player::starter.initAdsAndInApp();
    CCBDynamicPropertiesDictionary::create(KZS::CMService::lookForFile("properties.plist"));
    return true;
}

bool AppDelegate::buildModel() { return GameCharacter::instance()->build(); }

// Builds the model first, because the cover is created from it. Either failure returns before the
// director is touched, so the scene already running stays on screen.
bool AppDelegate::startBook(bool restart) {
    if (!buildModel()) {
        qxLog(kLogError, "QX", "\n\nPEBBLIMOOR MODEL BUILD ERROR - CANNOT START APP\n\n");
        return false;
    }
    GameCharacter* model = GameCharacter::instance();
    // The model hears of the launch only on a first start; a restart rebuilds it within the same
    // launch.
    if (!restart) model->applicationDidFinishLaunching();
    NuzzlepodCoverViewController* cover = NuzzlepodCoverViewController::create(*model);
    if (!cover) {
        qxLog(kLogError, "QX", "AppDelegate::startBook: the cover page cannot be built");
        return false;
    }
    engine::Director* director = engine::Director::getInstance();
    director->setProjection(engine::Director::Projection::_2D);
    engine::Scene* scene = NuzzlepodSceneManager::sceneFor(cover);
    // Once a scene is running it has to be replaced; runWithScene is for a director that has none.
    if (director->getRunningScene()) {
        qxLog(kLogTrace, "QX", "********* replaceScene *******");
        director->replaceScene(scene);
    } else {
        qxLog(kLogTrace, "QX", "********* runWithScene *******");
        director->runWithScene(scene);
    }
    StartupServices::markFirstSceneShown();
    return true;
}

void AppDelegate::updateSessionCounter() {
    KZS::UserDataService* userData = KZS::UserDataService::instance();
    const std::string sessions = userData->get("numOfSessions");
    // An empty value means no session has been counted yet, so both counters are created. Later
    // launches raise only the session count: "4" becomes "5". Text that is not a number reads as 0
    // through atoi and so restarts the count at "1".
    if (sessions.empty()) {
        userData->put("numOfSessions", "1");
        userData->put("numOfPurchases", "0");
    } else {
        userData->put("numOfSessions", std::to_string(std::atoi(sessions.c_str()) + 1));
    }
    StartupServices::markSessionStart();
    userData->save();
}

void AppDelegate::grabFocus(bool grab, bool background) const {
    qxLog(kLogTrace, "QX", "AppDelegate::grabFocus grab=%s grabber=%s", grab ? "yes" : "no ",
          background ? "Background" : "Active");
    // The grabbers are mutable, which lets this const method start and stop them.
    KZS::FocusGrabber& grabber = background ? m_backgroundGrabber : m_activeGrabber;
    if (grab)
        grabber.onStart();
    else
        grabber.onStop();
}

std::string AppDelegate::getLocationContext() const { return m_contextObserver.getLocationContext(); }

std::string AppDelegate::getState() const { return "Not avaliable"; }

void AppDelegate::setStartTime() { m_startTime = KZS::SystemTime::universalTime(); }

void AppDelegate::setEndTime() { m_endTime = KZS::SystemTime::universalTime(); }

void AppDelegate::sendStartupFlurryEvent() {
    // Time since the constructor ran, or since the last setStartTime. total_seconds drops the
    // fraction, so 10.9 seconds is reported as "10" and the open-ended text begins at 11.
    const long seconds = (KZS::SystemTime::universalTime() - m_startTime).total_seconds();
    StartupServices::logAnalyticsEvent("Time to first scene", "Time",
                                       seconds <= 10 ? std::to_string(seconds) : "greater then 10");
}
