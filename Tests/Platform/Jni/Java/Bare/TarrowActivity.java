package org.tarrow;

/** A host activity that lacks all five methods. */
public final class TarrowActivity {
    public static native void CreateAvatarRet(String path);

    public static native void SetStringByKey2(String key, String value1, String value2);
}
