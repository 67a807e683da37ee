// A layer of menu items. It claims a touch only on an enabled item, follows the finger, and on release plays the click
// and activates the item. Like the items in it, it takes opacity and passes it on. It starts at the window's centre.
#pragma once

#include "Platform/Engine/Nodes/Layer.h"
#include "Platform/Engine/Widgets/MenuItem.h"

#include <initializer_list>

namespace engine {

inline constexpr int kMenuTouchPriority = -128;

class Menu : public Layer {
public:
    static Menu* create(std::initializer_list<MenuItem*> items = {});
    Menu();

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;

private:
    MenuItem* itemAt(Point world) const;
    void press(MenuItem* item);

    Ref<MenuItem> m_pressed;
    bool m_enabled = true;
};

} // namespace engine
