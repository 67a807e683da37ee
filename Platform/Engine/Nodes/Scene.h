// The window-sized root of a scene graph.
#pragma once

#include "Platform/Engine/Nodes/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    Scene();

    virtual bool init() { return true; }
};

} // namespace engine
