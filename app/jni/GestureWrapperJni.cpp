// The gesture reports of the Java recogniser. They arrive on a Java thread; the recogniser and
// the nodes its listeners move belong to the engine thread, so each report is queued there and
// reaches the listeners at the start of the next director step.
#include <jni.h>

#include <functional>

#include "app/gestures/GestureReceiver.h"
#include "app/gestures/GestureRecognizer.h"
#include "app/gestures/GestureTags.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzs/diagnostics/Log.h"

using qxServices::GestureListener;
using qxServices::GestureRecognizer;

namespace {
const char* const kTag = "QX";

// Common path of the gesture reports. The report must capture its values by copy, since it runs
// after the Java call has returned. The closing trace therefore marks the end of the queueing and
// not of the report itself.
void deliver(const char* entryPoint, std::function<void(GestureRecognizer&)> report) {
    GestureRecognizer* recognizer = GestureRecognizer::activeRecognizer();
    qxLog(kLogTrace, kTag, "%s %p-->", entryPoint, static_cast<void*>(recognizer));
    // With no active recogniser the report is dropped here and is not kept for one that appears
    // later.
    if (recognizer) {
        engine::Director::getInstance()->getScheduler()->performFunctionInEngineThread([report] {
            // The recogniser is looked up afresh because the one seen on the Java thread may be
            // gone or replaced by the time the step runs. Capturing the earlier pointer could
            // leave the report calling a destroyed object.
            if (GestureRecognizer* onEngineThread = GestureRecognizer::activeRecognizer())
                report(*onEngineThread);
        });
    }
    qxLog(kLogTrace, kTag, "%s %p<--", entryPoint, static_cast<void*>(recognizer));
}

// Relies on Pinch being the lowest and Pan the highest value of the enum. A gesture type added
// outside that range would be refused until these bounds are moved.
bool isGestureType(jint type) { return type >= GestureListener::Pinch && type <= GestureListener::Pan; }
}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_quenlor_mobile_services_GestureWrapperJni_notifyRotation(JNIEnv*, jclass,
                                                                                         jfloat rotation) {
    // Java sends only the rotation; the last argument is fixed at 0.
    deliver(__func__,
            [=](GestureRecognizer& r) { r.publishOnRotationEvent(qxServices::kRotationTag, rotation, 0); });
}

JNIEXPORT void JNICALL Java_com_quenlor_mobile_services_GestureWrapperJni_notifyPan(JNIEnv*, jclass, jfloat x,
                                                                                    jfloat y, jfloat vx,
                                                                                    jfloat vy) {
    deliver(__func__, [=](GestureRecognizer& r) { r.publishOnPanEvent(qxServices::kPanTag, x, y, vx, vy); });
}

JNIEXPORT void JNICALL Java_com_quenlor_mobile_services_GestureWrapperJni_notifySwipe(
    JNIEnv*, jclass, jfloat first, jfloat second, jfloat fromX, jfloat fromY, jfloat toX, jfloat toY) {
    // The swipe goes to a static function of GestureReceiver and leaves the recogniser unused. It
    // still passes through deliver, so without an active recogniser a swipe is dropped like the
    // other gestures.
    deliver(__func__, [=](GestureRecognizer&) {
        qxServices::GestureReceiver::handleSwipe(first, second, fromX, fromY, toX, toY);
    });
}

JNIEXPORT void JNICALL Java_com_quenlor_mobile_services_GestureWrapperJni_notifyTap(JNIEnv*, jclass) {
    // A tap carries no position, only its tag.
    deliver(__func__, [](GestureRecognizer& r) { r.publishOnTapEvent(qxServices::kTapTag); });
}

JNIEXPORT void JNICALL Java_com_quenlor_mobile_services_GestureWrapperJni_notifyPinch(JNIEnv*, jclass,
                                                                                      jfloat scale, jfloat x,
                                                                                      jfloat y) {
    // The fixed 0 goes in front of the scale, so the arguments shift by one: notifyPinch(1.5, 100,
    // 200) becomes publishOnPinchEvent(kPinchTag, 0, 1.5, 100, 200).
    deliver(__func__,
            [=](GestureRecognizer& r) { r.publishOnPinchEvent(qxServices::kPinchTag, 0, scale, x, y); });
}

JNIEXPORT void JNICALL Java_com_quenlor_mobile_services_GestureWrapperJni_notifyPinchStarted(JNIEnv*,
                                                                                             jclass) {
    deliver(__func__, [](GestureRecognizer& r) { r.pinchGestureStarted(qxServices::kPinchTag); });
}

JNIEXPORT void JNICALL Java_com_quenlor_mobile_services_GestureWrapperJni_notifyRotateStarted(JNIEnv*,
                                                                                              jclass) {
    // Rotation starts without a tag, unlike pinch and pan, whose start calls pass theirs.
    deliver(__func__, [](GestureRecognizer& r) { r.rotateGestureStarted(); });
}

JNIEXPORT void JNICALL Java_com_quenlor_mobile_services_GestureWrapperJni_notifyPanStarted(JNIEnv*, jclass) {
    deliver(__func__, [](GestureRecognizer& r) { r.panGestureStarted(qxServices::kPanTag); });
}

// The Java side reports the ended gesture as a GestureListener::GestureType; another number
// is dropped, as no listener could tell what ended.
JNIEXPORT void JNICALL
Java_com_quenlor_mobile_services_GestureWrapperJni_notifyGestureEnded(JNIEnv*, jclass, jint gestureType) {
    // Checked before the cast, so that only a number within the enum's range is turned into a
    // GestureType and queued.
    if (!isGestureType(gestureType)) {
        qxLog(kLogTrace, kTag, "%s: unknown gesture type %d", __func__, static_cast<int>(gestureType));
        return;
    }
    auto type = static_cast<GestureListener::GestureType>(gestureType);
    deliver(__func__, [type](GestureRecognizer& r) { r.gestureEnded(type); });
}

}  // extern "C"
