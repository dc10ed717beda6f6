#pragma once

#include <functional>

// What every Java callback does: it traces its symbol with " -->" on entry and " <--" on
// exit, and hands whatever touches the engine, the framework or the model to the engine
// thread, where it runs at the start of the next director step.
class JavaCallback {
public:
    explicit JavaCallback(const char* symbol);
    ~JavaCallback();
    JavaCallback(const JavaCallback&) = delete;
    JavaCallback& operator=(const JavaCallback&) = delete;

    static void onEngineThread(std::function<void()> function);
    // Posts the name, with no payload, on the engine thread.
    static void postOnEngineThread(const char* name);

private:
    const char* m_symbol;
};
