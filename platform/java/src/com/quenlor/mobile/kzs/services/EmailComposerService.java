package com.quenlor.mobile.kzs.services;

import ondi.standin.AssetFolder;
import ondi.standin.Script;
import ondi.standin.StandIns;

/** Stand-in for the e-mail composer: pages come from the asset folder. */
public final class EmailComposerService {
    private static final Script script = StandIns.script("EmailComposerService");

    public void sendMail(String recipient, String subject, String first, String second, float x, float y,
            float width, float height, boolean flag) {
        script.record("sendMail", recipient, subject, first, second, x, y, width, height, flag);
        script.answerNothing("sendMail");
    }

    public String getHTMLContents(String name) {
        script.record("getHTMLContents", name);
        String method = "getHTMLContents";
        return script.isScripted(method) ? script.answerText(method, null) : AssetFolder.read(name);
    }
}
