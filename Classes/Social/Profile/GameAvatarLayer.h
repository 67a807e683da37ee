// The head chooser, above my profile: a built-in head from one of two tabs, or a photo from the device. A choice only
// changes the preview until it is saved.
#pragma once

#include "Classes/AppFrame/Widgets/GCGameLayer.h"

#include <string>
#include <string_view>

class AvatarControl;
class GameAvatarListItem;
class GCSliderLayer;
class MyProfileLayer;

namespace engine {
class Menu;
}

class GameAvatarLayer : public GCGameLayer {
public:
    // Which heads are listed. It says nothing about the player, and is neither stored nor sent.
    enum class ListType { Male, Female };

    static GameAvatarLayer* Create(MyProfileLayer* owner);
    explicit GameAvatarLayer(MyProfileLayer* owner) : m_pOwner(owner) {}

    static bool IsMaleAvatarIdx(int index);
    static bool IsFemaleAvatarIdx(int index);

    bool Init();
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void CallBackFadeOutEnd() override { CloseLayer(); }

private:
    // The selections that are no built-in head's index.
    static constexpr int kNothingChosen = -2;
    static constexpr int kPhotoChosen = -1;

    bool addPreview();
    void addSaveButton();
    void addList();

    void ShowChoseGenderBtn(ListType ticked);
    void ShowAvatarListByType(ListType type);
    void addEntry(std::string_view picture, int headIndex);
    void OnClickMale();
    void OnClickFemale();
    void switchTo(ListType type);

    void OnClickAvatar(GameAvatarListItem* entry);
    void upDateAvatarWithSelectPic(engine::Text* path);
    void OnClickSave();
    void OnClickCloseBtn();
    void CloseLayer();

    MyProfileLayer* m_pOwner;
    int m_iSelectedIndex = kNothingChosen;
    std::string m_strPhotoPath;
    ListType m_listType = ListType::Male;
    bool m_bClosing = false;

    engine::Ref<engine::Node> m_pBackground;
    engine::Ref<AvatarControl> m_pPreview;
    engine::Ref<GCSliderLayer> m_pList;
    engine::Ref<engine::Menu> m_pMaleTab;
    engine::Ref<engine::Menu> m_pFemaleTab;
};
