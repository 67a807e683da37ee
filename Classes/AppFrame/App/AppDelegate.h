// The application as the engine and the host see it: its launch, its pauses and its end.
#pragma once

#include "Platform/Engine/Application.h"

class AppDelegate final : public engine::Application {
public:
    AppDelegate();
    ~AppDelegate() override;

    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
};
