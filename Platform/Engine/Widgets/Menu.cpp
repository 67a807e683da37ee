/*
 * Turns touches on a layer into presses of its items. Each touch event asks itemAt() which item
 * lies under the finger and hands the answer to press(), which moves the selected state from the
 * old item to the new one. m_pressed holds that item between events, and a release activates it
 * only if it is still the one found. The click is one setting shared by every menu.
 */
#include "Platform/Engine/Widgets/Menu.h"

#include "Platform/Engine/Services/Audio.h"
#include "Platform/Engine/Services/Settings.h"
#include "Platform/Engine/Widgets/Reach.h"
#include "Platform/Engine/Widgets/ScrollView.h"

namespace engine {

namespace {

// Made on first use and never deleted, so it stays valid while other statics are destroyed at
// exit.
MenuClick& toldClick() {
    static auto& instance = *new MenuClick;
    return instance;
}

void playClick() {
    const MenuClick& told = toldClick();
    if (!told.sound.empty() && Settings::shared().getBool(told.soundSetting, true)) {
        Audio::shared().playEffect(told.sound);
    }
}

// A list that shares the touch carries its buttons along under the finger, which is no reason to press one.
bool isBeingScrolled(const Node& node) {
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        const auto* view = dynamic_cast<const ScrollView*>(ancestor);
        if (view && view->isTouchMoved()) return true;
    }
    return false;
}

} // namespace

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    auto* menu = make<Menu>();
    for (MenuItem* item : items) menu->addChild(item);
    return menu;
}

void Menu::setClick(MenuClick click) {
    toldClick() = std::move(click);
}

Menu::Menu() {
    setPosition(contentSize().centre());
    setTinting(Tinting::WithChildren);
    setTouchPriority(kMenuTouchPriority);
    setTouchEnabled(true);
}

bool Menu::onTouchBegan(const Touch& touch) {
    press(itemAt(touch.location));
    return m_pressed != nullptr;
}

void Menu::onTouchMoved(const Touch& touch) {
    press(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& touch) {
    // Asked again, because the item may have been hidden, disabled or removed under the finger.
    const Ref<MenuItem> item = m_pressed == itemAt(touch.location) ? m_pressed : nullptr;
    // Cleared before the callback runs, which may remove this menu and so lead to onExit(); the
    // local Ref keeps the item alive meanwhile.
    press(nullptr);
    if (!item) return;
    playClick();
    item->activate();
}

void Menu::onTouchCancelled(const Touch&) {
    press(nullptr);
}

void Menu::onExit() {
    press(nullptr);
    Layer::onExit();
}

// Goes through the children from last to first, so where two items overlap the later one wins.
MenuItem* Menu::itemAt(Point world) const {
    if (!m_enabled || !isInSight(*this, world) || isBeingScrolled(*this)) return nullptr;
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && item->isVisible() && item->isEnabled() && covers(*item, world)) return item;
    }
    return nullptr;
}

// Sliding off an item gives null here, which only unselects. m_pressed already holds the new item
// when unselected() and selected() run.
void Menu::press(MenuItem* item) {
    if (m_pressed == item) return;
    const Ref<MenuItem> released = std::exchange(m_pressed, item);
    if (released) released->unselected();
    if (item) item->selected();
}

} // namespace engine
