// What the friends panel tells the screen that opened it.
#pragma once

#include <cstdint>

class FriendsLayerDelegate {
public:
    virtual void onFriendsLayerDidClose() {}
    // After the panel has closed.
    virtual void onShowUserProfile(uint64_t /*userID*/) {}

protected:
    ~FriendsLayerDelegate() = default;
};
