#pragma once

#include <boost/date_time/posix_time/ptime.hpp>
#include <string>

#include "app/bridges/AppContextObserver.h"
#include "app/bridges/ApplicationServicesDelegate.h"
#include "engine/base/Application.h"
#include "engine/base/Ref.h"
#include "kzs/view/FocusGrabber.h"

// The game's application: fixes the screen and frame rate, creates the services and the
// pet model, counts the session and shows a blank scene; a start step 0.1 s later loads the
// game data, builds the model and shows the cover page. It also carries the application
// through the background and back, the Java side's report that the background interval
// has passed (a new session; in the longer case a rebuilt cover page), and termination.
// All its timers run on it as their target. It is made once and lives for the process.
class AppDelegate : public engine::Application,
                    public engine::Ref,
                    public qxServices::ApplicationServicesDelegate {
public:
    static constexpr float START_STEP_INTERVAL = 0.1f;
    static constexpr float RESTART_DELAY = 0.01f;
    static constexpr int RELOAD_NEW_SESSION = 2;
    static constexpr int RELOAD_RESTART = 3;

    AppDelegate();
    ~AppDelegate() override;

    // Null before the renderer entry made it.
    static AppDelegate* instance();

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    // Java's report that the background interval passed, and the end of the application;
    // the Java callbacks hand both to the engine thread.
    void reloadServicesIfNeeded(int status) override;
    void applicationWillTerminate() override;
    bool isInstanceInitialised() const;

    void start(float dt);
    bool startBook(bool restart);
    bool startContent();
    void startApp();
    void updateSessionCounter();
    void restartBook(float dt);
    void restartBookHard();
    void grabFocus(bool grab, bool background) const;
    std::string getLocationContext() const;
    std::string getState() const;
    void setStartTime();
    void setEndTime();
    void sendStartupFlurryEvent();

protected:
    // Builds the pet model; false when its configuration cannot be read.
    virtual bool buildModel();

private:
    static void installCloudRestart();

    boost::posix_time::ptime m_startTime;
    boost::posix_time::ptime m_endTime;
    mutable KZS::FocusGrabber m_activeGrabber;
    mutable KZS::FocusGrabber m_backgroundGrabber;
    AppContextObserver m_contextObserver;
    bool m_restart = false;
    bool m_inBackground = false;

    static AppDelegate* s_instance;
};
