/*
 * Hit tests that carry a world point into a node's own space, up through the ancestors for sight
 * and on the node alone for size.
 */
#include "Platform/Engine/Widgets/Reach.h"

namespace engine {

bool isInSight(const Node& node, Point world) {
    for (const Node* step = &node; step; step = step->parent()) {
        if (!step->isVisible()) return false;
        const std::optional<Rect> clip = step->clipRect();
        if (clip && !clip->contains(step->toNodeSpace(world))) return false;
    }
    return true;
}

bool covers(const Node& node, Point world) {
    const Rect bounds({}, node.contentSize());
    // A zero scale cannot be inverted, so it is ruled out before the conversion.
    return !bounds.isEmpty() && node.scaleX() != 0 && node.scaleY() != 0 && bounds.contains(node.toNodeSpace(world));
}

} // namespace engine
