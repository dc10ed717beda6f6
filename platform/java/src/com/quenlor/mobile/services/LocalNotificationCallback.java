package com.quenlor.mobile.services;

/** The exit callback under the package some Java builds declare it in. */
public final class LocalNotificationCallback {
    private LocalNotificationCallback() {}

    public static native void beforeAppExit();
}
