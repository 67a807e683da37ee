// The one interface between the library and the activity that hosts it: five calls out and two callbacks in.
#pragma once

#include <string>

namespace engine {

// Texts are UTF-8; a null value is an absent one. The defaults are those of a host that lacks the call.
class Host {
public:
    virtual ~Host() = default;

    virtual std::string getStringByKey(const char* key);
    virtual std::string getStringByKey2(const char* key, const char* value1);
    virtual std::string getStringByKey3(const char* key, const char* value1, const char* value2);
    virtual bool myFindAvatarFileAtDisk(const char* path);
    virtual bool myExtraAction(int first, int second);
};

// The library's side. Called on any thread; a null text counts as empty.
class HostListener {
public:
    virtual ~HostListener() = default;

    virtual void CreateAvatarRet(const char* path) = 0;
    virtual void SetStringByKey2(const char* key, const char* value1, const char* value2) = 0;
};

// Neither is owned. Without a host every answer is empty; without a listener results are dropped with a log line.
void setHost(Host* host);
Host& host();
void setHostListener(HostListener* listener);
HostListener& hostListener();

} // namespace engine
