#include <jni.h>

#include "kzs/jni/VMService.h"

// The Java side loads the game library: keep its VM for every bridge.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    KZS::VMService::setVM(vm);
    return JNI_VERSION_1_6;
}
