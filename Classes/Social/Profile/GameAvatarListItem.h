// One entry of the head chooser: a built-in head, or the first one, which stands for a photo of the player's own.
#pragma once

#include "Classes/AppFrame/Widgets/Callback.h"
#include "Platform/Engine/Widgets/MenuItem.h"

class GameAvatarListItem : public engine::MenuItem {
public:
    static constexpr int kNoHead = -1;

    // An entry has one look, pressed or not.
    static GameAvatarListItem* CreateItemWithSpriteName(std::string_view picture,
                                                        ::Callback<GameAvatarListItem> onChosen);

    // The head's index. One that is out of range is taken as 1.
    void InitAvatarListItemInfo(int headIndex);
    int GetAvatarListItemInfo() const { return m_iHeadIndex; }

    void InitFirstIcon(bool isUpload) { m_bUpload = isUpload; }
    bool isUpload() const { return m_bUpload; }

private:
    int m_iHeadIndex = kNoHead;
    bool m_bUpload = false;
};
