// Offers each touch to the registered nodes on stage: the lowest priority first, and at one priority the newest first.
#pragma once

#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Input/Touch.h"

#include <vector>

namespace engine {

class Node;

// Nodes are not owned, and leaving the stage ends a registration. One made during a dispatch does not see that touch.
class TouchDispatcher {
public:
    static TouchDispatcher& shared();

    // Replaces the node's registration if it has one. A node that claims without swallowing passes the touch on.
    void add(Node& node, int priority, bool swallows);
    void remove(const Node& node);
    bool contains(const Node& node) const;
    // As `remove`, and a touch that the node has claimed is cancelled even if it registers again.
    void nodeLeftStage(const Node& node);

    void began(Point location);
    void moved(Point location);
    void ended(Point location);
    void cancelled();

private:
    struct Registration {
        Node* node;
        int priority;
        bool swallows;
    };
    struct Claim {
        Ref<Node> node;
        bool leftStage = false;
    };

    void deliver(void (Node::*handler)(const Touch&));

    std::vector<Registration> m_registrations;
    std::vector<Claim> m_claims;
    Touch m_touch;
};

} // namespace engine
