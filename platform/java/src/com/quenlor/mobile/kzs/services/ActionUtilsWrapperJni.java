package com.quenlor.mobile.kzs.services;

/** The shared variables, store results, buttons and sound ends the Java side reports. */
public final class ActionUtilsWrapperJni {
    private ActionUtilsWrapperJni() {}

    public static native void setVar(String name, float value);

    public static native float getVar(String name);

    public static native void inAppPurchaseComplete();

    public static native void inAppPurchaseValid();

    public static native void inAppPurchaseInvalid();

    public static native void inAppPurchaseRefund();

    public static native void inAppPurchaseFailed();

    public static native int getSceneIndex();

    public static native void newPurchase(String productId);

    public static native void backButtonPressed();

    public static native void showExitDialog();

    public static native void hideExitDialog();

    public static native void startBookshelf();

    public static native void notifyCameraTookPicture();

    public static native void scaleSceneToFullScreen();

    public static native void scaleScene();

    public static native void finishedPlayingSound(String file, String group);
}
