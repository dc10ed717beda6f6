#pragma once

#include <string>

// Sends a mail through the Java e-mail composer; the director holds still meanwhile.
class MailComposerViewController {
public:
    MailComposerViewController* Init();
    void SetRect(float x, float y, float width, float height);
    void SendMail();
    std::string getHTMLContents(const std::string& name);

    std::string m_textD;
    std::string m_subject;
    std::string m_recipient;
    std::string m_textC;
    bool m_flag = false;
    float m_x = 0, m_y = 0, m_width = 0, m_height = 0;
};
