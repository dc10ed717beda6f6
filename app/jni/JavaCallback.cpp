/*
 * Traces the entry and exit of a Java callback through an object's lifetime, and queues work or a
 * named notification on the director's scheduler for the engine thread.
 */
#include "app/jni/JavaCallback.h"

#include <string>

#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/Log.h"

// Only the pointer is kept, so the symbol must outlive the object; __func__ and string literals
// do.
JavaCallback::JavaCallback(const char* symbol) : m_symbol(symbol) {
    qxLog(kLogTrace, "QX", "%s -->", m_symbol);
}

JavaCallback::~JavaCallback() { qxLog(kLogTrace, "QX", "%s <--", m_symbol); }

void JavaCallback::onEngineThread(std::function<void()> function) {
    engine::Director::getInstance()->getScheduler()->performFunctionInEngineThread(std::move(function));
}

void JavaCallback::postOnEngineThread(const char* name) {
    // The name is copied because the caller's pointer need not last until the queued function
    // runs.
    std::string notification(name);
    onEngineThread(
        [notification] { KZS::NotificationCenter::sharedNotificationCenter()->post(notification, nullptr); });
}
