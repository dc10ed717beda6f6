/*
 * Creates the JVM when it is first asked for and hands out the VM and the environment of the
 * thread that asked. What the VM prints goes through a hook that both shows and collects it, and
 * takeOutput hands over the collected text and leaves it empty. A mutex guards that text, as the
 * VM may print from one thread while a test reads on another.
 */
#include "JavaVirtualMachine.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace {

std::mutex outputMutex;
std::string output;

// The VM prints through this hook; the text is kept for the tests and shown on stderr.
jint JNICALL keepOutput(FILE* stream, const char* format, va_list arguments) {
    // Measuring uses up a va_list, so the size is taken from a copy and the original is kept for
    // the real formatting.
    va_list copy;
    va_copy(copy, arguments);
    int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (size <= 0) return size;
    std::vector<char> text(static_cast<std::size_t>(size) + 1);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    std::fputs(text.data(), stream ? stream : stderr);
    std::lock_guard<std::mutex> lock(outputMutex);
    output.append(text.data(), static_cast<std::size_t>(size));
    return size;
}

struct CreatedVM {
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
};

// It returns void because ASSERT and FAIL need that. They leave only this function: the failure is
// recorded, and create still returns the VM.
void loadGameLibrary(JNIEnv* env) {
    jclass activity = env->FindClass("com/quenlor/engine/HostActivity");
    ASSERT_NE(activity, nullptr) << "the stand-ins' jar is not on the class path";
    env->CallStaticVoidMethod(activity, env->GetStaticMethodID(activity, "loadGameLibrary", "()V"));
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        FAIL() << "the game library did not load";
    }
    env->DeleteLocalRef(activity);
}

CreatedVM create() {
    // The options below point into these strings, which must therefore live until JNI_CreateJavaVM
    // returns.
    std::string classPath = std::string("-Djava.class.path=") + ONDI_STANDINS_JAR;
    std::string library = std::string("-Dondi.library=") + ONDI_LIBRARY_PATH;
    std::string assets = std::string("-Dondi.assets=") + ONDI_SAMPLE_ASSETS;
    std::vector<JavaVMOption> options = {
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        {const_cast<char*>(classPath.c_str()), nullptr},
        {const_cast<char*>(library.c_str()), nullptr},
        {const_cast<char*>(assets.c_str()), nullptr},
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&keepOutput)},
    };
    JavaVMInitArgs arguments;
    arguments.version = JNI_VERSION_1_6;
    arguments.nOptions = static_cast<jint>(options.size());
    arguments.options = options.data();
    arguments.ignoreUnrecognized = JNI_FALSE;
    CreatedVM created;
    if (JNI_CreateJavaVM(&created.vm, reinterpret_cast<void**>(&created.env), &arguments) != JNI_OK) {
        ADD_FAILURE() << "the JVM could not be created";
        return CreatedVM();
    }
    loadGameLibrary(created.env);
    return created;
}

const CreatedVM& created() {
    // Initialised once, by the first caller. A failed creation is kept too: later callers get null
    // pointers and no second attempt.
    static const CreatedVM vm = create();
    return vm;
}

}  // namespace

JavaVM* JavaVirtualMachine::vm() { return created().vm; }

JNIEnv* JavaVirtualMachine::mainEnv() { return created().env; }

std::string JavaVirtualMachine::takeOutput() {
    std::lock_guard<std::mutex> lock(outputMutex);
    std::string taken;
    taken.swap(output);
    return taken;
}
