// What another player's profile tells the screen that opened it.
#pragma once

class UserProfileLayerDelegate {
public:
    virtual void onUserProfileLayerDidClose() {}

protected:
    ~UserProfileLayerDelegate() = default;
};
