/*
 * Drives a Java audio recorder through one shared engine object. Starting, stopping and asking for
 * the state are separate calls to the Java service, so the recording state is read from Java and
 * not tracked in these methods.
 */
#include "app/bridges/SimpleRecordEngine.h"

#include "kzs/diagnostics/Log.h"
#include "kzs/jni/JavaServiceCall.h"

namespace QXRecorder {

namespace {
const char* const kClassPath = "com/quenlor/mobile/services/AudioRecorder";
const KZS::JavaServiceCall::Messages kMessages = {
    "ERROR audioRecorderServiceClass is null\n",
    "ERROR audioRecorderService is null\n",
    "ERROR audioRecorderService %s method is null\n",
};

SimpleRecordEngine* sharedInstance = nullptr;
}  // namespace

SimpleRecordEngine* SimpleRecordEngine::sharedEngine() {
    // After end this makes a new engine, so a pointer obtained before end must not be used again.
    if (!sharedInstance) sharedInstance = new SimpleRecordEngine();
    return sharedInstance;
}

void SimpleRecordEngine::end() {
    delete sharedInstance;
    // Without this, sharedEngine would return the deleted object. Deleting null does nothing, so
    // end may be called twice or before first use.
    sharedInstance = nullptr;
}

void SimpleRecordEngine::startRecording(const std::string& path, int value) {
    qxLog(kLogTrace, "QX", "SimpleRecordEngine::startRecording -->");
    KZS::JavaServiceCall call(kClassPath, kMessages);
    call.callVoid("start", "(Ljava/lang/String;I)V", call.text(path), static_cast<jint>(value));
    qxLog(kLogTrace, "QX", "SimpleRecordEngine::startRecording <--");
}

void SimpleRecordEngine::stopRecording() {
    qxLog(kLogTrace, "QX", "SimpleRecordEngine::stopRecording -->");
    KZS::JavaServiceCall call(kClassPath, kMessages);
    call.callVoid("stop", "()V");
    qxLog(kLogTrace, "QX", "SimpleRecordEngine::stopRecording <--");
}

bool SimpleRecordEngine::isRecording() {
    qxLog(kLogTrace, "QX", "SimpleRecordEngine::isRecording -->");
    KZS::JavaServiceCall call(kClassPath, kMessages);
    // No answer from Java counts as not recording.
    bool recording = call.callBoolean("isRecording", "()Z").value_or(false);
    qxLog(kLogTrace, "QX", "SimpleRecordEngine::isRecording <--");
    return recording;
}

}  // namespace QXRecorder
