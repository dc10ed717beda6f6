#pragma once

#include <jni.h>

#include <utility>

namespace KZS {

// Owns one JNI local reference and deletes it when it goes out of scope, so a bridge call
// leaves no local reference behind on a long-lived attached thread.
template <typename T>
class LocalRef {
public:
    LocalRef() = default;
    LocalRef(JNIEnv* env, T object) : m_env(env), m_object(object) {}
    ~LocalRef() { reset(); }

    LocalRef(LocalRef&& other) noexcept
        : m_env(other.m_env), m_object(std::exchange(other.m_object, nullptr)) {}
    LocalRef& operator=(LocalRef&& other) noexcept {
        if (this != &other) {
            reset();
            m_env = other.m_env;
            m_object = std::exchange(other.m_object, nullptr);
        }
        return *this;
    }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;

    T get() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    void reset() {
        if (m_object) m_env->DeleteLocalRef(m_object);
        m_object = nullptr;
    }

    JNIEnv* m_env = nullptr;
    T m_object = nullptr;
};

}  // namespace KZS
