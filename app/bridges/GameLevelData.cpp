/*
 * Reaches the Java data service through JNI: each call finds the classes, asks the service manager
 * for the service, looks up the wanted method and calls it with Java copies of the given texts. No
 * class, object or method id is kept between calls; the only shared state is the stored VM, so
 * setVM has to come first. A failed step is traced and ends the call, and Java exceptions from the
 * service calls are cleared before control returns to the caller.
 */
#include "app/bridges/GameLevelData.h"

#include <atomic>
#include <initializer_list>
#include <string>
#include <vector>

#include "kzs/diagnostics/Log.h"
#include "kzs/jni/JniHelper.h"
#include "qxzorb/QXDictionary.h"

using KZS::JniHelper;
using KZS::LocalRef;

namespace {
const char* const kTag = "GameLevelData";

// Atomic because one thread may store the VM while others read it in connect().
std::atomic<JavaVM*> dataVM{nullptr};

struct DataService {
    LocalRef<jclass> serviceClass;
    LocalRef<jobject> service;
};

// Java strings made from C texts, held for the length of one call.
class StringArguments {
public:
    // Each jvalue holds only the raw reference, which m_strings owns. The array from values() is
    // therefore usable only while this object lives, and it keeps the order of the texts.
    StringArguments(JNIEnv* env, std::initializer_list<const char*> texts) {
        for (const char* text : texts) {
            m_strings.push_back(JniHelper::newString(env, text));
            jvalue value;
            value.l = m_strings.back().get();
            m_values.push_back(value);
        }
    }
    const jvalue* values() const { return m_values.data(); }

private:
    std::vector<LocalRef<jstring>> m_strings;
    std::vector<jvalue> m_values;
};

bool fail(const char* message) {
    qxLog(kLogError, kTag, "%s", message);
    return false;
}

// Takes ownership of the result before looking for an exception, so the local reference is
// released on that path too. The caller gets null both when Java threw and when it returned null,
// and needs to test only once.
LocalRef<jobject> checked(JNIEnv* env, jobject result) {
    LocalRef<jobject> owned(env, result);
    return JniHelper::clearException(env, kTag) ? LocalRef<jobject>() : std::move(owned);
}

// Fills the class and the service object, in that order, and stops at the first step that fails.
// After a false answer the class may already be set while the service is still null, so found is
// complete only when this returns true.
bool lookUpService(JNIEnv* env, DataService& found) {
    LocalRef<jclass> managerClass = JniHelper::findClass(env, "com/quenlor/zorbkit/core/ServiceManager");
    if (!managerClass) return fail("failed to find class ServiceManager");
    found.serviceClass = JniHelper::findClass(env, "com/quenlor/zorbkit/services/GameLevelData");
    if (!found.serviceClass) return fail("failed to find class GameLevelData");
    jmethodID instance = JniHelper::getStaticMethod(env, managerClass.get(), "instance",
                                                    "()Lcom/quenlor/zorbkit/core/ServiceManager;");
    if (!instance) return fail("failed to get the method 'instance' from class ServiceManager");
    LocalRef<jobject> manager = checked(env, env->CallStaticObjectMethod(managerClass.get(), instance));
    if (!manager) return fail("Call to ServiceManager.instance failed");
    jmethodID getService = JniHelper::getMethod(env, managerClass.get(), "getGameLevelData",
                                                "()Lcom/quenlor/zorbkit/services/GameLevelData;");
    if (!getService) return fail("failed to get the method 'getGameLevelData' from class ServiceManager");
    found.service = checked(env, env->CallObjectMethod(manager.get(), getService));
    if (!found.service) return fail("Call to ServiceManager.getGameLevelData failed");
    return true;
}

// The calling thread's environment with the data service looked up, or null (traced).
JNIEnv* connect(DataService& found) {
    // A JNIEnv belongs to one thread, so it is asked for on each call and not stored beside the
    // VM.
    JNIEnv* env = JniHelper::getEnv(dataVM.load());
    if (!env) {
        fail("failed to get JNIEnv");
        return nullptr;
    }
    return lookUpService(env, found) ? env : nullptr;
}

// Needs a DataService that connect() has filled, since the method is looked up in its class. Null
// means the method was not found, which is already traced here, so callers just return.
jmethodID serviceMethod(JNIEnv* env, const DataService& found, const char* name, const char* signature) {
    jmethodID method = JniHelper::getMethod(env, found.serviceClass.get(), name, signature);
    if (!method) qxLog(kLogError, kTag, "failed to get the method '%s' from class GameLevelData", name);
    return method;
}

// Joins the texts for the trace and writes a null as a word: "en" and null give "en, (null)".
std::string shown(std::initializer_list<const char*> texts) {
    std::string joined;
    for (const char* text : texts)
        joined += (joined.empty() ? "" : ", ") + std::string(text ? text : "(null)");
    return joined;
}

// Calls a string setter of the service, traced as "<name>: <texts> ----------->" on entry.
void callSetter(const char* name, const char* signature, std::initializer_list<const char*> texts) {
    // Built once, before connecting, because both the entry trace and the failure trace print it.
    std::string arguments = shown(texts);
    qxLog(kLogError, kTag, "%s: %s ----------->", name, arguments.c_str());
    DataService found;
    JNIEnv* env = connect(found);
    if (!env) {
        qxLog(kLogError, kTag, "%s(%s) failed", name, arguments.c_str());
        return;
    }
    jmethodID method = serviceMethod(env, found, name, signature);
    if (!method) return;
    // CallVoidMethodA is given no argument count, so the number of texts must match the parameters
    // in the signature: init passes two for its two strings, setLanguage one. The Java strings
    // have to live until the call returns.
    StringArguments javaTexts(env, texts);
    env->CallVoidMethodA(found.service.get(), method, javaTexts.values());
    // The closing arrow is traced only when Java threw nothing. A pending exception must be
    // cleared in any case, as most JNI calls are not allowed while one is waiting.
    if (!JniHelper::clearException(env, kTag)) qxLog(kLogError, kTag, "%s <-----------", name);
}

// The parser is handed the copied characters and their length, not a path. The copy lives only
// until this function returns.
qxzorb::QXDictionary* parse(JNIEnv* env, jstring text) {
    std::string characters = JniHelper::copyString(env, text);
    return qxzorb::QXDictionary::createWithContentsOfFile(characters.data(), characters.size());
}
}  // namespace

void GameLevelData::setVM(JavaVM* vm) { dataVM.store(vm); }

qxzorb::QXDictionary* GameLevelData::getData(const char* name) {
    qxLog(kLogError, kTag, "getData: %s ----------->", name);
    DataService found;
    JNIEnv* env = connect(found);
    if (!env) {
        qxLog(kLogError, kTag, "getData(%s) failed", name);
        return nullptr;
    }
    jmethodID method =
        serviceMethod(env, found, "getDataFileContent", "(Ljava/lang/String;)Ljava/lang/String;");
    if (!method) return nullptr;
    StringArguments arguments(env, {name});
    LocalRef<jobject> text =
        checked(env, env->CallObjectMethodA(found.service.get(), method, arguments.values()));
    // Reached when the Java method threw and also when it returned null without throwing.
    if (!text) {
        qxLog(kLogError, kTag, "getData(%s) failed on call to GameLevelData::getDataFileContent", name);
        return nullptr;
    }
    // The cast to jstring rests on the signature above, which declares a String as the return
    // type.
    qxzorb::QXDictionary* dictionary = parse(env, static_cast<jstring>(text.get()));
    qxLog(kLogError, kTag, "getData <----------->");
    return dictionary;
}

void GameLevelData::init(const char* first, const char* second) {
    callSetter("init", "(Ljava/lang/String;Ljava/lang/String;)V", {first, second});
}

void GameLevelData::setLanguage(const char* language) {
    callSetter("setLanguage", "(Ljava/lang/String;)V", {language});
}
