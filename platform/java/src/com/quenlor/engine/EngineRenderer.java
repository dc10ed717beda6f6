package com.quenlor.engine;

/** Stand-in for the engine's renderer: hands the created drawing surface to the game library. */
public final class EngineRenderer {
    private EngineRenderer() {}

    /** The surface was created (or made again), width and height in pixels. */
    public static void onSurfaceCreated(int width, int height) {
        nativeInit(width, height);
    }

    public static native void nativeInit(int width, int height);
}
