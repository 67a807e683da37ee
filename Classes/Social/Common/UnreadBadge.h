// The number of private messages and friend requests that wait, as the buttons to the message centre wear it.
#pragma once

#include "Platform/Engine/Nodes/Label.h"

// Hides both while nothing waits.
void showUnreadCount(engine::Node& badge, engine::Label& count);
