// A tapped local notification, and the last word before the application exits. The exit
// callback is exported under both packages the Java builds declare it in.
#include <jni.h>

#include "app/jni/JavaCallback.h"
#include "app/jni/LocalNotificationCallbacks.h"
#include "kzs/jni/JniHelper.h"

namespace {
const char* const kBeforeAppExit = "Java_com_quenlor_mobile_services_LocalNotificationCallback_beforeAppExit";
}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_quenlor_mobile_kzs_services_LocalNotificationCallback_notificationTapped(
    JNIEnv* env, jclass, jstring id, jstring text, jstring extra, jint state) {
    LocalNotificationCallbacks::deliverTapped(KZS::JniHelper::copyString(env, id),
                                              KZS::JniHelper::copyString(env, text),
                                              KZS::JniHelper::copyString(env, extra), state);
}

JNIEXPORT void JNICALL Java_com_quenlor_mobile_kzs_services_LocalNotificationCallback_beforeAppExit(JNIEnv*,
                                                                                                    jclass) {
    JavaCallback callback(kBeforeAppExit);
    LocalNotificationCallbacks::deliverBeforeAppExit();
}

JNIEXPORT void JNICALL Java_com_quenlor_mobile_services_LocalNotificationCallback_beforeAppExit(JNIEnv*,
                                                                                                jclass) {
    JavaCallback callback(kBeforeAppExit);
    LocalNotificationCallbacks::deliverBeforeAppExit();
}

}  // extern "C"
