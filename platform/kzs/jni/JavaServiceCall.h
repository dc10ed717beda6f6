#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <vector>

#include "kzs/jni/LocalRef.h"

namespace KZS {

// One call on a Java service object, as every service front makes it: the calling thread's
// environment, the class by path, the service object by getSingleton, the method by name and
// signature. A missing step is traced with the front's own words and no call is made; a Java
// exception is traced and cleared and the call counts as failed. Local references go with
// the object.
class JavaServiceCall {
public:
    struct Messages {
        const char* noClass;
        const char* noService;
        const char* noMethod;  // may hold one %s, the method's name
    };

    JavaServiceCall(const char* classPath, const Messages& messages);
    JavaServiceCall(const JavaServiceCall&) = delete;
    JavaServiceCall& operator=(const JavaServiceCall&) = delete;

    // A Java string for an argument, alive as long as this call.
    jstring text(const std::string& value);

    template <typename... Arguments>
    bool callVoid(const char* name, const char* signature, Arguments... arguments) {
        jmethodID method = find(name, signature);
        if (!method) return false;
        m_env->CallVoidMethod(m_service.get(), method, arguments...);
        return !threw();
    }

    template <typename... Arguments>
    std::optional<bool> callBoolean(const char* name, const char* signature, Arguments... arguments) {
        jmethodID method = find(name, signature);
        if (!method) return std::nullopt;
        bool result = m_env->CallBooleanMethod(m_service.get(), method, arguments...) == JNI_TRUE;
        if (threw()) return std::nullopt;
        return result;
    }

    template <typename... Arguments>
    std::optional<float> callFloat(const char* name, const char* signature, Arguments... arguments) {
        jmethodID method = find(name, signature);
        if (!method) return std::nullopt;
        float result = m_env->CallFloatMethod(m_service.get(), method, arguments...);
        if (threw()) return std::nullopt;
        return result;
    }

    // A null Java answer is an empty text.
    template <typename... Arguments>
    std::optional<std::string> callText(const char* name, const char* signature, Arguments... arguments) {
        jmethodID method = find(name, signature);
        if (!method) return std::nullopt;
        LocalRef<jstring> result(
            m_env, static_cast<jstring>(m_env->CallObjectMethod(m_service.get(), method, arguments...)));
        if (threw()) return std::nullopt;
        return copy(result.get());
    }

private:
    jmethodID find(const char* name, const char* signature);
    bool threw();
    std::string copy(jstring value);

    Messages m_messages;
    JNIEnv* m_env = nullptr;
    LocalRef<jclass> m_class;
    LocalRef<jobject> m_service;
    std::vector<LocalRef<jstring>> m_texts;
};

}  // namespace KZS
