#pragma once

namespace engine {

// The game's application: the one instance is the object derived from this class that
// the platform creates; run() launches it.
class Application {
public:
    // Null before an application exists.
    static Application* getInstance();

    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Calls applicationDidFinishLaunching; answers its result.
    bool run();
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
