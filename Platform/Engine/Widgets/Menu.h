// A layer of menu items. It claims a touch only on an enabled item, follows the finger, and on release plays the click
// and activates the item. Like the items in it, it takes opacity and passes it on. It starts at the window's centre.
#pragma once

#include "Platform/Engine/Nodes/Layer.h"
#include "Platform/Engine/Widgets/MenuItem.h"

#include <initializer_list>
#include <string>

namespace engine {

inline constexpr int kMenuTouchPriority = -128;

// What every menu plays as it activates an item: the sound, while the settings store's switch of that name is on, as it
// is by default.
struct MenuClick {
    std::string sound;
    std::string soundSetting;
};

class Menu : public Layer {
public:
    static Menu* create(std::initializer_list<MenuItem*> items = {});
    Menu();

    // Menus play nothing until they are told their click.
    static void setClick(MenuClick click);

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
