// What the sign-in panel's sources and its reward bubble must agree on.
#pragma once

#include "Classes/Lobby/SignIn/SignInfo.h"
#include "Platform/Engine/Core/Geometry.h"

// The middle of each reward's button, and of its bubble above it.
inline constexpr float kSignInRewardX[kSignInRewardCount] = {108, 226, 344, 462};
inline constexpr engine::Color kSignInNoteColor{156, 91, 95};
