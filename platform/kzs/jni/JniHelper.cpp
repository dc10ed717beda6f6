/*
 * Gives the bridges their JNI environment, look-ups and string conversion. An environment belongs
 * to one thread, so it is asked for on the calling thread, which is attached first if it has to
 * be. Look-ups clear the error they raise, while calls into Java go through clearException,
 * because JNI allows few functions while an exception is pending.
 */
#include "kzs/jni/JniHelper.h"

#include "kzs/diagnostics/Log.h"
#include "kzs/jni/VMService.h"
#include "qxzorb/Utf8.h"

namespace KZS {

namespace {
const char* const kTag = "QX";
const char* const kSingletonRegistry = "com/quenlor/mobile/kzs/SingletonRegistry";

// A thread the bridges attached must not outlive its attachment: it is detached on exit.
class ThreadAttachment {
public:
    ~ThreadAttachment() {
        // Null on a thread that was already attached when it asked for its environment; such a
        // thread is not detached here.
        if (m_vm) m_vm->DetachCurrentThread();
    }
    void attachedTo(JavaVM* vm) { m_vm = vm; }

private:
    JavaVM* m_vm = nullptr;
};

thread_local ThreadAttachment threadAttachment;

JNIEnv* attach(JavaVM* vm) {
    JNIEnv* env = nullptr;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
    // Touching the thread_local here also constructs it for this thread, so its destructor runs at
    // thread exit.
    threadAttachment.attachedTo(vm);
    return env;
}

// A look-up that failed left its error (NoClassDefFoundError, NoSuchMethodError) pending.
template <typename T>
T clearFailedLookUp(JNIEnv* env, T found) {
    if (!found) env->ExceptionClear();
    return found;
}

// Uses the exception's own toString, and a fixed text when that method is missing or throws in its
// turn.
std::string describe(JNIEnv* env, jthrowable thrown) {
    LocalRef<jclass> thrownClass(env, env->GetObjectClass(thrown));
    jmethodID toString = env->GetMethodID(thrownClass.get(), "toString", "()Ljava/lang/String;");
    if (!toString) {
        env->ExceptionClear();
        return "a Java exception";
    }
    LocalRef<jstring> text(env, static_cast<jstring>(env->CallObjectMethod(thrown, toString)));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return "a Java exception";
    }
    return JniHelper::copyString(env, text.get());
}
}  // namespace

JNIEnv* JniHelper::getEnv() { return getEnv(VMService::getVM()); }

JNIEnv* JniHelper::getEnv(JavaVM* vm) {
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (status == JNI_OK) return env;
    // Only a detached thread is attached; another status, such as an unsupported JNI version,
    // gives null.
    return status == JNI_EDETACHED ? attach(vm) : nullptr;
}

LocalRef<jclass> JniHelper::findClass(JNIEnv* env, const char* path) {
    return LocalRef<jclass>(env, clearFailedLookUp(env, env->FindClass(path)));
}

LocalRef<jobject> JniHelper::getSingleton(JNIEnv* env, jclass serviceClass) {
    LocalRef<jclass> registry = findClass(env, kSingletonRegistry);
    if (!registry) return LocalRef<jobject>();
    // The registry's method takes the class object itself as its argument and returns a plain
    // Object.
    jmethodID lookUp =
        getStaticMethod(env, registry.get(), "getSingleton", "(Ljava/lang/Class;)Ljava/lang/Object;");
    if (!lookUp) return LocalRef<jobject>();
    LocalRef<jobject> service(env, env->CallStaticObjectMethod(registry.get(), lookUp, serviceClass));
    if (clearException(env, kTag)) return LocalRef<jobject>();
    return service;
}

jmethodID JniHelper::getMethod(JNIEnv* env, jclass owner, const char* name, const char* signature) {
    return clearFailedLookUp(env, env->GetMethodID(owner, name, signature));
}

jmethodID JniHelper::getStaticMethod(JNIEnv* env, jclass owner, const char* name, const char* signature) {
    return clearFailedLookUp(env, env->GetStaticMethodID(owner, name, signature));
}

bool JniHelper::clearException(JNIEnv* env, const char* tag) {
    if (!env->ExceptionCheck()) return false;
    LocalRef<jthrowable> thrown(env, env->ExceptionOccurred());
    // Cleared before describe runs, as that calls Java again; the local reference keeps the thrown
    // object alive meanwhile.
    env->ExceptionClear();
    qxLog(kLogError, tag, "Java exception: %s", describe(env, thrown.get()).c_str());
    return true;
}

// Java's own UTF-8 form (modified UTF-8: NUL as C0 80, characters past U+FFFF as two
// surrogate halves) is not standard UTF-8, so strings cross as UTF-16.
LocalRef<jstring> JniHelper::newString(JNIEnv* env, const char* text) {
    if (!text) return LocalRef<jstring>();
    const std::u16string units = qxzorb::Utf8::toUtf16(text);
    static_assert(sizeof(jchar) == sizeof(char16_t), "jchar is a UTF-16 unit");
    // The length counts UTF-16 units, not bytes or characters: U+1F600 is four bytes in UTF-8 and
    // becomes the two units D83D DE00, so the size is 2.
    LocalRef<jstring> string(
        env, env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size())));
    // A failed NewString leaves its error pending and a null reference, which the caller gets once
    // the error is traced.
    clearException(env, kTag);
    return string;
}

std::string JniHelper::copyString(JNIEnv* env, jstring text) {
    if (!text) return std::string();
    const jsize length = env->GetStringLength(text);
    const jchar* units = env->GetStringChars(text, nullptr);
    if (!units) {
        clearException(env, kTag);
        return std::string();
    }
    // The length is passed because GetStringChars does not promise a terminating NUL. The copy is
    // made before the release, after which the units may no longer be read.
    std::string copy =
        qxzorb::Utf8::fromUtf16(reinterpret_cast<const char16_t*>(units), static_cast<std::size_t>(length));
    env->ReleaseStringChars(text, units);
    return copy;
}

}  // namespace KZS
