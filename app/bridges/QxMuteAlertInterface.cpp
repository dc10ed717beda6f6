/*
 * Forwards the mute test and the mute alert to a Java service, building a new call object for each
 * request. The test's answer travels through the notification object, while the alert call brings
 * nothing back to its caller.
 */
#include "app/bridges/QxMuteAlertInterface.h"

#include "kzs/diagnostics/Log.h"
#include "kzs/jni/JavaServiceCall.h"
#include "kzs/services/INotification.h"

namespace qxMuteAlertInterface {

namespace {
const char* const kClassPath = "com/quenlor/mobile/services/AudioManagerService";
const KZS::JavaServiceCall::Messages kMessages = {
    "ERROR AudioManagerServiceClass is null\n",
    "ERROR AudioManagerService is null\n",
    "ERROR AudioManagerService %s method is null\n",
};
}  // namespace

bool QxMuteAlertInterface::initMuteTest(KZS::INotification* notification) {
    qxLog(kLogTrace, "QX", "QxMuteAlertInterface initMuteTest -->");
    KZS::JavaServiceCall call(kClassPath, kMessages);
    // The optional is empty when Java gave no answer; the notification then hears nothing, which
    // differs from hearing "not muted".
    std::optional<bool> muted = call.callBoolean("initMuteTest", "()Z");
    // The answer is delivered inside this call, so the notification has it before initMuteTest
    // returns.
    if (muted && notification) notification->muteTestResponse(*muted);
    qxLog(kLogTrace, "QX", "QxMuteAlertInterface initMuteTest <--");
    return false;
}

void QxMuteAlertInterface::displayMuteAlert(const std::string& title, const std::string& message,
                                            const std::string& ok, const std::string& help,
                                            const std::string& never) {
    qxLog(kLogTrace, "QX", "QxMuteAlertInterface displayMuteAlert -->");
    qxLog(kLogTrace, "QX", "PopupsMgr displayMuteAlert 13");
    KZS::JavaServiceCall call(kClassPath, kMessages);
    // Five strings in the order title, message, OK, help, never; swapping two would still match
    // the signature.
    call.callVoid(
        "displayMuteAlert",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
        call.text(title), call.text(message), call.text(ok), call.text(help), call.text(never));
    qxLog(kLogTrace, "QX", "QxMuteAlertInterface displayMuteAlert <--");
}

}  // namespace qxMuteAlertInterface
