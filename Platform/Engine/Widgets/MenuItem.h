// Something in a menu that can be pressed: up to three looks (sprites, labels or any node) and a callback.
#pragma once

#include "Platform/Engine/Nodes/Node.h"

#include <functional>
#include <string_view>

namespace engine {

// Anchored at its centre and as large as its normal look. Opacity and colour reach the three looks, not other children.
class MenuItem : public Node {
public:
    // The item and its menu are kept alive during the call.
    using Callback = std::function<void(MenuItem* sender)>;

    // Without a selected or a disabled look (null, or an empty name) the normal one stays.
    static MenuItem* create(Node* normal, Node* selected, Node* disabled, Callback callback);
    static MenuItem* createWithPictures(std::string_view normal, std::string_view selected, std::string_view disabled,
                                        Callback callback);
    MenuItem();

    void setCallback(Callback callback) { m_callback = std::move(callback); }
    Node* normalLook() const { return m_normal; }
    Node* selectedLook() const { return m_selected; }
    Node* disabledLook() const { return m_disabled; }
    // A look lies with its lower-left corner on the item's.
    void setNormalLook(Node* look);
    void setSelectedLook(Node* look);
    void setDisabledLook(Node* look);

    bool isEnabled() const { return m_isEnabled; }
    virtual void setEnabled(bool enabled);
    bool isSelected() const { return m_isSelected; }
    virtual void selected();
    virtual void unselected();
    // Calls back, if enabled.
    virtual void activate();

    void setOpacity(std::uint8_t opacity) override;
    void setColor(Color color) override;

private:
    void replaceLook(Ref<Node>& slot, Node* look);
    void showCurrentLook();

    Callback m_callback;
    Ref<Node> m_normal;
    Ref<Node> m_selected;
    Ref<Node> m_disabled;
    bool m_isEnabled = true;
    bool m_isSelected = false;
};

} // namespace engine
