#include "Classes/AppFrame/Widgets/GCButton.h"

#include "Platform/Engine/Nodes/Sprite.h"

using namespace engine;

namespace {

constexpr float kPressedHeight = 0.9f;
constexpr int kTitleZOrder = 1;

Node* lookFromFile(std::string_view file) {
    return file.empty() ? nullptr : Sprite::create(file);
}

Node* lookFromFrame(std::string_view frameName) {
    return frameName.empty() ? nullptr : Sprite::createWithFrame(frameName);
}

} // namespace

GCButton* GCButton::CreateWithFile(std::string_view normal, std::string_view selected, std::string_view disabled,
                                   MenuCallback callback) {
    return createWithLooks(lookFromFile, normal, selected, disabled, std::move(callback));
}

GCButton* GCButton::CreateWithFrameFile(std::string_view normal, std::string_view selected, std::string_view disabled,
                                        MenuCallback callback) {
    return createWithLooks(lookFromFrame, normal, selected, disabled, std::move(callback));
}

GCButton* GCButton::create(const FoolButton& layout, MenuCallback callback) {
    const FoolButtonOption& row = layout.row();
    GCButton* button = CreateWithFile(row.normal, row.selected, row.disabled, std::move(callback));
    button->setPosition(layout.position());
    return button;
}

GCButton* GCButton::createWithLooks(LookMaker makeLook, std::string_view normal, std::string_view selected,
                                    std::string_view disabled, MenuCallback callback) {
    auto* button = make<GCButton>();
    button->m_bSquashes = normal == selected;

    Node* pressed = makeLook(selected);
    if (pressed && button->m_bSquashes) pressed->setScaleY(kPressedHeight);
    button->CreateWithItems({MenuItem::create(makeLook(normal), pressed, makeLook(disabled), std::move(callback))});
    return button;
}

bool GCButton::CreateWithItems(std::initializer_list<MenuItem*> items) {
    for (MenuItem* item : items) {
        addChild(item);
        if (!m_pItem) m_pItem = item;
    }
    return init();
}

void GCButton::SetButtonTitleWithLabel(Node* label, Point offset) {
    if (!label || !m_pItem) return;
    RemoveButtonTitle();

    // Anchored at its foot, so that it squashes downwards as the picture does.
    m_pTitle = label;
    label->setAnchor({0.5f, 0});
    label->setPosition(m_pItem->contentSize().centre() - Point(0, label->contentSize().height / 2) + offset);
    m_pItem->addChild(label, kTitleZOrder);
}

void GCButton::SetButtonTitleWithFile(std::string_view file, Point offset) {
    SetButtonTitleWithLabel(lookFromFile(file), offset);
}

void GCButton::SetButtonTitleWithFrameFile(std::string_view frameName, Point offset) {
    SetButtonTitleWithLabel(lookFromFrame(frameName), offset);
}

void GCButton::RemoveButtonTitle() {
    if (m_pTitle) m_pTitle->removeFromParent();
    m_pTitle.reset();
}

void GCButton::SetButtonEnabled(bool enabled) {
    if (m_pItem) m_pItem->setEnabled(enabled);
}

bool GCButton::onTouchBegan(const Touch& touch) {
    const bool claimed = Menu::onTouchBegan(touch);
    UpdateTitleStatus();
    return claimed;
}

void GCButton::onTouchMoved(const Touch& touch) {
    Menu::onTouchMoved(touch);
    UpdateTitleStatus();
}

void GCButton::onTouchEnded(const Touch& touch) {
    Menu::onTouchEnded(touch);
    UpdateTitleStatus();
}

void GCButton::onTouchCancelled(const Touch& touch) {
    Menu::onTouchCancelled(touch);
    UpdateTitleStatus();
}

void GCButton::UpdateTitleStatus() {
    if (m_pTitle && m_bSquashes) m_pTitle->setScaleY(m_pItem->isSelected() ? kPressedHeight : 1);
}
