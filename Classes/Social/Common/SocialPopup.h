// The large window of the social screens. It fades in over a dimmed screen, takes every touch, and fades out when its
// close button or anything outside it is touched.
#pragma once

#include "Classes/AppFrame/Layout/LayoutRecords.h"
#include "Classes/AppFrame/Widgets/GCGameLayer.h"

namespace engine {
class EditBox;
class Menu;
class TableView;
class TableViewDataSource;
class TableViewDelegate;
} // namespace engine

inline constexpr engine::Color kSocialTextColor{255, 238, 247};
inline constexpr engine::Color kSocialCaptionColor{176, 85, 102};
inline constexpr engine::Color kSocialAccentColor{255, 255, 0};

class SocialPopup : public GCGameLayer {
public:
    void onEnter() override;
    // The popup's observations end here.
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void CallBackFadeOutEnd() override { closeLayer(); }

    bool isTouchInside(const engine::Touch& touch) const;
    void onClose();
    // Without the fade.
    void closeLayer();

protected:
    // The first step of `init`: the dim layer, the window, its title and its close button.
    void addWindow(const FoolText& title);
    // A dark recess, centred on the record's position.
    void addFrame(const FoolControl& layout);
    // Fills from the top. The record's position is its lower-left corner.
    engine::TableView* addList(const FoolControl& layout, engine::TableViewDataSource* source,
                               engine::TableViewDelegate* delegate);
    engine::EditBox* addEditBox(const FoolEdit& layout, std::size_t maxCharacters, int z = 0, int tag = engine::kNoTag);
    static void enable_action_button(const engine::Menu& button, bool enable);

    bool isClosing() const { return m_bClosing; }
    // Called just before the popup removes itself.
    virtual void tellDelegateOfClose() = 0;

private:
    bool m_bClosing = false;
};
