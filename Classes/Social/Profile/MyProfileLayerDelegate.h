// What the profile panel tells the screen that opened it.
#pragma once

class MyProfileLayerDelegate {
public:
    virtual void onMyProfileLayerDidClose() {}
    virtual void onSettingsLayerWillLogout() {}

protected:
    ~MyProfileLayerDelegate() = default;
};
