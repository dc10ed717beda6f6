#pragma once

#include <jni.h>

#include <string>

// The one JVM of the bridge test process, as on the device: created with -Xcheck:jni and the
// stand-ins' jar on its class path, the game library loaded into it from Java. Never destroyed
// (a process cannot create a second one).
class JavaVirtualMachine {
public:
    static JavaVM* vm();
    // The environment of the main thread, which created the VM and plays the engine thread.
    static JNIEnv* mainEnv();
    // Everything the VM printed since the last call (its -Xcheck:jni warnings among it).
    static std::string takeOutput();
};
