package com.quenlor.mobile.services;

import ondi.standin.Script;
import ondi.standin.StandIns;

/** Stand-in for the banner service: no banner unless a test scripts one. */
public final class ZORBBannersServiceWrapper {
    private static final Script script = StandIns.script("ZORBBannersServiceWrapper");

    public boolean show() {
        return flag("show", true);
    }

    public void hide() {
        script.record("hide");
        script.answerNothing("hide");
    }

    public boolean isBlockingViewNeeded() {
        return flag("isBlockingViewNeeded", false);
    }

    public float getAdHeight() {
        return number("getAdHeight");
    }

    public boolean isActive() {
        return flag("isActive", false);
    }

    public boolean isAlignedToTop() {
        return flag("isAlignedToTop", false);
    }

    public float getDensity() {
        return number("getDensity");
    }

    public boolean shouldScaleScene() {
        return flag("shouldScaleScene", false);
    }

    private static boolean flag(String method, boolean normal) {
        script.record(method);
        return script.answerFlag(method, normal);
    }

    private static float number(String method) {
        script.record(method);
        return script.answerNumber(method, 0f);
    }
}
