// What the player can get at with a finger.
#pragma once

#include "Platform/Engine/Nodes/Node.h"

namespace engine {

// The node is shown, and neither it nor an ancestor clips the point away: a button scrolled out of view takes no touch.
bool isInSight(const Node& node, Point world);

// The point lies within the node's content size.
bool covers(const Node& node, Point world);

} // namespace engine
