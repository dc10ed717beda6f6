#pragma once

#include <string>

namespace QXRecorder {

// The Java audio recorder.
class SimpleRecordEngine {
public:
    static SimpleRecordEngine* sharedEngine();
    static void end();

    void startRecording(const std::string& path, int value);
    void stopRecording();
    // False when the Java recorder cannot be asked.
    bool isRecording();

private:
    SimpleRecordEngine() = default;
};

}  // namespace QXRecorder
