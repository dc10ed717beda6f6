package com.quenlor.mobile.services;

/** The publishing SDK's start: configuration, splash screen, readiness. */
public final class ZORBServicesWrapperJni {
    private ZORBServicesWrapperJni() {}

    public static native void onConfigurationReady();

    public static native void onSplashScreenDone();

    public static native void onSplashScreenAdded();

    public static native void onZORBReady();
}
