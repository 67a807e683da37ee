// What a Java host calls. Tests/Platform/Jni/Java holds the two classes that declare these methods.
#include "Platform/Engine/Director.h"
#include "Platform/Engine/Input/Keyboard.h"
#include "Platform/Engine/Input/Keypad.h"
#include "Platform/Engine/Services/Files.h"
#include "Platform/Jni/JavaHost.h"
#include "Platform/Jni/JavaText.h"

#include <array>

using engine::Director;
using engine::fromJava;
using engine::Keyboard;
using engine::TouchPhase;

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    // Never deleted, so the host stays valid for threads that still call it while the process
    // ends.
    static auto* const host = new engine::JavaHost(*vm);
    engine::setHost(host);
    // The same version that JavaHost asks GetEnv for; attaching threads as daemons needs at least
    // this one.
    return JNI_VERSION_1_4;
}

// org.tarrow.TarrowActivity: on any thread.

JNIEXPORT void JNICALL Java_org_tarrow_TarrowActivity_CreateAvatarRet(JNIEnv* env, jclass, jstring path) {
    // The converted text lives only until this statement ends, so a listener that wants it later
    // must copy it. A null string arrives as an empty text, not as a null pointer.
    engine::hostListener().CreateAvatarRet(fromJava(*env, path).c_str());
}

JNIEXPORT void JNICALL Java_org_tarrow_TarrowActivity_SetStringByKey2(JNIEnv* env, jclass, jstring key, jstring value1,
                                                                      jstring value2) {
    // All three temporaries last through the call and no longer.
    engine::hostListener().SetStringByKey2(fromJava(*env, key).c_str(), fromJava(*env, value1).c_str(),
                                           fromJava(*env, value2).c_str());
}

// org.tarrow.TarrowRenderer: on the GL thread.

JNIEXPORT void JNICALL Java_org_tarrow_TarrowRenderer_nativeSetFolders(JNIEnv* env, jclass, jstring assets,
                                                                       jstring data) {
    engine::Files::shared().setAssetRoot(fromJava(*env, assets));
    engine::Files::shared().setWritablePath(fromJava(*env, data));
}

JNIEXPORT void JNICALL Java_org_tarrow_TarrowRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    // Hands over the function itself, not a finished application, so the Director decides when to
    // call it.
    Director::shared().surfaceCreated(width, height, engine::createApplication);
}

JNIEXPORT void JNICALL Java_org_tarrow_TarrowRenderer_nativeResize(JNIEnv*, jclass, jint width, jint height) {
    Director::shared().setFrameSize(width, height);
}

JNIEXPORT jboolean JNICALL Java_org_tarrow_TarrowRenderer_nativeRender(JNIEnv*, jclass) {
    Director::shared().drawFrame();
    // Asked after the frame is drawn, so an end requested during this frame is reported by the
    // same call. False tells the host that the application has ended.
    return !Director::shared().hasEnded();
}

JNIEXPORT void JNICALL Java_org_tarrow_TarrowRenderer_nativePause(JNIEnv*, jclass) {
    Director::shared().enterBackground();
}

JNIEXPORT void JNICALL Java_org_tarrow_TarrowRenderer_nativeResume(JNIEnv*, jclass) {
    Director::shared().enterForeground();
}

JNIEXPORT void JNICALL Java_org_tarrow_TarrowRenderer_nativeTouch(JNIEnv*, jclass, jint phase, jfloat x, jfloat y) {
    // The order is an agreement with the Java side: 0 is Began, 1 Moved, 2 Ended and 3 Cancelled.
    // Changing it here alone would mix up the phases.
    constexpr std::array kPhases{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Cancelled};
    // A negative phase becomes a huge unsigned number, so the one comparison below turns away -1
    // as well as 4.
    const auto index = static_cast<std::size_t>(phase);
    // The host's coordinates are converted to design points before the Director passes the touch
    // on.
    if (index < kPhases.size()) Director::shared().touch(kPhases[index], Director::shared().toDesignPoint({x, y}));
}

JNIEXPORT void JNICALL Java_org_tarrow_TarrowRenderer_nativeBackKey(JNIEnv*, jclass) {
    engine::Keypad::shared().pressBack();
}

JNIEXPORT void JNICALL Java_org_tarrow_TarrowRenderer_nativeMenuKey(JNIEnv*, jclass) {
    engine::Keypad::shared().pressMenu();
}

JNIEXPORT jboolean JNICALL Java_org_tarrow_TarrowRenderer_nativeWantsKeyboard(JNIEnv*, jclass) {
    // The host learns by asking whether the keyboard should be showing; nothing here calls Java to
    // open or close it.
    return Keyboard::shared().isOpen();
}

JNIEXPORT void JNICALL Java_org_tarrow_TarrowRenderer_nativeType(JNIEnv* env, jclass, jstring text) {
    // The text becomes UTF-8 first, and may hold several characters or a line break, which a text
    // field takes as Return.
    Keyboard::shared().type(fromJava(*env, text));
}

JNIEXPORT void JNICALL Java_org_tarrow_TarrowRenderer_nativeBackspace(JNIEnv*, jclass) {
    Keyboard::shared().backspace();
}

JNIEXPORT void JNICALL Java_org_tarrow_TarrowRenderer_nativeKeyboardDismissed(JNIEnv*, jclass) {
    // The opposite direction to nativeWantsKeyboard: here the host reports that the keyboard was
    // closed on its side.
    Keyboard::shared().dismiss();
}

} // extern "C"
