package com.quenlor.mobile.services;

/** The application's termination and the reload of its services. */
public final class ExtendedUtilsWrapperJni {
    private ExtendedUtilsWrapperJni() {}

    public static native void applicationWillTerminate();

    public static native void reloadServices(int status);
}
