/*
 * Calls two of the JNI callbacks directly, as Java would, and watches whether they put work on the
 * engine's scheduler. In both tests nothing may be queued: once because no recognizer exists, once
 * because the gesture type is unknown.
 */
#include <gtest/gtest.h>
#include <jni.h>

#include "app/gestures/GestureRecognizer.h"
#include "app/gestures/HostActivityGestureSwitches.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"

// The names and parameters must match the exported definitions exactly, as C linkage leaves a
// difference in parameters unnoticed.
extern "C" JNIEXPORT void JNICALL Java_com_quenlor_mobile_services_GestureWrapperJni_notifyTap(JNIEnv*,
                                                                                               jclass);
extern "C" JNIEXPORT void JNICALL
Java_com_quenlor_mobile_services_GestureWrapperJni_notifyGestureEnded(JNIEnv*, jclass, jint);

namespace {

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

TEST(GestureWrapperJniTest, BeforeThereIsARecognizerACallbackOnlyTraces) {
    ASSERT_EQ(qxServices::GestureRecognizer::activeRecognizer(), nullptr);
    // The scheduler is shared by the whole process, so the count is compared with its earlier
    // value and not with 0.
    std::size_t queued = scheduler()->queuedFunctionCount();

    Java_com_quenlor_mobile_services_GestureWrapperJni_notifyTap(nullptr, nullptr);

    EXPECT_EQ(scheduler()->queuedFunctionCount(), queued);
    EXPECT_TRUE(KZS::DiagnosticsRecord::instance().hasLogContaining(
        "Java_com_quenlor_mobile_services_GestureWrapperJni_notifyTap (nil)-->"));
}

TEST(GestureWrapperJniTest, AnUnknownGestureTypeIsNotQueued) {
    // A recognizer exists here, so only the type 7 can be what stops the queueing.
    qxServices::GestureRecognizer recognizer(qxServices::HostActivityGestureSwitches::instance());
    std::size_t queued = scheduler()->queuedFunctionCount();

    Java_com_quenlor_mobile_services_GestureWrapperJni_notifyGestureEnded(nullptr, nullptr, 7);

    EXPECT_EQ(scheduler()->queuedFunctionCount(), queued);
}

}  // namespace
