// A window on a larger container, which the player drags. It claims touches inside its view without swallowing them.
#pragma once

#include "Platform/Engine/Nodes/Layer.h"

#include <deque>

namespace engine {

class ScrollView;
struct ScrollAxis;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView*) {}
};

class ScrollView : public Layer {
public:
    enum class Direction { Horizontal, Vertical, Both };

    // Without a container it makes an empty layer.
    static ScrollView* create(Size viewSize, Node* container = nullptr);
    ScrollView();
    bool initWithViewSize(Size viewSize, Node* container = nullptr);

    // What scrolls goes into the container, whose content size is how far it scrolls.
    Node* container() const { return m_container; }
    // Replaces the container and all in it. The new one keeps its position, which becomes the offset.
    void setContainer(Node* container);
    Size viewSize() const { return contentSize(); }
    void setViewSize(Size size) { setContentSize(size); }
    Direction direction() const { return m_direction; }
    virtual void setDirection(Direction direction) { m_direction = direction; }
    void setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }

    // The container's position: (0, 0) puts its bottom on the view's bottom. It may be set out of range, and stays
    // there until it is dragged.
    Point contentOffset() const;
    void setContentOffset(Point offset);
    // View size less container size, which shows the top right.
    Point minContentOffset() const;
    // Whether the current touch has become a drag.
    bool isTouchMoved() const { return m_touchMoved; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;
    std::optional<Rect> clipRect() const override;

protected:
    // The offsets at which the content may rest. Content smaller than the view rests at the top left.
    Rect restingRange() const;
    // Unlike setContentOffset, this lets a glide go on.
    void moveContent(Point offset);
    virtual void contentMoved() {}

private:
    struct FingerSample {
        Duration time;
        Point place;
    };

    Point alongDirection(Point travel) const;
    std::array<ScrollAxis, 2> axes() const;
    void noteFinger(Point place);
    Point fingerVelocity() const;
    void letGo(Point velocity);
    void glide(float seconds);
    void stopGliding();

    Ref<Node> m_container;
    ScrollViewDelegate* m_delegate = nullptr;
    Direction m_direction = Direction::Both;
    bool m_touchMoved = false;
    bool m_touchStoppedGlide = false;
    // Where the finger was when the content last followed it, in the view's space.
    Point m_grip;
    std::deque<FingerSample> m_fingerTrail;
    Point m_velocity;
};

} // namespace engine
