// The native half of Java/Probe.java.
#include "BuildSettings.h"
#include "Classes/AppFrame/Notifications.h"
#include "Platform/Engine/Director.h"
#include "Platform/Engine/Host.h"
#include "Platform/Jni/JavaText.h"
#include "Tests/Support/Basic/OffscreenContext.h"

#include <future>

namespace {

// A null array gives nullopt and an empty one gives an empty string, so the two stay apart on the
// way to the host. The bytes are copied, and can then be used without the JNIEnv.
std::optional<std::string> bytesOf(JNIEnv& env, jbyteArray array) {
    if (!array) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(env.GetArrayLength(array)), '\0');
    env.GetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<jbyte*>(bytes.data()));
    return bytes;
}

// The pointer is borrowed from the optional, which has to outlive its use.
const char* textOrNull(const std::optional<std::string>& text) {
    return text ? text->c_str() : nullptr;
}

// Keeps only the latest path, and an empty one until the first notification.
struct PictureObserver : engine::Object {
    PictureObserver() {
        engine::NotificationCenter::shared().observe(*this, NOTIFICATION_AVATAR_SELECT_SUCESS, &PictureObserver::note);
    }
    void note(engine::Text* text) { path = text->value; }

    std::string path;
};

} // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_org_tarrow_Probe_replaceContext(JNIEnv*, jclass, jint width, jint height) {
    // The optional is never deleted, so the last context is not torn down at exit. emplace
    // destroys the previous context before it builds the next one.
    static auto* const context = new std::optional<OffscreenContext>;
    return context->emplace(width, height).isReady();
}

JNIEXPORT void JNICALL Java_org_tarrow_Probe_freezeClock(JNIEnv*, jclass) {
    engine::Clock::freeze();
}

JNIEXPORT void JNICALL Java_org_tarrow_Probe_advanceClock(JNIEnv*, jclass, jint milliseconds) {
    engine::Clock::advance(std::chrono::milliseconds(milliseconds));
}

JNIEXPORT void JNICALL Java_org_tarrow_Probe_redraw(JNIEnv*, jclass) {
    engine::Director::shared().render();
}

JNIEXPORT jintArray JNICALL Java_org_tarrow_Probe_readFrame(JNIEnv* env, jclass) {
    const engine::Image frame = engine::Director::shared().readFrame();
    // This counts elements of pixels, and each is then read as one jint, so an element has to be
    // four bytes wide.
    const auto count = static_cast<jsize>(frame.pixels.size());
    const jintArray pixels = env->NewIntArray(count);
    env->SetIntArrayRegion(pixels, 0, count, reinterpret_cast<const jint*>(frame.pixels.data()));
    return pixels;
}

JNIEXPORT jstring JNICALL Java_org_tarrow_Probe_describeFrame(JNIEnv* env, jclass) {
    std::string lines;
    // Each text is followed by a line break, the last one too: "a" and "b" give "a\nb\n".
    for (const engine::Appearance& shown : engine::Director::shared().describeFrame()) lines += shown.content + "\n";
    return engine::toJava(*env, lines.c_str());
}

JNIEXPORT void JNICALL Java_org_tarrow_Probe_useServers(JNIEnv* env, jclass, jint dispatchPort, jstring webBase) {
    // The settings are changed in place, so this counts for whatever reads them afterwards.
    buildSettings().dispatchHost = "127.0.0.1";
    buildSettings().dispatchPort = dispatchPort;
    buildSettings().setWebBase(engine::fromJava(*env, webBase));
}

JNIEXPORT jbyteArray JNICALL Java_org_tarrow_Probe_ask(JNIEnv* env, jclass, jint valueCount, jbyteArray keyBytes,
                                                       jbyteArray value1Bytes, jbyteArray value2Bytes) {
    const auto key = bytesOf(*env, keyBytes);
    const auto value1 = bytesOf(*env, value1Bytes);
    const auto value2 = bytesOf(*env, value2Bytes);
    // Any count other than 0 and 1 asks with two values.
    const auto ask = [&] {
        if (valueCount == 0) return engine::host().getStringByKey(textOrNull(key));
        if (valueCount == 1) return engine::host().getStringByKey2(textOrNull(key), textOrNull(value1));
        return engine::host().getStringByKey3(textOrNull(key), textOrNull(value1), textOrNull(value2));
    };
    // The host is asked from a new native thread, which Java has not attached, while this one
    // waits in get(). That is why the arguments were copied out of Java first, as a JNIEnv belongs
    // to its own thread, and why the lambda may capture them by reference.
    const std::string answer = std::async(std::launch::async, ask).get();

    const auto size = static_cast<jsize>(answer.size());
    const jbyteArray bytes = env->NewByteArray(size);
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(answer.data()));
    return bytes;
}

JNIEXPORT jboolean JNICALL Java_org_tarrow_Probe_findFile(JNIEnv* env, jclass, jstring path) {
    // The converted path is a temporary that lives until the call returns, so the host can use the
    // pointer only during the call.
    return engine::host().myFindAvatarFileAtDisk(engine::fromJava(*env, path).c_str());
}

JNIEXPORT jboolean JNICALL Java_org_tarrow_Probe_extraAction(JNIEnv*, jclass, jint first, jint second) {
    return engine::host().myExtraAction(first, second);
}

JNIEXPORT jstring JNICALL Java_org_tarrow_Probe_pickedPicture(JNIEnv* env, jclass) {
    // The observer begins to listen in the first call, so Java has to call this once before the
    // picture is picked, and again to learn its path.
    static const auto* const observer = new PictureObserver;
    return engine::toJava(*env, observer->path.c_str());
}

} // extern "C"
