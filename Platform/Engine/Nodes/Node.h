// An element of the scene graph. A node owns its children, which are placed from its lower-left corner.
#pragma once

#include "Platform/Engine/Core/Action.h"
#include "Platform/Engine/Core/Geometry.h"
#include "Platform/Engine/Core/NotificationCenter.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Scheduler.h"
#include "Platform/Engine/Input/Touch.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Node;
class Renderer;

// A label or picture as the player sees it.
struct Appearance {
    enum class Kind { Text, Picture };

    Kind kind = Kind::Picture;
    // The text, or the picture's file name as it was asked for.
    std::string content;
    // In design points; for a label, of the text and not of its box.
    Rect bounds;
    std::uint8_t opacity = 255;
    Color color;
    const Node* node = nullptr;
};

inline constexpr int kNoTag = -1;

class Node : public Object {
public:
    static Node* create();
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    // Place and look

    Point position() const { return m_position; }
    virtual void setPosition(Point position) { m_position = position; }
    // The point, in fractions of the content size, that lies at the position and about which the node scales and turns.
    Point anchor() const { return m_anchor; }
    void setAnchor(Point anchor) { m_anchor = anchor; }
    // Layers are placed by their origin; their anchor serves only for scaling and turning.
    void setPlacedByOrigin(bool byOrigin) { m_placedByOrigin = byOrigin; }
    Size contentSize() const { return m_contentSize; }
    virtual void setContentSize(Size size) { m_contentSize = size; }
    float scaleX() const { return m_scaleX; }
    float scaleY() const { return m_scaleY; }
    void setScale(float scale) { m_scaleX = m_scaleY = scale; }
    void setScaleX(float scale) { m_scaleX = scale; }
    void setScaleY(float scale) { m_scaleY = scale; }
    // Degrees, clockwise.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }
    // Degrees about the vertical axis through the anchor.
    void setFlipAngle(float degrees) { m_flipAngle = degrees; }
    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    // Visible, and so is every ancestor.
    bool isShown() const;
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // Plain nodes and layers have no look of their own: they take no opacity and pass none to their children.
    bool acceptsOpacity() const { return m_tinting != Tinting::None; }
    std::uint8_t opacity() const { return m_opacity; }
    virtual void setOpacity(std::uint8_t opacity);
    Color color() const { return m_color; }
    virtual void setColor(Color color);

    // In the parent's space, and in design points.
    Rect boundingBox() const;
    Rect worldBoundingBox() const;
    Point toWorldSpace(Point local) const;
    Point toNodeSpace(Point world) const;
    Transform toParentTransform() const;
    Transform toWorldTransform() const;

    // Family

    // Equal z draws in the order of adding, negative z behind this node. A null child is ignored, so that a missing
    // picture leaves only a gap; so is one that has a parent already. Without z or tag the child keeps its own.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    // Clean-up cancels the timers and actions of the whole subtree. A removed node lives until the frame ends.
    void removeChild(Node* child, bool cleanUp = true);
    void removeChildByTag(int tag, bool cleanUp = true);
    void removeAllChildren(bool cleanUp = true);
    void removeFromParent(bool cleanUp = true);
    Node* parent() const { return m_parent; }
    // In drawing order. Loop over a copy if the loop adds or removes any.
    const std::vector<Ref<Node>>& children() const { return m_children; }
    Node* childByTag(int tag) const;
    template <class T>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(childByTag(tag));
    }
    int zOrder() const { return m_z; }
    // The node becomes the last of those with that z.
    void setZOrder(int z);

    // Stage. An override calls its base; the base brings the children along.

    bool isRunning() const { return m_running; }
    virtual void onEnter();
    // After the whole subtree that was added has entered.
    virtual void onEnterFinished();
    virtual void onExit();
    void cleanUp();

    // Time. Timers and actions wait while the node is off stage.

    //     schedule(&TurnClock::onTick, 0.1f);
    void schedule(const TimerCallback& callback, float interval = 0);
    void scheduleOnce(const TimerCallback& callback, float delay);
    bool isScheduled(const TimerCallback& callback) const;
    void unschedule(const TimerCallback& callback);
    void unscheduleAll();
    // Once before this frame is drawn, however often it is asked for in the frame. Cancelled by `unscheduleAll`.
    void callBeforeDrawing(const TimerCallback& callback);
    void runAction(ActionPtr action, int tag = kNoTag);
    void stopAction(int tag);
    void stopAllActions();
    int actionCount() const;

    // Notifications

    //     observe(NOTIFICATION_GOTO_LOGIN, &RootScene::showLoginLayer);
    template <class Handler>
    void observe(std::string_view name, Handler handler) {
        NotificationCenter::shared().observe(*this, name, std::move(handler));
    }
    // For a view that is rebuilt from its model: the member runs once before the frame is drawn, however many times
    // the name was posted in that frame.
    //     observeOncePerFrame(NOTIFICATION_MY_FRIENDS_UPDATED, &FriendsLayer::redrawList);
    void observeOncePerFrame(std::string_view name, const TimerCallback& rebuild) {
        observe(name, [this, rebuild](Object*) { callBeforeDrawing(rebuild); });
    }
    void stopObserving(std::string_view name);
    void stopObserving();

    // Touch, for a node that TouchDispatcher knows. Returning true claims the touch, and the rest of it follows.

    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

    // Drawing

    // The rectangle, in the node's own space, to which it and its children are clipped.
    virtual std::optional<Rect> clipRect() const { return std::nullopt; }
    void visit(Renderer& renderer, const Transform& parentToWorld);
    void describeTree(std::vector<Appearance>& list, const Transform& parentToWorld, Rect clip) const;

protected:
    enum class Tinting {
        None,
        Self,
        // Hands each opacity and colour that it is given on to the children that take one, as menus and controls do.
        WithChildren
    };
    void setTinting(Tinting tinting) { m_tinting = tinting; }

    virtual void draw(Renderer&, const Transform& /*toWorld*/) {}
    // What `draw` shows, with bounds in the node's own space.
    virtual std::optional<Appearance> describe() const { return std::nullopt; }

private:
    friend class Director;

    void insertChild(Ref<Node> child);
    void enterStage();
    void finishEntering();
    void leaveStage();

    Node* m_parent = nullptr;
    std::vector<Ref<Node>> m_children;
    Point m_position;
    Point m_anchor;
    Size m_contentSize;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotation = 0;
    float m_flipAngle = 0;
    int m_z = 0;
    int m_tag = kNoTag;
    Color m_color;
    std::uint8_t m_opacity = 255;
    Tinting m_tinting = Tinting::None;
    bool m_placedByOrigin = false;
    bool m_visible = true;
    bool m_running = false;
    bool m_enterFinished = false;
    bool m_leaving = false;
};

} // namespace engine
