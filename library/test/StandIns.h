#pragma once

#include <initializer_list>
#include <string>

// The tests' side of the Java stand-ins' control panel (ondi.standin.StandIns), on the main thread.
class StandIns {
public:
    static void reset();
    static void answerText(const char* service, const char* method, const char* text);
    static void answerNull(const char* service, const char* method);
    static void answerThrow(const char* service, const char* method, const char* message);
    // The calls the service received since the last reset, one a line.
    static std::string calls(const char* service);
    static bool lastCallerAlive(const char* service);
    static void useAssetFolder(const char* path);
    // Has a new Java thread call the static method (a native callback) with these numbers.
    static void callOnJavaThread(const char* className, const char* method,
                                 std::initializer_list<float> numbers);
    // The same with the arguments as texts, converted to the parameters' types (a null text is
    // a null String); the method's result as a text, "" when it has none.
    static std::string callWithTextsOnJavaThread(const char* className, const char* method,
                                                 std::initializer_list<const char*> texts);
};
