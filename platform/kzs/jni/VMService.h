#pragma once

#include <jni.h>

namespace KZS {

// Holds the process's Java VM, handed over when the Java side loads the game library.
class VMService {
public:
    static JavaVM* getVM();
    static void setVM(JavaVM* vm);
};

}  // namespace KZS
