// What the engine asks of the program that runs on it.
#pragma once

#include <memory>

namespace engine {

// Posted, with no payload, after a lost GL context has been replaced.
inline constexpr char kContextRestoredNotification[] = "event_come_to_foreground";

class Application {
public:
    virtual ~Application() = default;

    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
};

// Defined by the program. Hosts hand it to Director::surfaceCreated.
std::unique_ptr<Application> createApplication();

} // namespace engine
