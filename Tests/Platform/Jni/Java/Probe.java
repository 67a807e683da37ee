package org.tarrow;

import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;

/** What the test needs besides the library's own entry points: a GL context, and a view from the native side. */
final class Probe {
    static final List<String> calls = new CopyOnWriteArrayList<>();
    static String dataFolder;

    static String note(String... call) {
        String text = String.join("|", call);
        calls.add(text);
        return text;
    }

    /** Destroys the off-screen context, if there is one, and makes a new one current. */
    static native boolean replaceContext(int width, int height);

    /** From here on the clock moves only when it is advanced, so that two frames can be compared. */
    static native void freezeClock();

    static native void advanceClock(int milliseconds);

    /** Draws without dispatching what the hall has sent meanwhile. */
    static native void redraw();

    static native int[] readFrame();

    /** The visible texts and picture names, one to a line. */
    static native String describeFrame();

    static native void useServers(int dispatchPort, String webBase);

    /** Asks the host from a thread that Java does not know, in UTF-8, through the method with that many values. */
    static native byte[] ask(int valueCount, byte[] key, byte[] value1, byte[] value2);

    static native boolean findFile(String path);

    static native boolean extraAction(int first, int second);

    /** The path of the last picture that the client was told of. */
    static native String pickedPicture();

    private Probe() {}
}
