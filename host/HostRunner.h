#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/HostDevice.h"
#include "host/HostJvm.h"
#include "host/HostScript.h"

class KZViewController;

namespace engine {
class Node;
class Scene;
}  // namespace engine

// Plays the device for the game library: a 768 x 1024 screen, frames at 30 per second of
// simulated time, and the script's touches, waits, trips to the background, back presses
// and restarts; prints the log and the dumps on standard output and the reason a step failed
// on standard error.
class HostRunner {
public:
    struct Settings {
        std::string assets;
        std::string documents;
        std::string output;
        std::string scriptPath;
        std::string self;           // this program, for a restart
        std::size_t firstStep = 0;  // where a restarted process goes on
        long long clockMicros = 0;  // the simulated clock's start since 1970
        bool realClock = false;     // the simulated clock starts at the real time instead
        bool machineZone = false;   // local time in the machine's zone (a real-time start), else UTC
        int process = 1;
        bool ownDocuments = false;   // made fresh for this run: removed when the run ends
        bool keptDocuments = false;  // given, and not empty when the run started
        bool quiet = false;          // no game log
    };

    static constexpr int SCREEN_WIDTH = 768;
    static constexpr int SCREEN_HEIGHT = 1024;
    static constexpr float FRAME = 1.0f / 30;

    HostRunner(const Settings& settings, const std::vector<HostStep>& steps);
    ~HostRunner();
    HostRunner(const HostRunner&) = delete;
    HostRunner& operator=(const HostRunner&) = delete;
    // The exit status: 0 when every step went through.
    int run();

private:
    bool runStep(const HostStep& step);
    void frames(float seconds);
    void tapAt(float x, float y);
    void drag(float x1, float y1, float x2, float y2, float seconds);
    void touch(int phase, float x, float y);
    bool touchNode(const std::string& name);
    // Into the text box being edited, which then ends its editing; false without one.
    bool typeText(const std::string& text);
    void background(float seconds);
    bool picture(const std::string& name);
    bool expect(const HostStep& step);
    // Listens for what the script's "expect posted" and "expect log" steps ask about.
    void watch();
    bool expectPosted(const HostStep& step);
    // "playing" or "stopped" for a sound effect, "playing", "paused" or "none" for the music.
    static std::string soundState(const std::string& file);
    static std::string musicState();
    bool expectLogged(const HostStep& step);
    bool start(const HostStep& step);
    bool gameEvent(const HostStep& step);
    static void showScene(engine::Scene* scene);
    static KZViewController* runningScreen();
    void restart(std::size_t nextStep);
    bool fail(const HostStep& step, const std::string& reason);
    int finish(int status);
    int interrupted();
    void startClock();
    static engine::Node* findNode(engine::Node* root, const std::string& name);

    Settings m_settings;
    HostJvm m_jvm;
    HostDevice m_device{m_jvm};
    std::vector<HostStep> m_steps;
    std::map<std::string, int> m_posts;  // posts of each watched name since it was last expected
    std::size_t m_logLinesRead = 0;      // log lines an "expect log" has looked past
};
