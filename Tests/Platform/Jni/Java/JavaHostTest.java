package org.tarrow;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.io.BufferedReader;
import java.io.File;
import java.io.IOException;
import java.io.InputStreamReader;
import java.lang.ProcessBuilder.Redirect;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.Comparator;
import java.util.List;
import java.util.Objects;
import java.util.function.BooleanSupplier;

/**
 * Hosts the library as a phone would.
 * Arguments: complete|bare, libtarrow.so, the probe's library, the assets, tarrow-hall.
 */
public final class JavaHostTest {
    private static final int WIDTH = 1136;
    private static final int HEIGHT = 640;
    private static final int FRAME_MILLISECONDS = 20;
    private static final long PATIENCE_NANOSECONDS = 60_000_000_000L;
    private static final String GUEST_BUTTON = "bn_Login_AsGuest_s01.png";
    private static final int GUEST_BUTTON_X = 820;
    private static final int GUEST_BUTTON_Y = 346;
    private static final String LOBBY_BACKGROUND = "img_MainMenu_Background.png";
    private static final String CARD_AND_CHINESE = "\uD83C\uDCA1 \u4E09\u5F20";

    public static void main(String[] arguments) throws Exception {
        System.load(arguments[1]);
        System.load(arguments[2]);
        Path data = Files.createTempDirectory("tarrow-java-");
        Process hall = new ProcessBuilder(arguments[4], "--seed", "1").redirectError(Redirect.DISCARD).start();
        try {
            Probe.dataFolder = data + "/";
            // Nothing listens at this web address, so that a purchase cannot be reported.
            Probe.useServers(dispatchPortOf(hall), "http://127.0.0.1:1");
            launch(arguments[3]);
            if (arguments[0].equals("complete")) {
                theFiveMethodsAnswer();
                aGuestLogsIn();
            } else {
                missingMethodsGiveNothing();
            }
            resultsComeFromAnotherThread();
            theFrameSurvivesALostContext();
            aTouchClosesTheMessageBox();
            resultsWaitInTheBackground();
        } finally {
            hall.destroy();
            Files.walk(data).sorted(Comparator.reverseOrder()).map(Path::toFile).forEach(File::delete);
        }
    }

    // The hall's first line begins "--dispatch HOST:PORT".
    private static int dispatchPortOf(Process hall) throws IOException {
        String options = new BufferedReader(new InputStreamReader(hall.getInputStream(), UTF_8)).readLine();
        return Integer.parseInt(options.split("[ :]")[2]);
    }

    private static void launch(String assets) {
        check(Probe.replaceContext(WIDTH, HEIGHT), "an off-screen context");
        Probe.freezeClock();
        TarrowRenderer.nativeSetFolders(assets, Probe.dataFolder);
        TarrowRenderer.nativeInit(WIDTH, HEIGHT);
        check(drawFrame(), "the application runs");
    }

    private static void theFiveMethodsAnswer() {
        check(Probe.calls.containsAll(List.of("PNP", "osversion", "MallVersion")), "the launch asks for the facts");
        checkEqual(ask(0, "one", null, null), "one");
        checkEqual(ask(1, "two", CARD_AND_CHINESE, null), "two|" + CARD_AND_CHINESE);
        checkEqual(Probe.calls.get(Probe.calls.size() - 1), "two|" + CARD_AND_CHINESE);
        checkEqual(ask(2, "three", "", null), "three||null");
        checkEqual(ask(0, "MallVersion", null, null), "");
        checkEqual(ask(0, "broken", null, null), "");
        checkEqual(new String(Probe.ask(0, new byte[] {'a', (byte) 0xff}, null, null), UTF_8), "a\uFFFD");

        check(Probe.findFile(Probe.dataFolder), "an existing file is found");
        check(!Probe.findFile(Probe.dataFolder + "absent"), "an absent file is not");
        check(Probe.extraAction(1, -2) && Probe.calls.contains("myExtraAction|1|-2"), "the extra action arrives");
    }

    // The hall names a new guest after the device.
    private static void aGuestLogsIn() {
        check(isShown(GUEST_BUTTON), "the login screen comes first");
        tap(GUEST_BUTTON_X, GUEST_BUTTON_Y);
        check(Probe.calls.contains("statistical|onLoginAsGuest|1"), "the press is counted");
        drawUntil(() -> isShown(LOBBY_BACKGROUND) && isShown("Java"), "the lobby greets the guest");
        check(!isShown(GUEST_BUTTON), "the login screen has gone");
    }

    // An exception left pending would be thrown here, on the return from the probe.
    private static void missingMethodsGiveNothing() {
        for (int values = 0; values <= 2; values++) checkEqual(ask(values, "key", "a", "b"), "");
        check(!Probe.findFile(Probe.dataFolder), "no file is found");
        check(!Probe.extraAction(1, 0), "the extra action does nothing");
    }

    private static void resultsComeFromAnotherThread() throws InterruptedException {
        checkEqual(Probe.pickedPicture(), "");
        onAnotherThread(() -> {
            TarrowActivity.SetStringByKey2(null, null, null);
            TarrowActivity.CreateAvatarRet(CARD_AND_CHINESE + "\uD800");
            TarrowActivity.SetStringByKey2("GOOGLEOnPurchaseSucceeded", null, "{}");
        });
        drawUntil(() -> isShown("Failed purchase"), "the undeliverable purchase is shown");
        checkEqual(Probe.pickedPicture(), CARD_AND_CHINESE + "\uFFFD");
    }

    private static void theFrameSurvivesALostContext() {
        TarrowRenderer.nativeRender();
        int[] before = Probe.readFrame();
        check(Arrays.stream(before).distinct().count() > 16, "the frame shows something");

        TarrowRenderer.nativePause();
        check(Probe.replaceContext(WIDTH, HEIGHT), "a second context");
        TarrowRenderer.nativeInit(WIDTH, HEIGHT);
        TarrowRenderer.nativeResume();
        Probe.redraw();
        check(Arrays.equals(Probe.readFrame(), before), "the frame looks the same in the new context");
    }

    // Its button lies below the middle, which is further down when counted from the top.
    private static void aTouchClosesTheMessageBox() {
        tap(WIDTH / 2f, HEIGHT / 2f + 85);
        check(!isShown("Failed purchase"), "the box is closed");
    }

    private static void resultsWaitInTheBackground() throws InterruptedException {
        TarrowRenderer.nativePause();
        onAnotherThread(() -> TarrowActivity.SetStringByKey2("EXITGAME", "", ""));
        for (int frame = 0; frame < 20; frame++) {
            Thread.sleep(5);
            check(drawFrame(), "nothing is dispatched in the background");
        }
        TarrowRenderer.nativeResume();
        drawUntil(() -> !drawFrame(), "the application ends");
    }

    private static void tap(float x, float y) {
        TarrowRenderer.nativeTouch(TarrowRenderer.TOUCH_BEGAN, x, y);
        TarrowRenderer.nativeTouch(TarrowRenderer.TOUCH_ENDED, x, y);
    }

    private static boolean isShown(String textOrPicture) {
        return Probe.describeFrame().contains(textOrPicture);
    }

    private static boolean drawFrame() {
        Probe.advanceClock(FRAME_MILLISECONDS);
        return TarrowRenderer.nativeRender();
    }

    private static void drawUntil(BooleanSupplier condition, String what) {
        long start = System.nanoTime();
        while (!condition.getAsBoolean()) {
            check(System.nanoTime() - start < PATIENCE_NANOSECONDS, what);
            drawFrame();
        }
    }

    private static void onAnotherThread(Runnable work) throws InterruptedException {
        Thread thread = new Thread(work);
        thread.start();
        thread.join();
    }

    private static String ask(int valueCount, String key, String value1, String value2) {
        return new String(Probe.ask(valueCount, bytesOf(key), bytesOf(value1), bytesOf(value2)), UTF_8);
    }

    private static byte[] bytesOf(String text) {
        return text == null ? null : text.getBytes(UTF_8);
    }

    private static void checkEqual(String actual, String expected) {
        check(Objects.equals(actual, expected), "\"" + expected + "\", not \"" + actual + "\"");
    }

    private static void check(boolean holds, String what) {
        if (!holds) throw new AssertionError("Expected: " + what + "\nOn screen:\n" + Probe.describeFrame());
    }
}
