package com.quenlor.engine;

import ondi.standin.Script;
import ondi.standin.StandIns;

/**
 * Stand-in for the engine's host activity: loads the game library as the device does and
 * takes the gesture switches and the banner's bookshelf switch the library sends it.
 */
public final class HostActivity {
    private static final float[] activeRect = new float[4];
    private static final Script script = StandIns.script("HostActivity", HostActivity::clearActiveRect);

    private HostActivity() {}

    /** Loads the library named by the system property "ondi.library" (a full path). */
    public static void loadGameLibrary() {
        System.load(System.getProperty("ondi.library"));
    }

    public static void bookshelfInView(boolean inView) {
        script.record("bookshelfInView", inView);
        script.answerNothing("bookshelfInView");
    }

    public static void setPinchGestureEnabled(boolean enabled) {
        script.record("setPinchGestureEnabled", enabled);
        script.answerNothing("setPinchGestureEnabled");
    }

    public static void setPanGestureEnabled(boolean enabled, int touches) {
        script.record("setPanGestureEnabled", enabled, touches);
        script.answerNothing("setPanGestureEnabled");
    }

    public static void setTapGestureEnabled(boolean enabled) {
        script.record("setTapGestureEnabled", enabled);
        script.answerNothing("setTapGestureEnabled");
    }

    public static void setRotationGestureEnabled(boolean enabled) {
        script.record("setRotationGestureEnabled", enabled);
        script.answerNothing("setRotationGestureEnabled");
    }

    public static void setActiveRect(float x, float y, float width, float height) {
        script.record("setActiveRect", x, y, width, height);
        script.answerNothing("setActiveRect");
        synchronized (activeRect) {
            activeRect[0] = x;
            activeRect[1] = y;
            activeRect[2] = width;
            activeRect[3] = height;
        }
    }

    public static void getActiveRect(float[] rect) {
        script.record("getActiveRect");
        script.answerNothing("getActiveRect");
        synchronized (activeRect) {
            System.arraycopy(activeRect, 0, rect, 0, activeRect.length);
        }
    }

    private static void clearActiveRect() {
        synchronized (activeRect) {
            java.util.Arrays.fill(activeRect, 0f);
        }
    }
}
