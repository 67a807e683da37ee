// A menu of one picture item with an optional title. With one picture for rest and press, a press squashes both.
#pragma once

#include "Classes/AppFrame/Layout/LayoutRecords.h"
#include "Classes/AppFrame/Widgets/Callback.h"
#include "Classes/AppFrame/Widgets/GCTouchElement.h"
#include "Platform/Engine/Widgets/Menu.h"

#include <string_view>

class GCButton : public engine::Menu, public GCTouchElement {
public:
    // Never null. The disabled picture may be empty.
    static GCButton* CreateWithFile(std::string_view normal, std::string_view selected, std::string_view disabled,
                                    MenuCallback callback);
    static GCButton* CreateWithFrameFile(std::string_view normal, std::string_view selected, std::string_view disabled,
                                         MenuCallback callback);
    // With the record's pictures, at its position.
    static GCButton* create(const FoolButton& layout, MenuCallback callback);

    // The first item becomes the button's own.
    bool CreateWithItems(std::initializer_list<engine::MenuItem*> items);
    engine::MenuItem* item() const { return m_pItem; }

    // Replaces the title by one centred on the item and moved by the offset. A null label (of either kind), an empty
    // name and a missing picture change nothing.
    void SetButtonTitleWithLabel(engine::Node* label, engine::Point offset = {});
    void SetButtonTitleWithFile(std::string_view file, engine::Point offset = {});
    void SetButtonTitleWithFrameFile(std::string_view frameName, engine::Point offset = {});
    void RemoveButtonTitle();

    bool IsButtonObject(const engine::Object* sender) const { return sender && sender == m_pItem; }
    void SetButtonEnabled(bool enabled);
    bool IsButtonEnabled() const { return m_pItem && m_pItem->isEnabled(); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    using LookMaker = engine::Node* (*)(std::string_view name);

    static GCButton* createWithLooks(LookMaker makeLook, std::string_view normal, std::string_view selected,
                                     std::string_view disabled, MenuCallback callback);
    void UpdateTitleStatus();

    engine::Ref<engine::MenuItem> m_pItem;
    engine::Ref<engine::Node> m_pTitle;
    bool m_bSquashes = false;
};
