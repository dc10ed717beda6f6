// The Java image picker's results: there is no picker on this platform, so they only trace.
#include <jni.h>

#include "app/jni/JavaCallback.h"

extern "C" {

JNIEXPORT void JNICALL
Java_com_quenlor_mobile_services_imagepicker_ImagePickerWrapperJni_notifySuccessfulPick(JNIEnv*, jclass) {
    JavaCallback callback(__func__);
}

JNIEXPORT void JNICALL
Java_com_quenlor_mobile_services_imagepicker_ImagePickerWrapperJni_notifyPickingCancelled(JNIEnv*, jclass) {
    JavaCallback callback(__func__);
}

}  // extern "C"
