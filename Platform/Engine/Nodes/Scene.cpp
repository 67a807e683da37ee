/*
 * Builds a node as large as the Director's window, with a central anchor but placed by its origin.
 */
#include "Platform/Engine/Nodes/Scene.h"

#include "Platform/Engine/Director.h"

namespace engine {

Scene* Scene::create() {
    return make<Scene>();
}

Scene::Scene() {
    setPlacedByOrigin(true);
    setAnchor({0.5f, 0.5f});
    Node::setContentSize(Director::shared().winSize());
}

} // namespace engine
