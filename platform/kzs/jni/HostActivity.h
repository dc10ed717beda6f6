#pragma once

#include <jni.h>

namespace KZS {

// Static calls on the engine's host activity, the Java class the game runs in.
class HostActivity {
public:
    static const char* const kClassPath;

    enum class Call { Made, NoEnvironment, NoClass, NoMethod, Threw };

    // Calls a static void method of the activity on the calling thread's environment. A thrown
    // exception is traced and cleared; the caller traces the other failures in its own words.
    static Call callStatic(const char* method, const char* signature, const jvalue* arguments);
};

}  // namespace KZS
