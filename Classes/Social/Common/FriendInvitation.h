// Asking another user to become my friend.
#pragma once

#include <cstdint>

// Sends the request and says so. When my list is full it shows `refusal`, an English key, instead.
void inviteFriend(std::uint64_t userID, const char* refusal);
