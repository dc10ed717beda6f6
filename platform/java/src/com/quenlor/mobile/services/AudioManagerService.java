package com.quenlor.mobile.services;

import ondi.standin.Script;
import ondi.standin.StandIns;

/** Stand-in for the audio manager: the device is not muted unless a test says so. */
public final class AudioManagerService {
    private static final Script script = StandIns.script("AudioManagerService");

    public boolean initMuteTest() {
        script.record("initMuteTest");
        return script.answerFlag("initMuteTest", false);
    }

    public void displayMuteAlert(String title, String message, String ok, String help, String never) {
        script.record("displayMuteAlert", title, message, ok, help, never);
        script.answerNothing("displayMuteAlert");
    }
}
