#include <gtest/gtest.h>

#include "BridgeTest.h"

namespace {

// The bridge tests rely on -Xcheck:jni reaching them: a native that ignores a Java exception
// must show up in the VM's output.
TEST_F(BridgeTest, SeesTheWarningOfAnExceptionLeftUnchecked) {
    StandIns::answerThrow("ServiceManager", "instance", "unchecked");
    jclass manager = env->FindClass("com/quenlor/zorbkit/core/ServiceManager");
    jmethodID instance =
        env->GetStaticMethodID(manager, "instance", "()Lcom/quenlor/zorbkit/core/ServiceManager;");

    env->CallStaticObjectMethod(manager, instance);
    env->DeleteLocalRef(manager);
    jclass again = env->FindClass("java/lang/Object");  // with the exception still pending

    env->ExceptionClear();
    if (again) env->DeleteLocalRef(again);
    EXPECT_NE(JavaVirtualMachine::takeOutput().find("WARNING"), std::string::npos);
}

}  // namespace
