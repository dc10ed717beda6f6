/*
 * Walks a chain of JNI steps to reach one Java method: the ServiceManager class, its static
 * instance, the life-cycle manager that the instance returns, and appIsReady on that. Each step
 * needs the result of an earlier one, so the first failure is traced and ends the walk with false.
 * LocalRef holds the classes and objects, so an early return needs no release code.
 */
#include "app/bridges/ZORBServiceManager.h"

#include "kzs/diagnostics/Log.h"
#include "kzs/jni/JniHelper.h"

namespace KZS {

namespace {
// Always returns false, so that a caller can trace the reason and leave in one statement.
bool failed(const char* reason) {
    qxLog(kLogTrace, "QX", "%s", reason);
    return false;
}
}  // namespace

bool ZORBServiceManager::appIsReady() {
    JNIEnv* env = JniHelper::getEnv();
    if (!env) return failed("failed to find class ServiceManager");
    LocalRef<jclass> managerClass = JniHelper::findClass(env, "com/quenlor/zorbkit/core/ServiceManager");
    if (!managerClass) return failed("failed to find class ServiceManager");
    jmethodID instance = JniHelper::getStaticMethod(env, managerClass.get(), "instance",
                                                    "()Lcom/quenlor/zorbkit/core/ServiceManager;");
    if (!instance) return failed("failed to get the method 'instance' from class ServiceManager");
    LocalRef<jobject> manager(env, env->CallStaticObjectMethod(managerClass.get(), instance));
    // The exception is cleared first, even when the result is null, because JNI allows few calls
    // while one is pending.
    if (JniHelper::clearException(env, "QX") || !manager)
        return failed("Call to ServiceManager.instance failed");
    LocalRef<jclass> lifeCycleClass = JniHelper::findClass(env, "com/quenlor/zorbkit/core/AppLifeCycleMgr");
    if (!lifeCycleClass) return failed("failed to find class AppLifeCycleMgr");
    jmethodID getLifeCycle = JniHelper::getMethod(env, managerClass.get(), "getAppLifeCycleMgr",
                                                  "()Lcom/quenlor/zorbkit/core/AppLifeCycleMgr;");
    if (!getLifeCycle)
        return failed("failed to get the method 'getAppLifeCycleMgr' from class ServiceManager");
    LocalRef<jobject> lifeCycle(env, env->CallObjectMethod(manager.get(), getLifeCycle));
    if (JniHelper::clearException(env, "QX") || !lifeCycle)
        return failed("Call to ServiceManager.getAppLifeCycleMgr failed");
    jmethodID appIsReady = JniHelper::getMethod(env, lifeCycleClass.get(), "appIsReady", "()V");
    if (!appIsReady) return failed("failed to get the method 'appIsReady' from class Splash");
    env->CallVoidMethod(lifeCycle.get(), appIsReady);
    // A void method has no result to test, so a Java exception is the one sign of failure at this
    // step.
    return !JniHelper::clearException(env, "QX");
}

}  // namespace KZS
