/*
 * Carries the tests' requests to the Java control panel through JNI. Each function builds a
 * ControlCall, which turns its texts into Java strings, makes one static call with them and
 * releases the references when it goes out of scope. The texts must stand in the order of the Java
 * parameters, with added objects after them, to match the signature string. The environment is the
 * main thread's, so these functions belong on that thread.
 */
#include "StandIns.h"

#include <gtest/gtest.h>

#include <vector>

#include "JavaVirtualMachine.h"

namespace {

// One static call on the control panel; a Java exception fails the test and is cleared.
class ControlCall {
public:
    explicit ControlCall(std::initializer_list<const char*> texts) : m_env(JavaVirtualMachine::mainEnv()) {
        m_class = m_env->FindClass("ondi/standin/StandIns");
        for (const char* text : texts) {
            jvalue value;
            // A new local reference, kept in the argument list until the destructor deletes it.
            value.l = m_env->NewStringUTF(text);
            m_arguments.push_back(value);
        }
    }
    // Deletes the objects passed to addArgument() as well, so callers must not delete those
    // themselves.
    ~ControlCall() {
        for (jvalue& value : m_arguments) m_env->DeleteLocalRef(value.l);
        m_env->DeleteLocalRef(m_class);
    }

    // JNI finds a method by its name and exact signature, so a changed parameter on the Java side
    // needs the signature string changed here too.
    jmethodID method(const char* name, const char* signature) {
        return m_env->GetStaticMethodID(m_class, name, signature);
    }
    // Takes over the local reference and appends it, so it must be called before the call is made
    // and in parameter order.
    void addArgument(jobject object) {
        jvalue value;
        value.l = object;
        m_arguments.push_back(value);
    }
    void callVoid(const char* name, const char* signature) {
        m_env->CallStaticVoidMethodA(m_class, method(name, signature), m_arguments.data());
        // Checked straight after the call, because JNI allows few other functions while an
        // exception is pending.
        check(name);
    }
    bool callBoolean(const char* name, const char* signature) {
        bool result = m_env->CallStaticBooleanMethodA(m_class, method(name, signature), m_arguments.data());
        check(name);
        return result;
    }
    std::string callText(const char* name, const char* signature) {
        auto text = static_cast<jstring>(
            m_env->CallStaticObjectMethodA(m_class, method(name, signature), m_arguments.data()));
        check(name);
        // A null String becomes "", so callers cannot tell it from an empty one.
        if (!text) return std::string();
        const char* characters = m_env->GetStringUTFChars(text, nullptr);
        // The characters are valid only until they are released, so they are copied first.
        std::string copy(characters);
        m_env->ReleaseStringUTFChars(text, characters);
        m_env->DeleteLocalRef(text);
        return copy;
    }
    JNIEnv* env() const { return m_env; }

private:
    void check(const char* name) {
        if (!m_env->ExceptionCheck()) return;
        // Prints the exception and clears it as a side effect, which makes further JNI calls
        // possible. The failure added next does not stop the test.
        m_env->ExceptionDescribe();
        ADD_FAILURE() << "StandIns." << name << " threw";
    }

    JNIEnv* m_env;
    jclass m_class;
    std::vector<jvalue> m_arguments;
};

}  // namespace

void StandIns::reset() { ControlCall({}).callVoid("reset", "()V"); }

void StandIns::answerText(const char* service, const char* method, const char* text) {
    ControlCall({service, method, text})
        .callVoid("answerText", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
}

void StandIns::answerNull(const char* service, const char* method) {
    ControlCall({service, method}).callVoid("answerNull", "(Ljava/lang/String;Ljava/lang/String;)V");
}

void StandIns::answerThrow(const char* service, const char* method, const char* message) {
    ControlCall({service, method, message})
        .callVoid("answerThrow", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
}

std::string StandIns::calls(const char* service) {
    return ControlCall({service}).callText("calls", "(Ljava/lang/String;)Ljava/lang/String;");
}

bool StandIns::lastCallerAlive(const char* service) {
    return ControlCall({service}).callBoolean("lastCallerAlive", "(Ljava/lang/String;)Z");
}

void StandIns::useAssetFolder(const char* path) {
    ControlCall({path}).callVoid("useAssetFolder", "(Ljava/lang/String;)V");
}

void StandIns::callOnJavaThread(const char* className, const char* method,
                                std::initializer_list<float> numbers) {
    // A named object, not a temporary as above, because the array is created with its environment
    // and added afterwards.
    ControlCall call({className, method});
    JNIEnv* env = call.env();
    jfloatArray array = env->NewFloatArray(static_cast<jsize>(numbers.size()));
    env->SetFloatArrayRegion(array, 0, static_cast<jsize>(numbers.size()), std::data(numbers));
    // Hands the array over; the destructor of call deletes it.
    call.addArgument(array);
    call.callVoid("callOnJavaThread", "(Ljava/lang/String;Ljava/lang/String;[F)V");
}

std::string StandIns::callWithTextsOnJavaThread(const char* className, const char* method,
                                                std::initializer_list<const char*> texts) {
    ControlCall call({className, method});
    JNIEnv* env = call.env();
    jclass stringClass = env->FindClass("java/lang/String");
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(texts.size()), stringClass, nullptr);
    jsize index = 0;
    for (const char* text : texts) {
        // A null text stays null in its slot, so the Java side can tell it from "".
        jstring element = text ? env->NewStringUTF(text) : nullptr;
        env->SetObjectArrayElement(array, index++, element);
        // The array holds its own reference to the element, so the local one can go at once
        // instead of piling up with long lists.
        if (element) env->DeleteLocalRef(element);
    }
    env->DeleteLocalRef(stringClass);
    call.addArgument(array);
    return call.callText("callWithTextsOnJavaThread",
                         "(Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;)Ljava/lang/String;");
}
