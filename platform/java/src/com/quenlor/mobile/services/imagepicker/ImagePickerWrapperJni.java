package com.quenlor.mobile.services.imagepicker;

/** The image picker's results. */
public final class ImagePickerWrapperJni {
    private ImagePickerWrapperJni() {}

    public static native void notifySuccessfulPick();

    public static native void notifyPickingCancelled();
}
