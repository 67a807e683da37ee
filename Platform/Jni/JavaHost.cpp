/*
 * Turns C++ calls into calls of static Java methods and their results back into C++ values. The
 * public methods supply a name, a signature and arguments to call, which finds the thread's
 * environment, looks the method up and opens a frame for local references; callStatic then picks
 * the JNI function by result type. A failed lookup or a thrown exception is cleared and ends in an
 * empty result. The class reference found in the constructor serves all later calls.
 */
#include "Platform/Jni/JavaHost.h"

#include "Platform/Engine/Services/Log.h"
#include "Platform/Jni/JavaText.h"

#include <type_traits>

namespace engine {
namespace {

constexpr char kActivityClass[] = "org/tarrow/TarrowActivity";
constexpr jint kLocalReferences = 8;

// The JDK and the phones declare the environment's pointer with different types.
template <class Environment>
JNIEnv* attach(JavaVM& vm, jint (JavaVM::*attachThread)(Environment**, void*)) {
    Environment* env = nullptr;
    return (vm.*attachThread)(&env, nullptr) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

// Attaches a thread that Java does not know yet, until that thread ends.
JNIEnv* environmentOf(JavaVM& vm) {
    void* env = nullptr;
    // A thread that is already attached is used as it is and gets no Attachment here, so Java's
    // own threads are never detached by this code.
    if (vm.GetEnv(&env, JNI_VERSION_1_4) == JNI_OK) return static_cast<JNIEnv*>(env);

    struct Attachment {
        JavaVM& vm;
        ~Attachment() { vm.DetachCurrentThread(); }
    };
    // Made once per thread, on its first pass through here; its destructor detaches the thread as
    // it ends. Later calls return above.
    thread_local const Attachment attachment{vm};
    // A daemon thread does not hold up the shutdown of the virtual machine.
    return attach(vm, &JavaVM::AttachCurrentThreadAsDaemon);
}

bool clearException(JNIEnv& env) {
    // With an exception pending, most JNI functions must not be called, so it is cleared before
    // anything else is done.
    if (!env.ExceptionCheck()) return false;
    env.ExceptionClear();
    return true;
}

jstring argumentOf(JNIEnv& env, const char* text) {
    // The new string is a local reference, released with the frame that call opens.
    return toJava(env, text);
}

jint argumentOf(JNIEnv&, int number) {
    return number;
}

template <class Result, class... Arguments>
Result callStatic(JNIEnv& env, jclass type, jmethodID method, const char* name, Arguments... arguments) {
    // Any result type other than bool is handled as a Java string. In both branches the answer is
    // used only after the exception check, since it means nothing once the method has thrown.
    if constexpr (std::is_same_v<Result, bool>) {
        const jboolean answer = env.CallStaticBooleanMethod(type, method, arguments...);
        if (!clearException(env)) return answer;
    } else {
        const auto answer = static_cast<jstring>(env.CallStaticObjectMethod(type, method, arguments...));
        if (!clearException(env)) return fromJava(env, answer);
    }
    log("The host's {} threw an exception", name);
    return {};
}

} // namespace

JavaHost::JavaHost(JavaVM& vm) : m_vm(vm) {
    JNIEnv& env = *environmentOf(vm);
    const jclass activity = env.FindClass(kActivityClass);
    if (clearException(env)) {
        log("The host has no class {}", kActivityClass);
        return;
    }
    // FindClass gives a local reference, valid only in this native call and thread; the global one
    // can be used later and from other threads. If the class was not found the member stays null,
    // and call returns empty results.
    m_activity = static_cast<jclass>(env.NewGlobalRef(activity));
}

template <class Result, class... Arguments>
Result JavaHost::call(const char* name, const char* signature, Arguments... arguments) {
    JNIEnv* const env = m_activity ? environmentOf(m_vm) : nullptr;
    if (!env) return {};

    const jmethodID method = env->GetStaticMethodID(m_activity, name, signature);
    // A whole frame of the game is one native call, in which local references would otherwise pile up.
    if (!method || env->PushLocalFrame(kLocalReferences) != JNI_OK) {
        // A failed lookup or a refused frame leaves an exception pending, which would otherwise
        // surface in Java.
        clearException(*env);
        return {};
    }
    // The arguments are converted inside the frame, and the answer is a C++ value before the frame
    // is popped, so no local reference has to survive it.
    auto answer = callStatic<Result>(*env, m_activity, method, name, argumentOf(*env, arguments)...);
    env->PopLocalFrame(nullptr);
    return answer;
}

std::string JavaHost::getStringByKey(const char* key) {
    return call<std::string>("getStringByKey", "(Ljava/lang/String;)Ljava/lang/String;", key);
}

std::string JavaHost::getStringByKey2(const char* key, const char* value1) {
    return call<std::string>("getStringByKey2", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;", key,
                             value1);
}

std::string JavaHost::getStringByKey3(const char* key, const char* value1, const char* value2) {
    return call<std::string>("getStringByKey3",
                             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;", key, value1,
                             value2);
}

bool JavaHost::myFindAvatarFileAtDisk(const char* path) {
    // The signature ends in Z, a Java boolean, so the result type must be bool to select the
    // matching JNI call.
    return call<bool>("myFindAvatarFileAtDisk", "(Ljava/lang/String;)Z", path);
}

bool JavaHost::myExtraAction(int first, int second) {
    return call<bool>("myExtraAction", "(II)Z", first, second);
}

} // namespace engine
