package com.quenlor.mobile.services;

/** The banner service's events. */
public final class ZORBBannersServiceDelegateJni {
    private ZORBBannersServiceDelegateJni() {}

    public static native void onBannerShown();

    public static native void onBannerHidden();

    public static native void onBannerFailed();

    public static native void onBannerConfigurationUpdate();
}
