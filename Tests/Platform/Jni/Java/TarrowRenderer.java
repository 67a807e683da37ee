package org.tarrow;

/** The library's entry points for drawing, input and the lifecycle. Call them on the GL thread. */
public final class TarrowRenderer {
    public static final int TOUCH_BEGAN = 0;
    public static final int TOUCH_MOVED = 1;
    public static final int TOUCH_ENDED = 2;
    public static final int TOUCH_CANCELLED = 3;

    /** Before the first init: where the pictures and sounds lie, and where the library may write. */
    public static native void nativeSetFolders(String assets, String data);

    /** Each time a surface has been created, with its OpenGL ES 2 context current. The first call launches. */
    public static native void nativeInit(int width, int height);

    public static native void nativeResize(int width, int height);

    /** One frame. False once the application wants to be closed. */
    public static native boolean nativeRender();

    public static native void nativePause();

    public static native void nativeResume();

    /** The first finger only, in pixels from the top left. */
    public static native void nativeTouch(int phase, float x, float y);

    public static native void nativeBackKey();

    public static native void nativeMenuKey();

    /** Whether the on-screen keyboard should be up; ask after each frame. */
    public static native boolean nativeWantsKeyboard();

    /** Return is a line feed. */
    public static native void nativeType(String text);

    public static native void nativeBackspace();

    public static native void nativeKeyboardDismissed();

    private TarrowRenderer() {}
}
