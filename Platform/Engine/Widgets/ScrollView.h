// A window on a larger container, which the player drags. It claims touches inside its view without swallowing them.
#pragma once

#include "Platform/Engine/Nodes/Layer.h"

namespace engine {

class ScrollView;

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
    Size viewSize() const { return contentSize(); }
    Direction direction() const { return m_direction; }
    void setDirection(Direction direction) { m_direction = direction; }
    void setBounces(bool bounces) { m_bounces = bounces; }
    void setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }

    // The container's position: (0, 0) puts its bottom on the view's bottom. It may be set out of range.
    Point contentOffset() const;
    void setContentOffset(Point offset, bool animated = false);
    // View size less container size, which shows the top right; and (0, 0).
    Point minContentOffset() const;
    Point maxContentOffset() const;
    // Whether the current touch has become a drag.
    bool isTouchMoved() const { return m_touchMoved; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    std::optional<Rect> clipRect() const override;

private:
    Ref<Node> m_container;
    ScrollViewDelegate* m_delegate = nullptr;
    Direction m_direction = Direction::Both;
    bool m_bounces = true;
    bool m_touchMoved = false;
};

} // namespace engine
