/*
 * Resolves the environment, the class and the static method in turn and stops at the first one
 * missing, with a result that names that step.
 */
#include "kzs/jni/HostActivity.h"

#include "kzs/jni/JniHelper.h"

namespace KZS {

const char* const HostActivity::kClassPath = "com/quenlor/engine/HostActivity";

HostActivity::Call HostActivity::callStatic(const char* method, const char* signature,
                                            const jvalue* arguments) {
    JNIEnv* env = JniHelper::getEnv();
    if (!env) return Call::NoEnvironment;
    LocalRef<jclass> activity = JniHelper::findClass(env, kClassPath);
    if (!activity) return Call::NoClass;
    jmethodID found = JniHelper::getStaticMethod(env, activity.get(), method, signature);
    if (!found) return Call::NoMethod;
    env->CallStaticVoidMethodA(activity.get(), found, arguments);
    // Checked right after the call, since most JNI functions may not be used while an exception is
    // pending.
    return JniHelper::clearException(env, "QX") ? Call::Threw : Call::Made;
}

}  // namespace KZS
