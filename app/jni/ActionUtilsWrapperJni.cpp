// The Java side's shared variables, store results, buttons and sound ends.
#include <jni.h>

#include <string>

#include "app/GlobalConstants.h"
#include "app/bridges/AdGeneratorService.h"
#include "app/bridges/Bookshelf.h"
#include "app/bridges/InAppsJniCallbacksHandler.h"
#include "app/jni/JavaCallback.h"
#include "kzs/jni/JniHelper.h"
#include "kzs/view/CVarsContainer.h"
#include "kzs/view/QXSimpleAudioEngine.h"

namespace gc = GlobalConstants;

// Pastes the method name onto the exported prefix, so ACTION_UTILS(setVar) becomes
// Java_com_quenlor_mobile_kzs_services_ActionUtilsWrapperJni_setVar. The Java runtime finds a
// native method by this exact symbol, so renaming the Java package, class or method means changing
// it here too. __func__ yields the expanded name, which is what the traces show.
#define ACTION_UTILS(method) Java_com_quenlor_mobile_kzs_services_ActionUtilsWrapperJni_##method

extern "C" {

JNIEXPORT void JNICALL ACTION_UTILS(setVar)(JNIEnv* env, jclass, jstring name, jfloat value) {
    JavaCallback callback(__func__);
    // The jstring is a local reference, good only on this thread and during this call. Its text is
    // therefore copied before anything is queued, and the lambda captures the copy.
    std::string variable = KZS::JniHelper::copyString(env, name);
    // The write waits for the next director step, so a getVar made straight after setVar can still
    // answer with the earlier value.
    JavaCallback::onEngineThread(
        [variable, value] { KZS::CVarsContainer::instance()->set(variable, value); });
}

// The Java side needs its answer at once: the shared variables are guarded for a read from
// any thread.
JNIEXPORT jfloat JNICALL ACTION_UTILS(getVar)(JNIEnv* env, jclass, jstring name) {
    JavaCallback callback(__func__);
    return KZS::CVarsContainer::instance()->get(KZS::JniHelper::copyString(env, name));
}

JNIEXPORT void JNICALL ACTION_UTILS(inAppPurchaseComplete)(JNIEnv*, jclass) {
    JavaCallback callback(__func__);
    // Five store results take this same path and differ only in the handler member whose pointer
    // they pass.
    InAppsJniCallbacksHandler::deliver(&InAppsJniCallbacksHandler::handleInAppPurchaseComplete);
}

JNIEXPORT void JNICALL ACTION_UTILS(inAppPurchaseValid)(JNIEnv*, jclass) {
    JavaCallback callback(__func__);
    InAppsJniCallbacksHandler::deliver(&InAppsJniCallbacksHandler::handleInAppPurchaseValid);
}

JNIEXPORT void JNICALL ACTION_UTILS(inAppPurchaseInvalid)(JNIEnv*, jclass) {
    JavaCallback callback(__func__);
    InAppsJniCallbacksHandler::deliver(&InAppsJniCallbacksHandler::handleInAppPurchaseInvalid);
}

JNIEXPORT void JNICALL ACTION_UTILS(inAppPurchaseRefund)(JNIEnv*, jclass) {
    JavaCallback callback(__func__);
    InAppsJniCallbacksHandler::deliver(&InAppsJniCallbacksHandler::handleInAppPurchaseRefund);
}

JNIEXPORT void JNICALL ACTION_UTILS(inAppPurchaseFailed)(JNIEnv*, jclass) {
    JavaCallback callback(__func__);
    InAppsJniCallbacksHandler::deliver(&InAppsJniCallbacksHandler::handleInAppPurchaseFailed);
}

JNIEXPORT jint JNICALL ACTION_UTILS(getSceneIndex)(JNIEnv*, jclass) {
    JavaCallback callback(__func__);
    // The answer is 0 whichever scene is showing; it is given on the Java thread without touching
    // the engine.
    return 0;
}

JNIEXPORT void JNICALL ACTION_UTILS(newPurchase)(JNIEnv* env, jclass, jstring productId) {
    JavaCallback callback(__func__);
    // Unlike the other store results this one carries an argument, so it has its own delivery
    // function and copies the id while env is still at hand.
    InAppsJniCallbacksHandler::deliverNewPurchase(KZS::JniHelper::copyString(env, productId));
}

JNIEXPORT void JNICALL ACTION_UTILS(backButtonPressed)(JNIEnv*, jclass) {
    JavaCallback callback(__func__);
    JavaCallback::postOnEngineThread(gc::Notifications::BackButtonPressed);
}

// Only the trace happens here, but the symbol has to stay exported: a Java call to a native method
// with no implementation throws UnsatisfiedLinkError.
JNIEXPORT void JNICALL ACTION_UTILS(showExitDialog)(JNIEnv*, jclass) { JavaCallback callback(__func__); }

JNIEXPORT void JNICALL ACTION_UTILS(hideExitDialog)(JNIEnv*, jclass) { JavaCallback callback(__func__); }

JNIEXPORT void JNICALL ACTION_UTILS(startBookshelf)(JNIEnv*, jclass) {
    JavaCallback callback(__func__);
    JavaCallback::onEngineThread([] { qxServices::startBookshelf(false); });
}

JNIEXPORT void JNICALL ACTION_UTILS(notifyCameraTookPicture)(JNIEnv*, jclass) {
    JavaCallback callback(__func__);
    // Observers must register under exactly this text, as the name is a literal here and not a
    // shared constant.
    JavaCallback::postOnEngineThread("CameraTookPicture");
}

JNIEXPORT void JNICALL ACTION_UTILS(scaleSceneToFullScreen)(JNIEnv*, jclass) {
    JavaCallback callback(__func__);
    // The same request that a failed banner makes in onBannerFailed.
    JavaCallback::onEngineThread([] { qxServices::AdGeneratorService::instance()->viewWithoutAds(true); });
}

JNIEXPORT void JNICALL ACTION_UTILS(scaleScene)(JNIEnv*, jclass) { JavaCallback callback(__func__); }

JNIEXPORT void JNICALL ACTION_UTILS(finishedPlayingSound)(JNIEnv* env, jclass, jstring first,
                                                          jstring second) {
    JavaCallback callback(__func__);
    // Both strings are copied here because the lambda runs after this call has returned and its
    // references have ended.
    std::string file = KZS::JniHelper::copyString(env, first);
    std::string group = KZS::JniHelper::copyString(env, second);
    JavaCallback::onEngineThread(
        [file, group] { qxSimpleAudioEngine::QXSimpleAudioEngine::finishedPlayingSound(file, group); });
}

}  // extern "C"
