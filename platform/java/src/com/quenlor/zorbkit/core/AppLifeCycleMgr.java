package com.quenlor.zorbkit.core;

import ondi.standin.Script;
import ondi.standin.StandIns;

/** Stand-in for the publishing SDK's application life-cycle manager. */
public final class AppLifeCycleMgr {
    private static final Script script = StandIns.script("AppLifeCycleMgr");

    public void appIsReady() {
        script.record("appIsReady");
        script.answerNothing("appIsReady");
    }
}
