/*
 * Starts a JVM inside the process and calls static Java methods through JNI. start must succeed
 * before the other calls, which all use the environment it fills in. After each lookup and call,
 * check turns a pending Java exception into a false result with a reason.
 */
#include "host/HostJvm.h"

#include <vector>

bool HostJvm::start(const std::string& assets, std::string& error) {
    // These strings must live until the VM is made, because the options hold only pointers into
    // them.
    const std::string classPath = std::string("-Djava.class.path=") + ONDI_STANDINS_JAR;
    const std::string library = std::string("-Dondi.library=") + ONDI_LIBRARY_PATH;
    const std::string assetFolder = "-Dondi.assets=" + assets;
    std::vector<JavaVMOption> options = {
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        // The host handles the interrupts itself, to remove its temporary folders.
        {const_cast<char*>("-Xrs"), nullptr},
        // No performance-data file in the system's temporary folder: the VM is never
        // destroyed, so the file would stay behind after every run.
        {const_cast<char*>("-XX:-UsePerfData"), nullptr},
        {const_cast<char*>(classPath.c_str()), nullptr},
        {const_cast<char*>(library.c_str()), nullptr},
        {const_cast<char*>(assetFolder.c_str()), nullptr},
    };
    JavaVMInitArgs arguments;
    arguments.version = JNI_VERSION_1_6;
    arguments.nOptions = static_cast<jint>(options.size());
    arguments.options = options.data();
    // An option the VM does not know makes the start fail instead of being passed over.
    arguments.ignoreUnrecognized = JNI_FALSE;
    // The environment is valid only on the thread that makes this call, so the later calls belong
    // on that thread too.
    if (JNI_CreateJavaVM(&m_vm, reinterpret_cast<void**>(&m_env), &arguments) != JNI_OK) {
        error = "the JVM could not be made";
        return false;
    }
    return callStatic("com/quenlor/engine/HostActivity", "loadGameLibrary", error);
}

bool HostJvm::createSurface(int width, int height, std::string& error) {
    jclass renderer = m_env->FindClass("com/quenlor/engine/EngineRenderer");
    if (!check("the renderer stand-in", error)) return false;
    // "(II)V" stands for two ints and no result, and must match the Java method exactly.
    jmethodID entry = m_env->GetStaticMethodID(renderer, "onSurfaceCreated", "(II)V");
    if (!check("onSurfaceCreated", error)) return false;
    m_env->CallStaticVoidMethod(renderer, entry, width, height);
    m_env->DeleteLocalRef(renderer);
    return check("the renderer entry", error);
}

bool HostJvm::callStatic(const char* className, const char* method, std::string& error) {
    jclass found = m_env->FindClass(className);
    if (!check(className, error)) return false;
    jmethodID called = m_env->GetStaticMethodID(found, method, "()V");
    if (!check(method, error)) return false;
    m_env->CallStaticVoidMethod(found, called);
    // Deleting a local reference is allowed while an exception is pending, so the check can wait
    // until after it.
    m_env->DeleteLocalRef(found);
    return check(method, error);
}

bool HostJvm::check(const char* what, std::string& error) {
    if (!m_env->ExceptionCheck()) return true;
    m_env->ExceptionDescribe();
    // Most JNI calls are not allowed with an exception pending; clearing it keeps the environment
    // usable after a failure.
    m_env->ExceptionClear();
    error = std::string("Java failed at ") + what;
    return false;
}
