/*
 * Keeps the VM pointer in an atomic, so threads can read it while another sets it.
 */
#include "kzs/jni/VMService.h"

#include <atomic>

namespace KZS {

namespace {
std::atomic<JavaVM*> processVM{nullptr};
}

JavaVM* VMService::getVM() { return processVM.load(); }

void VMService::setVM(JavaVM* vm) { processVM.store(vm); }

}  // namespace KZS
