/*
 * Walks the constructor through environment, class and service object, stopping and tracing at the
 * first one missing. The object can still be used after that: the method look-up then finds
 * nothing, so the templates in the header make no call.
 */
#include "kzs/jni/JavaServiceCall.h"

#include "kzs/diagnostics/Log.h"
#include "kzs/jni/JniHelper.h"

namespace KZS {

namespace {
const char* const kTag = "QX";
}  // namespace

JavaServiceCall::JavaServiceCall(const char* classPath, const Messages& messages)
    : m_messages(messages), m_env(JniHelper::getEnv()) {
    if (!m_env) {
        qxLog(kLogTrace, kTag, "%s", m_messages.noClass);
        return;
    }
    m_class = JniHelper::findClass(m_env, classPath);
    if (!m_class) {
        qxLog(kLogTrace, kTag, "%s", m_messages.noClass);
        return;
    }
    m_service = JniHelper::getSingleton(m_env, m_class.get());
    if (!m_service) qxLog(kLogTrace, kTag, "%s", m_messages.noService);
}

jstring JavaServiceCall::text(const std::string& value) {
    if (!m_env) return nullptr;
    // The vector owns the reference; when it grows the references are moved, so a handle returned
    // earlier stays valid.
    m_texts.push_back(JniHelper::newString(m_env, value.c_str()));
    return m_texts.back().get();
}

jmethodID JavaServiceCall::find(const char* name, const char* signature) {
    // Also covers a missing environment or class, as the constructor returns before it sets the
    // service.
    if (!m_service) return nullptr;
    jmethodID method = JniHelper::getMethod(m_env, m_class.get(), name, signature);
    if (!method) qxLog(kLogTrace, kTag, m_messages.noMethod, name);
    return method;
}

bool JavaServiceCall::threw() { return JniHelper::clearException(m_env, kTag); }

std::string JavaServiceCall::copy(jstring value) { return JniHelper::copyString(m_env, value); }

}  // namespace KZS
