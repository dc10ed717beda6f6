/*
 * Hands the mail fields to a Java service and holds the director still during the call. Callers
 * run Init, fill the public fields and the rectangle, then call SendMail, which reads them at that
 * moment.
 */
#include "app/bridges/MailComposerViewController.h"

#include "engine/base/Director.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/jni/JavaServiceCall.h"

namespace {
const char* const kClassPath = "com/quenlor/mobile/kzs/services/EmailComposerService";
const KZS::JavaServiceCall::Messages kMessages = {
    "ERROR EmailComposerServiceClass is null\n",
    "ERROR EmailComposerService is null\n",
    "ERROR EmailComposerService %s method is null\n",
};
}  // namespace

MailComposerViewController* MailComposerViewController::Init() {
    m_flag = false;
    // Placeholder text: SendMail passes it on as the recipient unless the caller replaces it.
    m_recipient = "Enter your address here";
    return this;
}

void MailComposerViewController::SetRect(float x, float y, float width, float height) {
    m_x = x;
    m_y = y;
    m_width = width;
    m_height = height;
}

void MailComposerViewController::SendMail() {
    qxLog(kLogTrace, "QX", "MailComposerViewController sendMail --->");
    engine::Director* director = engine::Director::getInstance();
    director->stopAnimation();
    director->pause();
    {
        // The inner block ends the life of the call object before the director starts again.
        KZS::JavaServiceCall call(kClassPath, kMessages);
        // The signature fixes the argument order: four strings, four floats for the rectangle, one
        // boolean.
        call.callVoid("sendMail",
                      "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;FFFFZ)V",
                      call.text(m_recipient), call.text(m_subject), call.text(m_textC), call.text(m_textD),
                      m_x, m_y, m_width, m_height, m_flag ? JNI_TRUE : JNI_FALSE);
    }
    director->startAnimation();
    director->resume();
}

std::string MailComposerViewController::getHTMLContents(const std::string& name) {
    KZS::JavaServiceCall call(kClassPath, kMessages);
    // Without an answer from Java the caller gets an empty string.
    return call.callText("getHTMLContents", "(Ljava/lang/String;)Ljava/lang/String;", call.text(name))
        .value_or("");
}
