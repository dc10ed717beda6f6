#pragma once

#include <jni.h>

#include <string>

#include "kzs/jni/LocalRef.h"

namespace KZS {

// What every Java bridge needs: the calling thread's environment, classes, service objects
// and methods. A look-up that fails answers null with no Java exception left pending; the
// caller traces its own message and makes no call.
class JniHelper {
public:
    // The environment of the calling thread for the process's VM (VMService), or for the given
    // VM. A thread that was not attached is attached now and detached when it exits. Null
    // when there is no VM or attaching fails.
    static JNIEnv* getEnv();
    static JNIEnv* getEnv(JavaVM* vm);

    static LocalRef<jclass> findClass(JNIEnv* env, const char* path);
    // The service object the Java side keeps for a class (its singleton registry).
    static LocalRef<jobject> getSingleton(JNIEnv* env, jclass serviceClass);
    static jmethodID getMethod(JNIEnv* env, jclass owner, const char* name, const char* signature);
    static jmethodID getStaticMethod(JNIEnv* env, jclass owner, const char* name, const char* signature);

    // True when the last call threw; the exception is traced under the tag and cleared.
    static bool clearException(JNIEnv* env, const char* tag);

    // The Java string of standard UTF-8 text; bytes that start no character become U+FFFD.
    static LocalRef<jstring> newString(JNIEnv* env, const char* text);
    // The string as standard UTF-8 ("" for null); unpaired surrogates become U+FFFD.
    static std::string copyString(JNIEnv* env, jstring text);
};

}  // namespace KZS
