#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include "JavaVirtualMachine.h"
#include "StandIns.h"

// Base of every test that talks to Java: stand-ins back at their first state before, and after
// it no Java exception pending on the main thread and not one -Xcheck:jni warning.
class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        env = JavaVirtualMachine::mainEnv();
        ASSERT_NE(env, nullptr) << "no JVM";
        StandIns::reset();
        JavaVirtualMachine::takeOutput();
    }

    void TearDown() override {
        if (!env) return;
        if (env->ExceptionCheck()) {
            env->ExceptionDescribe();
            ADD_FAILURE() << "a Java exception was left pending";
        }
        std::string output = JavaVirtualMachine::takeOutput();
        EXPECT_EQ(output.find("WARNING"), std::string::npos) << "the JVM warned:\n" << output;
    }

    JNIEnv* env = nullptr;
};
