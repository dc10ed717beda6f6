package com.quenlor.mobile.kzs.services;

/** A tapped local notification, and the last word before the application exits. */
public final class LocalNotificationCallback {
    private LocalNotificationCallback() {}

    public static native void notificationTapped(String id, String text, String extra, int state);

    public static native void beforeAppExit();
}
