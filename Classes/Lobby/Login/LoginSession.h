// What the login screen and the lobby both do at the start and at the end of a login.
#pragma once

#include <string>

namespace GameServer {
class LoginResponse;
}

// What it takes to log in again. The password rests in the protected store, the rest in the settings store.
struct SavedLogin {
    // The account is empty when nobody is remembered, and when the saved password cannot be opened.
    static SavedLogin load();
    void save() const;

    std::string type;
    std::string account;
    std::string password;
};

// Notes in the settings store that a login is active, and whose it is.
void rememberAcceptedLogin(const GameServer::LoginResponse& response);

// Asks for what came while the player was away: notices, friend requests and messages.
void requestWaitingNews();

// Closes the connection, which the receiver then reports as a logout. The account stays saved.
void endLogin();
