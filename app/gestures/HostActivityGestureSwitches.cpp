/*
 * Carries the gesture switches over JNI to static methods of the host activity. Each switch packs
 * its arguments into jvalues, and callActivity makes the call and turns its outcome into true or a
 * traced false, from which switched picks the tag or 0. The class at the end forwards to these
 * free functions, so that the recogniser can work against the GestureSwitches interface.
 */
#include "app/gestures/HostActivityGestureSwitches.h"

#include <initializer_list>
#include <vector>

#include "app/gestures/GestureTags.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/jni/HostActivity.h"
#include "kzs/jni/JniHelper.h"

namespace qxServices {

namespace {
const char* const kTag = "QX";

// A jvalue is a union without a type mark, so the field set here and in the helpers below must fit
// the signature letter: z for Z, i for I, f for F, l for an object or array.
jvalue flag(bool value) {
    jvalue argument;
    argument.z = value ? JNI_TRUE : JNI_FALSE;
    return argument;
}

jvalue integer(int value) {
    jvalue argument;
    argument.i = value;
    return argument;
}

jvalue real(float value) {
    jvalue argument;
    argument.f = value;
    return argument;
}

jvalue object(jobject value) {
    jvalue argument;
    argument.l = value;
    return argument;
}

// True when the activity's method ran; a failure is traced with the method's name.
bool callActivity(const char* method, const char* signature, std::initializer_list<jvalue> arguments) {
    // No count goes with the array, so the list must hold one value for each parameter of the
    // signature, in its order: (ZI)V takes a flag, then an integer.
    std::vector<jvalue> values(arguments);
    switch (KZS::HostActivity::callStatic(method, signature, values.data())) {
        case KZS::HostActivity::Call::Made:
            return true;
        case KZS::HostActivity::Call::NoEnvironment:
            qxLog(kLogTrace, kTag, "GestureRecognizer: ERROR no JNIEnv for %s", method);
            break;
        case KZS::HostActivity::Call::NoClass:
            qxLog(kLogTrace, kTag, "GestureRecognizer: ERROR host activity class is null for %s", method);
            break;
        case KZS::HostActivity::Call::NoMethod:
            qxLog(kLogTrace, kTag, "GestureRecognizer: ERROR %s is null", method);
            break;
        case KZS::HostActivity::Call::Threw:
            qxLog(kLogTrace, kTag, "GestureRecognizer: ERROR %s failed", method);
            break;
    }
    return false;
}

int switched(int tag, const char* method, const char* signature, std::initializer_list<jvalue> arguments) {
    // The Java methods return void, so the tag comes from here and says just that the call went
    // through. Switching off answers the tag too.
    return callActivity(method, signature, arguments) ? tag : kNoGestureTag;
}
}  // namespace

int setPinchGestureEnabled(bool enabled) {
    return switched(kPinchTag, "setPinchGestureEnabled", "(Z)V", {flag(enabled)});
}

int setPanGestureEnabled(bool enabled, int touches) {
    return switched(kPanTag, "setPanGestureEnabled", "(ZI)V", {flag(enabled), integer(touches)});
}

int setTapGestureEnabled(bool enabled) {
    return switched(kTapTag, "setTapGestureEnabled", "(Z)V", {flag(enabled)});
}

int setRotateGestureEnabled(bool enabled) {
    // The Java name has Rotation where the C++ one has Rotate; it is looked up at run time, so a
    // change here would compile and then fail as a missing method.
    return switched(kRotationTag, "setRotationGestureEnabled", "(Z)V", {flag(enabled)});
}

void setActiveRect(const engine::Rect& rect) {
    callActivity("setActiveRect", "(FFFF)V",
                 {real(rect.origin.x), real(rect.origin.y), real(rect.size.width), real(rect.size.height)});
}

engine::Rect getActiveRect() {
    JNIEnv* env = KZS::JniHelper::getEnv();
    if (!env) {
        qxLog(kLogTrace, kTag, "GestureRecognizer: ERROR no JNIEnv for getActiveRect");
        return engine::Rect();
    }
    // The Java method returns nothing and instead fills the array it is given, so the array is
    // made before the call.
    KZS::LocalRef<jfloatArray> values(env, env->NewFloatArray(4));
    // A failed allocation gives null and leaves a Java exception pending, which must be cleared
    // before other JNI calls are made.
    if (KZS::JniHelper::clearException(env, kTag) || !values) return engine::Rect();
    if (!callActivity("getActiveRect", "([F)V", {object(values.get())})) return engine::Rect();
    float rect[4];
    // Copies the four floats out in the order x, y, width, height, the same order in which
    // setActiveRect sends them.
    env->GetFloatArrayRegion(values.get(), 0, 4, rect);
    return engine::Rect(rect[0], rect[1], rect[2], rect[3]);
}

HostActivityGestureSwitches& HostActivityGestureSwitches::instance() {
    // Not freed, because the recogniser keeps a reference to it and is not freed either.
    static HostActivityGestureSwitches* switches = new HostActivityGestureSwitches();
    return *switches;
}

int HostActivityGestureSwitches::switchPinch(bool enabled) { return setPinchGestureEnabled(enabled); }

int HostActivityGestureSwitches::switchPan(bool enabled, int touches) {
    return setPanGestureEnabled(enabled, touches);
}

int HostActivityGestureSwitches::switchTap(bool enabled) { return setTapGestureEnabled(enabled); }

int HostActivityGestureSwitches::switchRotation(bool enabled) { return setRotateGestureEnabled(enabled); }

// The qualifier is needed: inside the member the plain name would find the member itself and
// recurse without end. The same holds for getActiveRect.
void HostActivityGestureSwitches::setActiveRect(const engine::Rect& rect) { qxServices::setActiveRect(rect); }

engine::Rect HostActivityGestureSwitches::getActiveRect() { return qxServices::getActiveRect(); }

}  // namespace qxServices
