/*
 * Places the nodes of a scene graph, draws them, and takes subtrees on and off stage. Children are
 * held by `Ref` in order of z, while the link to the parent is a plain pointer that has to be
 * cleared when the tie ends. Entering and leaving run callbacks that may change the tree, so those
 * steps loop over copies and check `m_running` and `m_parent` again afterwards. Timers, actions,
 * touches and notifications are kept by shared services, to which nodes pass their requests.
 */
#include "Platform/Engine/Nodes/Node.h"

#include "Platform/Engine/Graphics/Renderer.h"
#include "Platform/Engine/Input/TouchDispatcher.h"
#include "Platform/Engine/Services/Log.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

// A copy to loop over while callbacks may add and remove children.
std::vector<Ref<Node>> snapshot(const std::vector<Ref<Node>>& children) {
    return children;
}

} // namespace

Node* Node::create() {
    return make<Node>();
}

Node::~Node() {
    TouchDispatcher::shared().remove(*this);
    // A child may outlive its parent if something else holds a reference to it, and must not keep
    // a pointer to a destroyed node.
    for (Node* child : m_children) child->m_parent = nullptr;
}

bool Node::isShown() const {
    return m_visible && (!m_parent || m_parent->isShown());
}

void Node::setOpacity(std::uint8_t opacity) {
    m_opacity = opacity;
    if (m_tinting != Tinting::WithChildren) return;
    for (Node* child : m_children) {
        // The value replaces the child's own and does not scale it: a child at 100 becomes 200
        // when its parent is set to 200. Children added later do not receive it.
        if (child->acceptsOpacity()) child->setOpacity(opacity);
    }
}

void Node::setColor(Color color) {
    m_color = color;
    if (m_tinting != Tinting::WithChildren) return;
    for (Node* child : m_children) {
        if (child->acceptsOpacity()) child->setColor(color);
    }
}

Rect Node::boundingBox() const {
    return toParentTransform().apply(Rect({}, m_contentSize));
}

Rect Node::worldBoundingBox() const {
    return toWorldTransform().apply(Rect({}, m_contentSize));
}

Point Node::toWorldSpace(Point local) const {
    return toWorldTransform().apply(local);
}

Point Node::toNodeSpace(Point world) const {
    return toWorldTransform().inverted().apply(world);
}

Transform Node::toParentTransform() const {
    // The flip is shown by narrowing the width: at 60 degrees it is half, at 90 nothing, and
    // beyond that the node appears mirrored.
    const float scaleX = m_flipAngle == 0 ? m_scaleX : m_scaleX * std::cos(radians(m_flipAngle));
    const float cosine = m_rotation == 0 ? 1 : std::cos(radians(m_rotation));
    const float sine = m_rotation == 0 ? 0 : std::sin(radians(m_rotation));
    Transform transform{cosine * scaleX, -sine * scaleX, sine * m_scaleY, cosine * m_scaleY};

    const Point pivot(m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height);
    // The pivot either lands on the position or, for a node placed by its origin, stays where it
    // would be without scaling and turning. With size 100 by 50, a centred anchor, scale 2 and
    // position (10, 10), the origin is (-90, -40) in the first case and (-40, -15) in the second.
    const Point origin = m_position + (m_placedByOrigin ? pivot - transform.apply(pivot) : transform.apply(pivot) * -1);
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::toWorldTransform() const {
    // Worked out up the whole chain of parents at each call. No node stores the result, so a move
    // of an ancestor counts at once.
    return m_parent ? m_parent->toWorldTransform() * toParentTransform() : toParentTransform();
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->m_z, child->m_tag);
}

void Node::addChild(Node* child, int z) {
    if (child) addChild(child, z, child->m_tag);
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child) return;
    if (child->m_parent) {
        log("A node that has a parent was added again");
        return;
    }
    child->m_parent = this;
    child->m_z = z;
    child->m_tag = tag;
    insertChild(child);
    // The place in the list, the parent, z and tag are set before this, so the entry callbacks
    // find the child fully attached.
    if (m_running) child->enterStage();
}

void Node::insertChild(Ref<Node> child) {
    // `upper_bound` finds the place after all children of equal z, which keeps the order of
    // adding: among -1, 0, 0, 2 a new 0 goes just before the 2. Drawing relies on this sorting.
    const auto place = std::upper_bound(m_children.begin(), m_children.end(), child->m_z,
                                        [](int z, const Ref<Node>& other) { return z < other->m_z; });
    m_children.insert(place, std::move(child));
}

void Node::removeChild(Node* child, bool cleanUp) {
    const auto found = std::find(m_children.begin(), m_children.end(), child);
    if (found == m_children.end()) return;

    // Out of the list first, so that a second removal from inside the exit finds nothing to do.
    AutoreleasePool::keep(child);
    m_children.erase(found);
    child->leaveStage();
    if (cleanUp) child->cleanUp();
    // Cleared last, so that the exit callbacks can still reach the parent. Until then `addChild`
    // refuses the node.
    child->m_parent = nullptr;
}

void Node::removeChildByTag(int tag, bool cleanUp) {
    // An unknown tag gives null, which is never in the list, so nothing is removed.
    removeChild(childByTag(tag), cleanUp);
}

void Node::removeAllChildren(bool cleanUp) {
    for (Node* child : snapshot(m_children)) removeChild(child, cleanUp);
}

void Node::removeFromParent(bool cleanUp) {
    if (m_parent) m_parent->removeChild(this, cleanUp);
}

Node* Node::childByTag(int tag) const {
    for (Node* child : m_children) {
        if (child->m_tag == tag) return child;
    }
    return nullptr;
}

void Node::setZOrder(int z) {
    // Erasing the node from its parent's list may drop the last other reference to it; this one
    // keeps it alive until it is back in.
    const Ref<Node> self = this;
    m_z = z;
    if (m_parent && std::erase(m_parent->m_children, this) > 0) m_parent->insertChild(self);
}

void Node::enterStage() {
    const Ref<Node> self = this;
    const Node* const parent = m_parent;
    onEnter();
    // A node that had no parent to begin with is the root of what enters, so this check does not
    // apply to it. One moved to another running parent during its entry stays on stage.
    if (parent && !(m_parent && m_parent->m_running)) {
        // It, or an ancestor, was removed from inside its entry, which then went on: undo the rest of it.
        leaveStage();
        cleanUp();
    }
    finishEntering();
}

void Node::finishEntering() {
    // Runs `onEnterFinished` once for each stay on stage. A child added during its parent's entry
    // finishes right after its own, and the flag makes the parent's later round pass it by.
    if (m_running && !std::exchange(m_enterFinished, true)) onEnterFinished();
}

void Node::leaveStage() {
    // An `onExit` override may remove the node before it calls its base, while `m_running` is
    // still true. `m_leaving` stops that second call from running the exit again.
    if (!m_running || std::exchange(m_leaving, true)) return;
    onExit();
    m_leaving = false;
}

void Node::onEnter() {
    m_running = true;
    for (Node* child : snapshot(m_children)) {
        // A callback of an earlier child may have taken this node off stage, moved the child
        // elsewhere, or added it again so that it has already entered.
        if (!m_running || child->m_parent != this || child->m_running) continue;
        child->onEnter();
        if (m_running && child->m_parent) continue;
        // It, or an ancestor, was removed from inside its entry, which then went on: undo the rest of it.
        child->leaveStage();
        child->cleanUp();
    }
}

void Node::onEnterFinished() {
    for (Node* child : snapshot(m_children)) child->finishEntering();
}

void Node::onExit() {
    // Cleared before the children leave, so that a child added from one of their exit callbacks
    // does not enter.
    m_running = false;
    m_enterFinished = false;
    TouchDispatcher::shared().nodeLeftStage(*this);
    for (Node* child : snapshot(m_children)) child->leaveStage();
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleAll();
    for (Node* child : m_children) child->cleanUp();
}

void Node::schedule(const TimerCallback& callback, float interval) {
    Scheduler::shared().schedule(*this, callback, interval);
}

void Node::callBeforeDrawing(const TimerCallback& callback) {
    Scheduler::shared().callBeforeDrawing(*this, callback);
}

void Node::scheduleOnce(const TimerCallback& callback, float delay) {
    Scheduler::shared().scheduleOnce(*this, callback, delay);
}

bool Node::isScheduled(const TimerCallback& callback) const {
    return Scheduler::shared().isScheduled(*this, callback);
}

void Node::unschedule(const TimerCallback& callback) {
    Scheduler::shared().unschedule(*this, callback);
}

void Node::unscheduleAll() {
    Scheduler::shared().unscheduleAll(*this);
}

void Node::runAction(ActionPtr action, int tag) {
    Scheduler::shared().runAction(*this, std::move(action), tag);
}

void Node::stopAction(int tag) {
    Scheduler::shared().stopAction(*this, tag);
}

void Node::stopAllActions() {
    Scheduler::shared().stopAllActions(*this);
}

int Node::actionCount() const {
    return Scheduler::shared().actionCount(*this);
}

void Node::stopObserving(std::string_view name) {
    NotificationCenter::shared().stopObserving(*this, name);
}

void Node::stopObserving() {
    NotificationCenter::shared().stopObserving(*this);
}

// The loops walk the list itself and not a copy, so nothing called while drawing may add or remove
// children. An invisible node hides its whole subtree.
void Node::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!m_visible) return;
    const Transform toWorld = parentToWorld * toParentTransform();
    const std::optional<Rect> clip = clipRect();
    if (clip) renderer.pushClip(toWorld.apply(*clip));

    // One iterator serves both loops: as the list is sorted by z, it stops at the first child that
    // is not negative, the node draws itself, and the rest follow on top.
    auto child = m_children.begin();
    for (; child != m_children.end() && (*child)->m_z < 0; ++child) (*child)->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; child != m_children.end(); ++child) (*child)->visit(renderer, toWorld);

    if (clip) renderer.popClip();
}

// Follows the same order as `visit`, so the list runs from back to front.
void Node::describeTree(std::vector<Appearance>& list, const Transform& parentToWorld, Rect clip) const {
    if (!m_visible) return;
    const Transform toWorld = parentToWorld * toParentTransform();
    // `clip` is a copy, so narrowing it affects this node and its subtree but not its siblings.
    if (const std::optional<Rect> own = clipRect()) clip = clip.intersection(toWorld.apply(*own));

    auto child = m_children.begin();
    for (; child != m_children.end() && (*child)->m_z < 0; ++child) (*child)->describeTree(list, toWorld, clip);
    if (std::optional<Appearance> appearance = describe()) {
        appearance->bounds = toWorld.apply(appearance->bounds);
        appearance->opacity = m_opacity;
        appearance->color = m_color;
        appearance->node = this;
        // A node that is fully transparent or outside the clip is left out, yet its children are
        // still asked, since they may show.
        if (m_opacity > 0 && !appearance->bounds.intersection(clip).isEmpty()) list.push_back(std::move(*appearance));
    }
    for (; child != m_children.end(); ++child) (*child)->describeTree(list, toWorld, clip);
}

} // namespace engine
