package com.quenlor.mobile.services;

/** The gesture reports the Java recogniser sends to the game library. */
public final class GestureWrapperJni {
    private GestureWrapperJni() {}

    public static native void notifyRotation(float rotation);

    public static native void notifyPan(float x, float y, float velocityX, float velocityY);

    public static native void notifySwipe(float velocityX, float velocityY, float startX, float startY, float endX,
            float endY);

    public static native void notifyTap();

    public static native void notifyPinch(float scale, float x, float y);

    public static native void notifyPinchStarted();

    public static native void notifyRotateStarted();

    public static native void notifyPanStarted();

    /** The gesture that ended, as a GestureType: 0 pinch, 1 tap, 2 rotation, 3 pan. */
    public static native void notifyGestureEnded(int gestureType);
}
