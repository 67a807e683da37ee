package org.tarrow;

import java.io.File;

/** A host activity with all five methods. It notes each call, and answers the keys that it does not know with it. */
public final class TarrowActivity {
    public static native void CreateAvatarRet(String path);

    public static native void SetStringByKey2(String key, String value1, String value2);

    public static String getStringByKey(String key) {
        String call = Probe.note(key);
        switch (key) {
            case "PNP": return "java-host-device";
            case "deviceversion": return "Java";
            case "AvatarPath": return Probe.dataFolder;
            case "MallVersion": return null;
            case "broken": throw new IllegalStateException("thrown on purpose");
            default: return call;
        }
    }

    public static String getStringByKey2(String key, String value1) {
        return Probe.note(key, value1);
    }

    public static String getStringByKey3(String key, String value1, String value2) {
        return Probe.note(key, value1, value2);
    }

    public static boolean myFindAvatarFileAtDisk(String path) {
        return new File(path).exists();
    }

    public static boolean myExtraAction(int first, int second) {
        Probe.note("myExtraAction", String.valueOf(first), String.valueOf(second));
        return true;
    }
}
