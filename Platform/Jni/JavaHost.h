// The host as the static methods of the Java class org.tarrow.TarrowActivity. Any thread may call it.
// A method that is missing or throws gives an empty text or false, and leaves no exception pending.
#pragma once

#include "Platform/Engine/Host.h"

#include <jni.h>

namespace engine {

class JavaHost final : public Host {
public:
    // Must be made in the load hook: only there does the application's class loader find the activity.
    explicit JavaHost(JavaVM& vm);

    std::string getStringByKey(const char* key) override;
    std::string getStringByKey2(const char* key, const char* value1) override;
    std::string getStringByKey3(const char* key, const char* value1, const char* value2) override;
    bool myFindAvatarFileAtDisk(const char* path) override;
    bool myExtraAction(int first, int second) override;

private:
    template <class Result, class... Arguments>
    Result call(const char* name, const char* signature, Arguments... arguments);

    JavaVM& m_vm;
    jclass m_activity = nullptr;
};

} // namespace engine
