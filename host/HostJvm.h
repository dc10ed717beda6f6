#pragma once

#include <jni.h>

#include <string>

// The host's one JVM, made as the device makes it: the stand-ins' jar on the class path, the
// game library loaded from Java with System.load, and the renderer entry called from Java.
class HostJvm {
public:
    // False, with the reason, when the VM cannot be made or the library not loaded.
    bool start(const std::string& assets, std::string& error);
    // The renderer's surface is ready: the library's renderer entry runs.
    bool createSurface(int width, int height, std::string& error);
    // Calls a static void method without arguments of a stand-in class.
    bool callStatic(const char* className, const char* method, std::string& error);

private:
    bool check(const char* what, std::string& error);

    JavaVM* m_vm = nullptr;
    JNIEnv* m_env = nullptr;
};
